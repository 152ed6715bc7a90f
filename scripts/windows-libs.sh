#!/bin/sh
# Builds, once, the other MinGW libraries the Windows build links, from
# Debian's own sources so that they are the versions the Linux build uses:
#   - GoogleTest and GoogleMock from the sources the googletest package
#     installs in /usr/src/googletest (what libgtest-dev is built from).
#
# The prefix is cached (see windows-cache.sh); the last line printed is its
# path. Needs the deb-src entries and packages that windows.sh installs.
set -eu
. "$(dirname "$0")/windows-cache.sh"

gtest_version=$(source_version googletest)
begin_prefix libs "googletest=$gtest_version"

echo "libs: googletest"
# Static, as on Linux; gtest_force_shared_crt keeps one C runtime.
cmake -S /usr/src/googletest -B "$work/googletest" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF \
    -Dgtest_force_shared_crt=ON \
    >"$work/googletest.log" 2>&1 \
    || { tail -n 30 "$work/googletest.log" >&2; exit 1; }
nice -n 10 cmake --build "$work/googletest" --parallel 2 >>"$work/googletest.log" 2>&1 \
    || { tail -n 30 "$work/googletest.log" >&2; exit 1; }
cmake --install "$work/googletest" >/dev/null

echo "googletest $gtest_version" >"$prefix/.versions"
end_prefix
