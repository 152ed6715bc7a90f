#!/bin/sh
# check-package.sh BUILD_DIR
#
# Builds the Debian package from BUILD_DIR (cpack), unpacks it with dpkg-deb -x
# and checks what it holds: the program, the desktop entry and its icon, the
# dependencies found by dpkg-shlibdeps, and a postinst that makes
# /var/lib/orvanta for the group dialout. Then runs the postinst and starts the
# unpacked program offscreen; it must keep running until it is killed.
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
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libcsv3; do
    echo "$depends" | grep -q "\\b$needed\\b" || fail "no dependency on $needed"
done

[ -x "$work/root/usr/bin/orvanta" ] || fail "no /usr/bin/orvanta"
desktop="$work/root/usr/share/applications/orvanta.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
for line in 'Name=Tablica dyżurów' 'Exec=orvanta' 'Path=/var/lib/orvanta' 'Type=Application'; do
    grep -qx "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -n "$(find "$work/root/usr/share/icons" "$work/root/usr/share/pixmaps" -name "$icon.*" 2>/dev/null)" ] \
    || fail "no icon named $icon"
[ -x "$work/control/postinst" ] || fail "no postinst"

if ! unshare -m true 2>/dev/null; then
    echo "SKIP: no private mount namespace here; the package's contents are fine"
    exit 77
fi

# Inside the namespace: /var/lib empty, the postinst run as dpkg would, the
# program started where its desktop entry starts it.
unshare -m --propagation private sh -eu -c '
    work=$1
    mount -t tmpfs -o mode=0755 tmpfs /var/lib
    "$work/control/postinst" configure
    set -- $(stat -c "%G %a" /var/lib/orvanta)
    [ "$1 $2" = "dialout 2775" ] || { echo "FAIL: /var/lib/orvanta is $1 $2, not dialout 2775" >&2; exit 1; }

    cd /var/lib/orvanta
    QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/orvanta" >"$work/run.log" 2>&1 &
    pid=$!
    sleep 3
    if ! kill -0 "$pid" 2>/dev/null; then
        cat "$work/run.log" >&2
        echo "FAIL: the unpacked program ended by itself" >&2
        exit 1
    fi
    # Its start-up writes the settings file beside the lists.
    [ -f /var/lib/orvanta/apteka.ini ] || { echo "FAIL: no apteka.ini after start-up" >&2; exit 1; }
    exec 2>/dev/null # no word from the shell about the job it killed
    kill "$pid"
    wait "$pid" || true
    echo "the unpacked program ran until it was killed"
' sh "$work"
