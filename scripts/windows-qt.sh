#!/bin/sh
# Builds, once, the MinGW Qt the Windows build links: qtbase from Debian's
# source package (the version the Linux build uses) with Core, Gui, Widgets,
# Network, Test, PrintSupport, Sql and its SQLite driver, and the windows and
# offscreen platform plugins. The +dfsg tarball has no SQLite of its own: the
# amalgamation is made from Debian's sqlite3 source package and compiled into
# the driver, as upstream Qt does with its bundled copy.
#
# The prefix is cached (see windows-cache.sh); the last line printed is its
# path. Needs the deb-src entries and packages that windows.sh installs.
set -eu
. "$(dirname "$0")/windows-cache.sh"

qt_version=$(source_version qt6-base-dev)
sqlite_version=$(source_version libsqlite3-dev)
begin_prefix qt "qt6-base=$qt_version" "sqlite3=$sqlite_version"

unpack_source qt6-base "$qt_version"
unpack_source sqlite3 "$sqlite_version"

# The amalgamation is generated from the full sources by a native build
# (tclsh writes it).
echo "qt: sqlite3 amalgamation"
mkdir -p "$work/sqlite-build"
(cd "$work/sqlite-build" \
    && "$work/sqlite3/configure" >configure.log 2>&1 \
    && nice -n 10 make -j2 sqlite3.c >make.log 2>&1) \
    || { tail -30 "$work/sqlite-build/make.log" "$work/sqlite-build/configure.log" >&2; exit 1; }
mkdir -p "$work/qt6-base/src/3rdparty/sqlite"
cp "$work/sqlite-build/sqlite3.c" "$work/sqlite-build/sqlite3.h" \
   "$work/qt6-base/src/3rdparty/sqlite/"

echo "qt: qtbase"
# The configure options, pinned; a comment says why for each unusual one.
set -- \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF \
    -DQT_BUILD_TESTS=OFF
# moc, uic, rcc and the other build-time tools: Debian's own Qt 6 of the same
# version, instead of building them for Linux a second time.
set -- "$@" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
# pkg-config would offer the Linux libraries' .pc files.
set -- "$@" -DFEATURE_pkg_config=OFF
# The +dfsg tarball has no wintab.h.
set -- "$@" -DFEATURE_tabletevent=OFF
# Direct2D stays on: turning it off breaks PrintSupport's link. Its 1.1
# platform plugin is not needed.
set -- "$@" -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
# No OpenGL: the program paints with QPainter only. FEATURE_opengl=OFF is not
# enough, the input decides.
set -- "$@" -DINPUT_opengl=no -DFEATURE_vulkan=OFF
# The offscreen platform plugin (the tests) draws text with FreeType. Every
# third-party library is Qt's bundled copy, never a Linux one.
set -- "$@" \
    -DFEATURE_freetype=ON \
    -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_zlib=OFF \
    -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_doubleconversion=OFF
# Debian's patch ties zstd to a shared library that has no MinGW build; ICU,
# D-Bus and OpenSSL have none either.
set -- "$@" -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_dbus=OFF -DFEATURE_openssl=OFF
# Sql with the SQLite driver only, SQLite compiled into it.
set -- "$@" \
    -DFEATURE_sql=ON \
    -DFEATURE_sql_sqlite=ON \
    -DFEATURE_system_sqlite=OFF \
    -DFEATURE_sql_odbc=OFF \
    -DFEATURE_sql_psql=OFF \
    -DFEATURE_sql_mysql=OFF \
    -DFEATURE_sql_ibase=OFF \
    -DFEATURE_sql_oci=OFF \
    -DFEATURE_sql_db2=OFF
# The modules the program and its tests use (Network for the local socket that
# keeps a second copy of the program from starting).
set -- "$@" \
    -DFEATURE_widgets=ON \
    -DFEATURE_printsupport=ON \
    -DFEATURE_testlib=ON \
    -DFEATURE_network=ON \
    -DFEATURE_localserver=ON
# Modules nothing here uses.
set -- "$@" -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
# A rebuild after a recipe change reuses what it can (a local aid; the fixed
# work folder, named relative to CCACHE_BASEDIR, lets the cache match).
if command -v ccache >/dev/null; then
    set -- "$@" -DQT_USE_CCACHE=ON
    export CCACHE_BASEDIR="$work"
fi
cmake -S "$work/qt6-base" -B "$work/build" -G Ninja "$@" \
    >"$work/configure.log" 2>&1 \
    || { tail -40 "$work/configure.log" >&2; exit 1; }
nice -n 10 cmake --build "$work/build" --parallel 2
cmake --install "$work/build" >/dev/null

echo "qtbase $qt_version, sqlite3 $sqlite_version" >"$prefix/.versions"
end_prefix
