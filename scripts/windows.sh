#!/bin/sh
# The Windows version, built and tested on this Debian machine:
#   1. installs the Debian packages that are missing (MinGW-w64, Wine, NSIS,
#      the tools of the library builds) and the deb-src entries that
#      `apt-get source` needs;
#   2. builds, once, the MinGW Qt, SQLite, GoogleTest, zlib and libzip from
#      Debian's sources into a cache outside the repository
#      (windows-qt.sh, windows-libs.sh; reused until their recipe changes);
#   3. cross-builds orvanta.exe and the whole test suite in build-windows/;
#   4. runs the suite under Wine (window tests offscreen) in the build's own
#      Wine prefix, build-windows/wine;
#   5. writes the installer build-windows/orvanta-<version>-setup.exe;
#   6. installs it silently under Wine and compares what the installed
#      program sends to the board with the Linux program (windows-smoke.sh,
#      on a Linux build in build-windows/linux);
# and prints a summary. Not part of test.sh or CI: the Qt build alone takes
# half an hour or more. Run as root, like the other commands of the README.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-windows"
started=$(date +%s)

stage() {
    printf '\n==== %s ====\n\n' "$*"
}

# --- 1. packages ---------------------------------------------------------------
stage "Packages"
# Besides the Linux build's (deps.sh): the cross compilers (posix threads:
# std::thread and std::mutex), Wine, NSIS; dpkg-source for the source
# packages, tclsh for SQLite's amalgamation, GoogleTest's sources, socat and
# inotifywait for the board lines of the tests under Wine, and Xvfb for the
# installed program's window.
"$here/scripts/deps.sh" \
    g++-mingw-w64-x86-64-posix \
    wine \
    wine64 \
    nsis \
    dpkg-dev \
    tcl \
    googletest \
    socat \
    inotify-tools \
    xvfb
# `apt-get source` needs deb-src entries. They are made from the machine's own
# Debian entries (scripts/deb-src.sh), with their addresses, suites and keys.
if [ -z "$(apt-cache showsrc qt6-base 2>/dev/null)" ]; then
    . "$here/scripts/deb-src.sh"
    codename=$(debian_codename)
    list_files=""
    sources_files=""
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        case $f in */orvanta-deb-src.list) continue ;; esac
        [ -f "$f" ] && list_files="$list_files $f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        case $f in */orvanta-deb-src.sources) continue ;; esac
        [ -f "$f" ] && sources_files="$sources_files $f"
    done
    # shellcheck disable=SC2086
    lines=$(deb_src_lines "$codename" $list_files)
    # shellcheck disable=SC2086
    stanzas=$(deb_src_stanzas "$codename" $sources_files)
    if [ -z "$lines" ] && [ -z "$stanzas" ]; then
        echo "No Debian \"deb\" entry of $codename in /etc/apt/sources.list or" \
             "/etc/apt/sources.list.d: add a deb-src entry for your Debian mirror and run this again." >&2
        exit 1
    fi
    if [ -n "$lines" ]; then
        echo "Adding /etc/apt/sources.list.d/orvanta-deb-src.list"
        printf '%s\n' "$lines" >/etc/apt/sources.list.d/orvanta-deb-src.list
    fi
    if [ -n "$stanzas" ]; then
        echo "Adding /etc/apt/sources.list.d/orvanta-deb-src.sources"
        printf '%s\n' "$stanzas" >/etc/apt/sources.list.d/orvanta-deb-src.sources
    fi
    apt-get -o DPkg::Lock::Timeout=600 update -q
fi

# --- 2. the MinGW libraries ------------------------------------------------------
stage "MinGW Qt, SQLite, GoogleTest, zlib, libzip (cached)"
logs=$(mktemp -d)
build_prefix() {
    if ! "$here/scripts/$1" >"$logs/$1.log" 2>&1; then
        tail -n 40 "$logs/$1.log" >&2
        echo "$1 failed; its log: $logs/$1.log" >&2
        exit 1
    fi
    grep -v '^\[' "$logs/$1.log" | sed '$d' | sed 's/^/  /' >&2
    tail -n 1 "$logs/$1.log"
}
qt_prefix=$(build_prefix windows-qt.sh)
libs_prefix=$(build_prefix windows-libs.sh)

# --- 3. the cross build ----------------------------------------------------------
stage "Cross build (build-windows/)"
launcher=""
if command -v ccache >/dev/null; then
    launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi
# shellcheck disable=SC2086
cmake -S "$here" -B "$build" -G Ninja $launcher \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/MinGW.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt_prefix;$libs_prefix" \
    -DCMAKE_FIND_ROOT_PATH="$qt_prefix;$libs_prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DORVANTA_BUILD_BENCHMARKS=OFF
cmake --build "$build" --parallel 2

# --- 4. the suite under Wine -----------------------------------------------------
stage "Test suite under Wine (build-windows/wine)"
{
    status=0
    ctest --test-dir "$build" --parallel 2 --output-on-failure || status=$?
    echo "$status" >"$logs/ctest.status"
} | tee "$logs/ctest.log"
suite_status=passed
[ "$(cat "$logs/ctest.status")" = 0 ] || suite_status=FAILED
suite_line=$(grep -E '^[0-9]+% tests passed' "$logs/ctest.log" || echo "no test results")

# --- 5. the installer ------------------------------------------------------------
stage "Installer"
cmake --build "$build" --target installer
setup=$(ls "$build"/orvanta-*-setup.exe)

# --- 6. the installed program against the Linux one ------------------------------
stage "Installed program under Wine against the Linux program"
cmake -S "$here" -B "$build/linux" -G Ninja $launcher -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANTA_BUILD_TESTS=OFF -DORVANTA_BUILD_BENCHMARKS=OFF -DORVANTA_BUILD_PACKAGE=OFF \
    >"$logs/linux-configure.log"
cmake --build "$build/linux" --parallel 2 --target orvanta
{
    status=0
    "$here/scripts/windows-smoke.sh" "$build" "$build/linux/src/ui/orvanta" || status=$?
    echo "$status" >"$logs/smoke.status"
} 2>&1 | tee "$logs/smoke.log"
smoke_status=passed
[ "$(cat "$logs/smoke.status")" = 0 ] || smoke_status=FAILED
WINEPREFIX="$build/wine" wineserver -k 2>/dev/null || true

stage "Summary ($(( $(date +%s) - started )) s)"
echo "  MinGW Qt:        $qt_prefix ($(cat "$qt_prefix/.versions"), built in $(cat "$qt_prefix/.build-seconds") s)"
echo "  MinGW libraries: $libs_prefix ($(cat "$libs_prefix/.versions"))"
echo "  suite under Wine: $suite_status: $suite_line"
echo "  installer:       $setup ($(du -k "$setup" | cut -f1) KiB)"
echo "  smoke test:      $smoke_status: $(tail -n 1 "$logs/smoke.log")"
rm -rf "$logs"
[ "$suite_status" = passed ] && [ "$smoke_status" = passed ]
