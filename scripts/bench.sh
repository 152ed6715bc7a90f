#!/bin/sh
# Builds the program (build/) and runs the benchmarks, ending with a summary
# of the ratios and their limits. Extra arguments go to orvanta_bench, e.g.
# --benchmark_filter=DutyList.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
exec "$here/build/benchmarks/orvanta_bench" "$@"
