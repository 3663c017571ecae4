#!/usr/bin/env bash
# Sets everything up, builds everything and runs every test, as many at once as the machine
# has processors (CTEST_PARALLEL_LEVEL says otherwise on a machine shared with others).
# Usage: scripts/test.sh [build dir] [extra cmake args...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
"$root/scripts/setup.sh" "$build" "$@"
cd "$build"
ctest --output-on-failure --timeout 600 -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}"
