#!/usr/bin/env bash
# Sets everything up, builds, and makes the Debian package build/kwarx_<version>_<arch>.deb.
# Install it with: sudo apt-get install ./build/kwarx_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build"
cd "$root/build"
cpack -G DEB
