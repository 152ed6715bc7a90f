#!/bin/sh
# fuzz.sh [SECONDS] — builds the libFuzzer targets (build-fuzz/, clang 14 with
# AddressSanitizer and UndefinedBehaviorSanitizer, core libraries only) and
# runs each for SECONDS (default 60), starting from its seeds in
# tests/fuzz/corpus/<target>/. New inputs go to a temporary folder, so the
# seeds in the repository stay as they are. An input that crashes a target or
# breaks one of its checks is kept in build-fuzz/artifacts/ and fails the run:
# turn it into a fixture of the ordinary tests.
set -eu
seconds=${1:-60}
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-fuzz"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --preset fuzz -S "$here" >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log" >&2
    exit 1
}
cmake --build "$build" --parallel

symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
if [ -x "$symbolizer" ]; then
    export ASAN_SYMBOLIZER_PATH="$symbolizer"
fi
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

artifacts="$build/artifacts"
mkdir -p "$artifacts"

status=0
for seeds in "$here"/tests/fuzz/corpus/*/; do
    target=$(basename "$seeds")
    program="$build/tests/fuzz/fuzz_$target"
    mkdir -p "$work/$target"
    if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/$target-" "$work/$target" "$seeds" >"$work/$target.log" 2>&1; then
        runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$work/$target.log")
        corpus=$(find "$work/$target" -type f | wc -l)
        printf '  fuzz_%-14s ok: %s runs in %s s, %s new inputs\n' "$target" "$runs" "$seconds" "$corpus"
    else
        tail -n 60 "$work/$target.log"
        printf '  fuzz_%-14s FAILED: the input is in %s\n' "$target" "$artifacts"
        status=1
    fi
done
exit $status
