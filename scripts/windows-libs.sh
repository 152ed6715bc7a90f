#!/bin/sh
# Builds, once, the other MinGW libraries the Windows build links, from
# Debian's own sources so that they are the versions the Linux build uses:
#   - GoogleTest and GoogleMock from the sources the googletest package
#     installs in /usr/src/googletest (what libgtest-dev is built from);
#   - zlib and libzip (the zip container of .xlsx and .ods rotas) from the
#     source packages zlib and libzip, as shared libraries (zlib's DLL is
#     libzip's; Qt keeps its own zlib inside Qt6Core.dll and exports none).
#
# The prefix is cached (see windows-cache.sh); the last line printed is its
# path. Needs the deb-src entries and packages that windows.sh installs.
set -eu
. "$(dirname "$0")/windows-cache.sh"

gtest_version=$(source_version googletest)
zlib_version=$(source_version zlib1g-dev)
libzip_version=$(source_version libzip-dev)
begin_prefix libs "googletest=$gtest_version" "zlib=$zlib_version" "libzip=$libzip_version"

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

# Builds the CMake project in $1 (a folder of $work) with the options after it
# and installs it into the prefix; its log is $work/<name>.log.
build_cmake() {
    name=$(basename "$1")
    src=$1
    shift
    cmake -S "$src" -B "$work/$name-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" \
        "$@" >"$work/$name.log" 2>&1 \
        || { tail -n 30 "$work/$name.log" >&2; exit 1; }
    nice -n 10 cmake --build "$work/$name-build" --parallel 2 >>"$work/$name.log" 2>&1 \
        || { tail -n 30 "$work/$name.log" >&2; exit 1; }
    cmake --install "$work/$name-build" >/dev/null
}

echo "libs: zlib"
unpack_source zlib "$zlib_version"
build_cmake "$work/zlib"
echo "libs: libzip"
# Only what reading a spreadsheet needs: deflate (zlib); no bzip2, lzma or
# zstd, no encryption, no tools, tests or documentation.
unpack_source libzip "$libzip_version"
build_cmake "$work/libzip" \
    -DBUILD_SHARED_LIBS=ON \
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
    -DZLIB_ROOT="$prefix"

echo "googletest $gtest_version, zlib $zlib_version, libzip $libzip_version" >"$prefix/.versions"
end_prefix
