#!/bin/sh
# Takes every page of the reader into FOLDER (build/bench/pages/page_shots), from an Xvfb
# server that the program starts for itself on a free display.
# Usage: scripts/page_shots.sh BUILD_DIR FOLDER
set -eu
build=$1
folder=$2
exec "$build/bench/pages/page_shots" "$folder"
