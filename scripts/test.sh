#!/usr/bin/env bash
# Sets everything up and runs every test. Usage: scripts/test.sh [build dir] [extra cmake args...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
"$root/scripts/setup.sh" "$build" "$@"
cd "$build"
ctest --output-on-failure --timeout 600
