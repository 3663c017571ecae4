#!/usr/bin/env bash
# Sets everything up and starts the reader from its program directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build"
cd "$root/build/kwarx"
exec ./kwarx
