#!/bin/sh
# Takes every page of the reader from a private Xvfb server into FOLDER (build/bench/pages/page_shots).
# Usage: scripts/page_shots.sh BUILD_DIR FOLDER
set -eu
build=$1
folder=$2
display=:$(( ($$ % 400) + 500 ))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
i=0
while [ ! -e "/tmp/.X11-unix/X${display#:}" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
DISPLAY=$display "$build/bench/pages/page_shots" "$folder"
