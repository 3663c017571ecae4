#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers with clang and the sanitizers, then runs
# each for as long as asked on its seeds (tests/fuzz/seeds/<target>, and the assets of a
# built program directory when there is one). Whatever an input breaks is left in
# <fuzz build>/findings/ and ends the script with a failure: keep each such input as a
# fixture of the ordinary tests.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KWARX_FUZZ_BUILD:-$root/build-fuzz}
program_dir=${KWARX_FUZZ_PROGRAM_DIR:-$root/build/kwarx}
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_jpeg_decoder fuzz_midi_reader fuzz_avi_clip fuzz_wave_check fuzz_settings_reader)

mkdir -p "$build"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKWARX_SANITIZE=ON -DKWARX_FUZZ=ON > "$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j4 --target "${targets[@]}"

# The program's own assets of each kind, as further seeds.
assets_of() {
    case "$1" in
    fuzz_jpeg_decoder) echo "$program_dir/PODST" "$program_dir/PHOTOS" ;;
    fuzz_wave_check) echo "$program_dir/DZWIEK" ;;
    fuzz_avi_clip) echo "$program_dir/PODST" ;;
    esac
}

# The limits of each target. The JPEG decoder's are near its budgets: the largest pictures it
# takes (48 megapixels in ten scans, 100 in one) cost it here about 400 MB and a second and a
# half, with the sanitizers' quarantine kept small. A file that passes the budget's checks and
# still costs more is a finding.
limits_of() {
    case "$1" in
    fuzz_jpeg_decoder) echo "-timeout=3 -rss_limit_mb=600 -malloc_limit_mb=448" ;;
    *) echo "-timeout=10 -rss_limit_mb=2048" ;;
    esac
}
sanitizer_options_of() {
    case "$1" in
    fuzz_jpeg_decoder) echo ":quarantine_size_mb=16" ;;
    esac
}

mkdir -p "$build/findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}:allocator_may_return_null=1
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/.ci/lsan.supp:print_suppressions=0}
status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    seeds=("$root/tests/fuzz/seeds/$target")
    for dir in $(assets_of "$target"); do
        [ -d "$dir" ] && seeds+=("$dir")
    done
    echo "== $target for $seconds s"
    log="$build/findings/$target.log"
    # shellcheck disable=SC2046 # the limits are words of their own
    if ! ASAN_OPTIONS="$ASAN_OPTIONS$(sanitizer_options_of "$target")" \
        "$build/tests/fuzz/$target" -max_total_time="$seconds" $(limits_of "$target") \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
        "$corpus" "${seeds[@]}" > "$log" 2>&1; then
        status=1
        tail -n 60 "$log"
    fi
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|INFO: seed corpus)' "$log" || true
done
[ "$status" -eq 0 ] && echo "fuzzing: nothing broke" || echo "fuzzing: inputs in $build/findings broke a reader"
exit "$status"
