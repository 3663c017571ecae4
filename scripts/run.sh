#!/usr/bin/env bash
# Sets everything up and starts the reader from its program directory. Only what the reader
# needs is built: the program, the libraries it loads and its assets.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" --target kwarx "$root/build"
cd "$root/build/kwarx"
exec ./kwarx
