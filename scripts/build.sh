#!/bin/sh
# Configures and builds the program and its tests in build/ (or the folder
# given), each library compiled in batches (cmake/FastBuild.cmake).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_UNITY_BUILD=ON
cmake --build "$build" --parallel
