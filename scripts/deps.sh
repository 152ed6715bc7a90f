#!/bin/sh
# Installs the Debian packages that building, running and testing need, and
# only those that are missing (apt is not touched when everything is there).
# Packages named on the command line are added to the list (windows.sh names
# those of the Windows build).
set -eu

# The program and its tests (Qt Print Support, which prints the schedules,
# comes with qt6-base-dev); the sanitizer
# build uses g++'s own runtimes. libqt6sql6-sqlite is the SQLite driver of Qt
# Sql (the send log), a plugin that qt6-base-dev's headers and libraries do
# not bring. qt6-translations-l10n puts Qt's own texts (file and print dialogs,
# standard buttons) in Polish.
PACKAGES="
cmake
ninja-build
g++
pkg-config
qt6-base-dev
qt6-base-dev-tools
qt6-serialport-dev
qt6-qpa-plugins
libqt6sql6-sqlite
libgtest-dev
libgmock-dev
qt6-translations-l10n
fonts-liberation2
fonts-dejavu-core
"
# libzip reads the zip container of the spreadsheets a county's rota comes in
# (.xlsx, .ods).
PACKAGES="$PACKAGES
libzip-dev
"
# libFuzzer and its sanitizer runtimes (the fuzz build), with the symbolizer
# that names the lines in their reports.
PACKAGES="$PACKAGES
clang-14
libclang-rt-14-dev
llvm-14
"
# lld, which links the test programs several times faster than the default
# linker (cmake/FastBuild.cmake uses it when it is there).
PACKAGES="$PACKAGES
lld
"
# The benchmark program.
PACKAGES="$PACKAGES
libbenchmark-dev
"
# The window tests read the text of the printed schedule's PDF with pdftotext
# and render the notice's page with pdftoppm.
PACKAGES="$PACKAGES
poppler-utils
"
# The user's guide shipped with the program is made from the README's Polish
# guide with cmark (CommonMark to HTML).
PACKAGES="$PACKAGES
cmark
"
# The Debian package: cpack's dependency search (dpkg-shlibdeps, file), and
# the mount namespace its check starts the unpacked program in (unshare).
PACKAGES="$PACKAGES
dpkg-dev
file
util-linux
"

PACKAGES="$PACKAGES $*"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages need root: run this command as root (or install:$missing)." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    # Another package-manager run (an update, a parallel installation) may
    # hold the package lock: apt waits for it, up to ten minutes, instead of
    # failing at once. apt-get waits only for dpkg's lock, so an update that
    # finds the package lists locked is tried again, for as long.
    echo "If another package-manager run holds the lock, this waits for it (up to 10 minutes)."
    errors=$(mktemp)
    waited=0
    until apt-get -o DPkg::Lock::Timeout=600 update -q 2>"$errors"; do
        status=$?
        cat "$errors" >&2
        if ! grep -q "Could not get lock" "$errors" || [ "$waited" -ge 600 ]; then
            rm -f "$errors"
            exit "$status"
        fi
        echo "Another package-manager run holds the package lists: waiting for it ($waited of 600 s)."
        sleep 10
        waited=$((waited + 10))
    done
    cat "$errors" >&2
    rm -f "$errors"
    # shellcheck disable=SC2086
    apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends $missing
fi
