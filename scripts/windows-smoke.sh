#!/bin/sh
# The installed Windows program against the Linux one, on the same day's duty:
#   1. installs build-windows/orvanta-<version>-setup.exe silently (/S) into
#      the build's Wine prefix and checks what it put in place;
#   2. puts today's duty in %ProgramData%\Orvanta\lista.dyz and an apteka.ini
#      in the Windows folder, as an older computer kept it (port COM1, the
#      daily send after start-up), maps COM1 to a pseudo-terminal and starts
#      the program through its Start-menu shortcut, on its own "windows"
#      platform drawing on a virtual X server (Xvfb);
#   3. runs the Linux build of the program on the same files, its port a
#      pseudo-terminal too, in a private mount namespace whose
#      /var/lib/orvanta is a temporary folder;
#   4. compares the bytes both sent, and checks that the Windows program took
#      over the settings file and recorded the send.
# Prints "smoke: passed" or "smoke: FAILED (...)" last.
#
#   windows-smoke.sh BUILD_WINDOWS LINUX_PROGRAM
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
linux_program=$2
wine_lib="$here/tests/windows/wine-lib.sh"
. "$wine_lib"
. "$here/scripts/duty-file.sh"

setup=$(ls "$build"/orvanta-*-setup.exe)
work=$(mktemp -d)
failures=""
fail() {
    echo "smoke: $*" >&2
    failures="$failures; $*"
}

# Today's duty, two pharmacies of two lines, Polish letters included.
today_day=$(date +%-d) today_month=$(date +%-m) today_year=$(date +%Y)
{
    duty 1 1 2020 "APTEKA DAWNA" "UL. STARA 1"
    duty "$today_day" "$today_month" "$today_year" \
        "APTEKA POD ORŁEM" "UL. KRÓTKA 3" "APTEKA ŚW. ŁUKASZA" "UL. ŻEROMSKIEGO 5/7"
} >"$work/lista.dyz"
# Sent after start-up, only a duty dated today, not sent yet today; the
# board on COM1, or on the device $1 when given.
ini() {
    printf '[apteki]\r\ntryb=2\r\nilosc=2\r\n'
    printf '[wyswietlacz]\r\nport=1\r\nprzesuwany=0\r\n'
    if [ $# -gt 0 ]; then
        printf 'urzadzenie=%s\r\n' "$1"
    fi
    printf '[dyzur]\r\nczasowo=0\r\nzgodny=1\r\nostatni=brak\r\n'
}
# Two data passes of four frames each: the initialisation header, then the
# data header, 27 bytes a frame.
expected_bytes=$((8 * 27))

# Waits until $1 holds at least $2 bytes and has stopped growing (at most
# $3 seconds).
wait_for_bytes() {
    waited=0 last=-1
    while [ "$waited" -lt "$3" ]; do
        size=$(stat -c %s "$1")
        if [ "$size" -ge "$2" ] && [ "$size" -eq "$last" ]; then
            return 0
        fi
        last=$size
        sleep 2
        waited=$((waited + 2))
    done
    return 1
}

# --- 1. the installer --------------------------------------------------------
# WINEPATH stays empty: the program must find every DLL in its own folder.
wine_use_prefix "$build/wine" ""
wine_warm_up
drive_c="$WINEPREFIX/drive_c"
program_dir="$drive_c/Program Files/Orvanta"
data_dir="$drive_c/ProgramData/Orvanta"
wine "$program_dir/uninstall.exe" /S >/dev/null 2>&1 || true
wineserver -w 2>/dev/null || true
rm -rf "$data_dir" "$drive_c/windows/apteka.ini"
wine_warm_up

started=$(date +%s)
if wine "$setup" /S >"$work/install.log" 2>&1; then
    # The installer's uninstaller copy runs on; the install is done when the
    # uninstaller is in place.
    for _ in $(seq 60); do
        [ -f "$program_dir/uninstall.exe" ] && break
        sleep 1
    done
else
    fail "the silent install failed"
fi
echo "smoke: silent install took $(( $(date +%s) - started )) s"
for f in orvanta.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll uninstall.exe; do
    [ -f "$program_dir/$f" ] || fail "not installed: $f"
done
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tablica dyżurów.lnk"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
[ -f "$drive_c/users/Public/Desktop/Tablica dyżurów.lnk" ] || fail "no desktop shortcut"
[ -d "$data_dir" ] || fail "no data folder"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v Orvanta \
    >"$work/run-value" 2>&1 || fail "no Run value"

# --- 2. the Windows program ----------------------------------------------------
# As on Windows: the program's own "windows" platform (the installer ships no
# other), on a virtual X server that Wine draws on. The wine server and its
# desktop restart with the display.
wineserver -k 2>/dev/null || true
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 7>&- 8>&- 9>&- &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
unset WINEQT_QPA_PLATFORM
wine_warm_up
cp "$work/lista.dyz" "$data_dir/lista.dyz"
ini >"$drive_c/windows/apteka.ini"
exec 7>"$wine_lines/com1.lock"
flock 7
board_line_at 1
windows_capture="$board_capture"
# Started as the Start menu starts it: in the folder the shortcut names.
wine start /unix "$shortcut" >"$work/windows-run.log" 2>&1 </dev/null 8>&- &
if ! wait_for_bytes "$windows_capture" "$expected_bytes" 120; then
    fail "the Windows program sent $(stat -c %s "$windows_capture") bytes, not $expected_bytes"
fi
cp "$windows_capture" "$work/windows.bin"
wineserver -k 2>/dev/null || true
kill "$xvfb" 2>/dev/null || true
board_line_close
exec 7>&-

if [ -f "$data_dir/apteka.ini" ]; then
    grep -q "ostatni=$(date +%Y-%m-%d)" "$data_dir/apteka.ini" \
        || fail "the send was not recorded in %ProgramData%\\Orvanta\\apteka.ini"
else
    fail "apteka.ini was not taken over from the Windows folder"
fi

# --- 3. the Linux program --------------------------------------------------------
mkdir -p "$work/linux/settings" "$work/linux/lists" /var/lib/orvanta
cp "$work/lista.dyz" "$work/linux/lists/"
socat -u "PTY,link=$work/linux/board,rawer" "OPEN:$work/linux.bin,creat,append" &
linux_socat=$!
while [ ! -e "$work/linux/board" ]; do sleep 0.1; done
sh -c 'exec sleep 86400' 3<>"$(readlink "$work/linux/board")" &
linux_holder=$!
ini "$work/linux/board" >"$work/linux/settings/apteka.ini"
env -u LD_PRELOAD unshare -m --propagation private sh -eu -c '
    mount --bind "$1/settings" /var/lib/orvanta
    cd "$1/lists"
    QT_QPA_PLATFORM=offscreen exec "$2"
' sh "$work/linux" "$linux_program" >"$work/linux-run.log" 2>&1 &
linux_pid=$!
if ! wait_for_bytes "$work/linux.bin" "$expected_bytes" 60; then
    fail "the Linux program sent $(stat -c %s "$work/linux.bin") bytes, not $expected_bytes"
fi
kill "$linux_pid" 2>/dev/null || true
wait "$linux_pid" 2>/dev/null || true
kill "$linux_socat" "$linux_holder" 2>/dev/null || true

# --- 4. the comparison -----------------------------------------------------------
echo "smoke: frames from the installed Windows program (COM1):"
od -An -tx1 -w27 -v "$work/windows.bin" | sed 's/^/  /'
if cmp -s "$work/windows.bin" "$work/linux.bin"; then
    echo "smoke: the Linux program sent the same $(stat -c %s "$work/linux.bin") bytes"
else
    fail "the Windows and Linux programs sent different bytes"
    od -An -tx1 -w27 -v "$work/linux.bin" | sed 's/^/  linux: /'
fi

if [ -z "$failures" ]; then
    rm -rf "$work"
    echo "smoke: passed"
else
    echo "smoke: the programs' output and files are kept in $work"
    echo "smoke: FAILED (${failures#; })"
    exit 1
fi
