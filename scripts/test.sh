#!/bin/sh
# Installs what is missing and runs the whole test suite, in three stages:
#   1. the normal build (build/) and its suite, the Debian package included;
#   2. the same suite built with AddressSanitizer, LeakSanitizer and
#      UndefinedBehaviorSanitizer (build-asan/): any report fails its test;
#   3. every fuzz target for a bounded time (build-fuzz/, ORVANTA_FUZZ_SECONDS,
#      20 s each unless set).
# Every stage runs; the command fails when any of them failed. At the end it
# prints how long each step took, building and testing apart, so that every
# run's log shows where the time goes.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
fuzz_seconds=${ORVANTA_FUZZ_SECONDS:-20}
export QT_QPA_PLATFORM=offscreen

started=$(date +%s)
failed=""
timings=""

stage() {
    printf '\n==== %s ====\n\n' "$*"
}

# timed NAME COMMAND...: runs the command, notes how long it took and
# whether it passed; returns its status.
timed() {
    name=$1
    shift
    begin=$(date +%s)
    if "$@"; then
        status=0
        outcome=passed
    else
        status=$?
        outcome=FAILED
    fi
    timings="$timings$(printf '  %-28s %6s s  %s' "$name" "$(( $(date +%s) - begin ))" "$outcome")
"
    return $status
}

# Fails when a passing test still printed a sanitizer report (a forked child,
# a process whose exit status nobody looked at).
no_sanitizer_reports() {
    log="$1/Testing/Temporary/LastTest.log"
    if grep -n -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log"; then
        echo "Sanitizer reports in $log" >&2
        return 1
    fi
}

timed "packages (deps.sh)" "$here/scripts/deps.sh"

stage "Stage 1/3: normal build and suite (build/)"
if timed "1 normal: build" "$here/scripts/build.sh" \
    && timed "1 normal: tests" ctest --test-dir "$here/build" --output-on-failure --parallel 2; then
    result1=passed
else
    result1=FAILED
    failed="$failed normal"
fi

stage "Stage 2/3: sanitizer build and suite (build-asan/: ASan, LSan, UBSan)"
asan_build() {
    cmake --preset asan -S "$here" && cmake --build "$here/build-asan" --parallel
}
asan_tests() {
    (cd "$here" && ctest --preset asan) && no_sanitizer_reports "$here/build-asan"
}
if timed "2 sanitizers: build" asan_build && timed "2 sanitizers: tests" asan_tests; then
    result2=passed
else
    result2=FAILED
    failed="$failed sanitizers"
fi

stage "Stage 3/3: fuzzing (build-fuzz/, $fuzz_seconds s a target)"
fuzz_build() {
    cmake --preset fuzz -S "$here" >/dev/null && cmake --build "$here/build-fuzz" --parallel
}
if timed "3 fuzzing: build" fuzz_build \
    && timed "3 fuzzing: run" "$here/scripts/fuzz.sh" "$fuzz_seconds"; then
    result3=passed
else
    result3=FAILED
    failed="$failed fuzzing"
fi

stage "Summary ($(( $(date +%s) - started )) s)"
echo "  normal suite:    $result1"
echo "  sanitizer suite: $result2"
echo "  fuzzing:         $result3"
echo
echo "Time by step:"
printf '%s' "$timings"
[ -z "$failed" ]
