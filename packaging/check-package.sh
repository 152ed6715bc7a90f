#!/bin/sh
# check-package.sh BUILD_DIR
#
# Builds the Debian package from BUILD_DIR (cpack), unpacks it with dpkg-deb -x
# and checks what it holds: the program, the desktop entry and its icon, the
# user's guide with its pictures, the
# dependencies found by dpkg-shlibdeps and the Qt Sql SQLite driver named by
# hand (a plugin dpkg-shlibdeps cannot see), and a postinst that makes
# /var/lib/orvanta for the group dialout. Then runs the postinst and starts the
# unpacked program offscreen as two users of that group in turn; each run must
# keep going until it is ended, and the second must be able to save over
# what the first one created.
#
# Nothing is written outside a temporary folder: the postinst and the program
# run in a private mount namespace whose /var/lib is an empty tmpfs. Where no
# mount namespace can be made (not root), the check ends as skipped (77) after
# the package's contents have been checked.
set -eu

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack could not build the package"
fi
deb=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"
echo "package: $(basename "$deb")"

dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
              libqt6serialport6 libqt6sql6-sqlite libzip4; do
    echo "$depends" | grep -q "\\b$needed\\b" || fail "no dependency on $needed"
done
dpkg-deb -f "$deb" Recommends | grep -q "\\bqt6-translations-l10n\\b" \
    || fail "does not recommend qt6-translations-l10n"

[ -x "$work/root/usr/bin/orvanta" ] || fail "no /usr/bin/orvanta"
desktop="$work/root/usr/share/applications/orvanta.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
for line in 'Name=Tablica dyżurów' 'Exec=orvanta' 'Path=/var/lib/orvanta' 'Type=Application'; do
    grep -qx "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -n "$(find "$work/root/usr/share/icons" "$work/root/usr/share/pixmaps" -name "$icon.*" 2>/dev/null)" ] \
    || fail "no icon named $icon"
guide="$work/root/usr/share/orvanta/instrukcja.html"
[ -f "$guide" ] || fail "no user's guide /usr/share/orvanta/instrukcja.html"
grep -q 'Przewodnik użytkownika' "$guide" || fail "the user's guide lacks its title"
for picture in $(sed -n 's/.*src="\(instrukcja\/[^"]*\)".*/\1/p' "$guide"); do
    [ -f "$work/root/usr/share/orvanta/$picture" ] || fail "the user's guide lacks $picture"
done
[ -x "$work/control/postinst" ] || fail "no postinst"

if ! unshare -m true 2>/dev/null; then
    echo "SKIP: no private mount namespace here; the package's contents are fine"
    exit 77
fi

# Inside the namespace: /var/lib empty, the postinst run as dpkg would, the
# program started where its desktop entry starts it, by two members of the
# group dialout in turn (the pharmacy's staff sharing one computer): what the
# first one's program created, the second one's program must be able to save.
chmod 0755 "$work"
unshare -m --propagation private sh -eu -c '
    work=$1
    mount -t tmpfs -o mode=0755 tmpfs /var/lib
    "$work/control/postinst" configure
    set -- "$work" $(stat -c "%G %a" /var/lib/orvanta)
    [ "$2 $3" = "dialout 2775" ] || { echo "FAIL: /var/lib/orvanta is $2 $3, not dialout 2775" >&2; exit 1; }
    dialout=$(getent group dialout | cut -d: -f3)

    # run_as UID: starts the unpacked program as that user of the group
    # dialout, lets it run, then ends it as the system does at log-out
    # (it saves what it holds on the way out).
    run_as() {
        home="$work/home-$1"
        mkdir -p "$home/tmp"
        chown -R "$1:$dialout" "$home"
        # A temporary folder of its own: the socket by which a second copy
        # finds the first is named after /var/lib/orvanta and must not meet
        # that of a copy running on this machine for real.
        (cd /var/lib/orvanta && exec env -i HOME="$home" TMPDIR="$home/tmp" PATH=/usr/bin:/bin \
            QT_QPA_PLATFORM=offscreen \
            setpriv --reuid="$1" --regid="$dialout" --clear-groups \
            "$work/root/usr/bin/orvanta") >"$work/run-$1.log" 2>&1 &
        pid=$!
        sleep 3
        if ! kill -0 "$pid" 2>/dev/null; then
            cat "$work/run-$1.log" >&2
            echo "FAIL: the unpacked program run by user $1 ended by itself" >&2
            exit 1
        fi
        kill -TERM "$pid"
        wait "$pid" || { cat "$work/run-$1.log" >&2; echo "FAIL: user $1: the program did not end cleanly" >&2; exit 1; }
        if [ -s "$work/run-$1.log" ] && grep -q "Cannot\|Unable" "$work/run-$1.log"; then
            cat "$work/run-$1.log" >&2
            echo "FAIL: user $1: the program could not write its files" >&2
            exit 1
        fi
    }
    # expect FILE "OWNER GROUP MODE"
    expect() {
        got=$(stat -c "%u %G %a" "/var/lib/orvanta/$1")
        [ "$got" = "$2" ] || { echo "FAIL: /var/lib/orvanta/$1 is $got, not $2" >&2; exit 1; }
    }

    run_as 60001
    # Its start-up writes the settings file beside the lists, its end the
    # pharmacy list: both for the whole group.
    expect apteka.ini "60001 dialout 664"
    expect lista.apt "60001 dialout 664"
    run_as 60002
    expect apteka.ini "60002 dialout 664"
    expect lista.apt "60002 dialout 664"
    [ ! -e /var/lib/orvanta/orvanta.lock ] || { echo "FAIL: the lock outlived the program" >&2; exit 1; }
    echo "the unpacked program ran for two users of the group dialout in turn"
' sh "$work"
