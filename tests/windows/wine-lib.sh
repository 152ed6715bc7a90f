# Wine for the Windows build: its own prefix per build folder, and board
# lines, each a COM port that Wine maps to a pseudo-terminal whose other side
# is recorded here on the Linux side. Sourced by the test runner (wine-run.sh)
# and by scripts/windows-smoke.sh, which set wine_lib to its path first; not
# run by itself.
#
# Each prefix maps COM1 and COM10..COM41 (registry HKLM\Software\Wine\Ports)
# to links in the prefix's folder "lines": lines/com<n> is pointed at a fresh
# pseudo-terminal by whoever holds lines/com<n>.lock, so a COM number and its
# pty belong to one test while it runs. A link Wine made by hand in
# dosdevices would not survive the restart of the wine server; the registry
# entries do.

# Sets the environment for the prefix $1 and the DLL folders $2 (WINEPATH,
# Windows paths separated by ";"), and makes the prefix when missing.
wine_use_prefix() {
    export WINEPREFIX="$1"
    export WINEPATH="$2"
    export WINEDEBUG=-all
    # No offer to download Mono or Gecko while the prefix is made.
    export WINEDLLOVERRIDES="mscoree=;mshtml="
    # Qt under Wine reads QT_* only as WINEQT_* (Wine strips the prefix).
    export WINEQT_QPA_PLATFORM=offscreen
    export WINEQT_FORCE_STDERR_LOGGING=1
    wine_lines="$WINEPREFIX/lines"
    wine_log="$WINEPREFIX/wine.log"
    # A pty takes no parity: see pty-parity.c. Built once per prefix.
    wine_pty_parity="$WINEPREFIX-pty-parity.so"
    if [ ! -f "$wine_pty_parity" ]; then
        mkdir -p "$(dirname "$WINEPREFIX")"
        (
            flock 9
            if [ ! -f "$wine_pty_parity" ]; then
                cc -shared -fPIC -O2 -o "$wine_pty_parity.new" \
                    "$(dirname "$wine_lib")/pty-parity.c" -ldl
                mv "$wine_pty_parity.new" "$wine_pty_parity"
            fi
        ) 9>"$WINEPREFIX.lock"
    fi
    export LD_PRELOAD="$wine_pty_parity"
    # Under Wine, Qt's offscreen platform reads its fonts from one folder
    # (there is no fontconfig to ask) and, finding none, draws every glyph as
    # a box as wide as the font is high. The folder holds Liberation Sans
    # alone, which has Arial's metrics: the windows' Arial is measured as on
    # Windows.
    wine_fonts="$WINEPREFIX-fonts"
    if [ ! -d "$wine_fonts" ]; then
        (
            flock 9
            if [ ! -d "$wine_fonts" ]; then
                rm -rf "$wine_fonts.new"
                mkdir -p "$wine_fonts.new"
                ln -s /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$wine_fonts.new/"
                mv "$wine_fonts.new" "$wine_fonts"
            fi
        ) 9>"$WINEPREFIX.lock"
    fi
    export WINEQT_QPA_FONTDIR="Z:$wine_fonts"
    if [ -f "$WINEPREFIX/.orvanta-ready" ]; then
        return 0
    fi
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/.orvanta-ready" ]; then
            wineboot -i >>"$WINEPREFIX.log" 2>&1 </dev/null
            mkdir -p "$WINEPREFIX/lines"
            for n in 1 $(seq 10 41); do
                wine reg add 'HKLM\Software\Wine\Ports' /v "COM$n" \
                    /d "$WINEPREFIX/lines/com$n" /f >>"$WINEPREFIX.log" 2>&1 </dev/null
            done
            # The ports are read when the wine server starts.
            wineserver -k >/dev/null 2>&1 || true
            touch "$WINEPREFIX/.orvanta-ready"
        fi
    ) 9>"$WINEPREFIX.lock"
}

# Starts the wine server and Wine's own background programs (services,
# device drivers) with their output in the prefix's log: started by a test
# program instead, they would keep its output open after it ended. The server
# stays 30 s after the last program.
wine_warm_up() {
    (wineserver -p30 </dev/null >>"$wine_log" 2>&1 &) 7>&- 8>&- 9>&-
    wine cmd.exe /c exit 0 </dev/null >>"$wine_log" 2>&1 7>&- 8>&- 9>&-
}

# Takes a free COM number of the prefix and points its link at a new
# pseudo-terminal. Sets board_port (COMn), board_capture (every byte the
# program writes to the port, as the board would receive it) and board_opens
# (one line for each time anyone opened the port). Holds the number (fd 8)
# until board_line_close. Returns 1 when no number is free.
board_line_open() {
    for n in $(seq 10 41); do
        exec 8>"$wine_lines/com$n.lock"
        if flock -n 8; then
            board_line_at "$n"
            return 0
        fi
        exec 8>&-
    done
    echo "no free COM port in $wine_lines" >&2
    return 1
}

# As board_line_open, for COM$1, which the caller keeps for itself.
board_line_at() {
    board_port="COM$1"
    board_dir=$(mktemp -d)
    board_capture="$board_dir/capture"
    board_opens="$board_dir/opens"
    link="$wine_lines/com$1"
    rm -f "$link"
    : >"$board_capture"
    # The board's side: everything the pty's master receives goes to the
    # capture, unchanged.
    # wait-slave: socat reads nothing before the holder below has the slave
    # open (a read before would end it with EIO and free the pty's number).
    socat -u "PTY,link=$link,rawer,wait-slave" "OPEN:$board_capture,append" 7>&- 8>&- 9>&- &
    board_socat=$!
    while [ ! -e "$link" ]; do
        sleep 0.02
    done
    slave=$(readlink "$link")
    # A descriptor of the slave side stays open, so the master never sees a
    # hang-up between the program's frames.
    sh -c 'exec sleep 86400' 3<>"$slave" 7>&- 8>&- 9>&- &
    board_holder=$!
    # The holder's open is no open of the program's: wait for it before the
    # opens are counted.
    tries=0
    until [ -e "/proc/$board_holder/fd/3" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 500 ]; then
            echo "the board line $board_port ($slave) could not be held" >&2
            return 1
        fi
        sleep 0.02
    done
    : >"$board_opens"
    inotifywait -m -e open --format x "$slave" >"$board_opens" \
        2>"$board_dir/watch" 7>&- 8>&- 9>&- &
    board_watch=$!
    # inotifywait says when its watch is in place.
    until grep -q "Watches established" "$board_dir/watch" 2>/dev/null; do
        sleep 0.02
    done
    : >"$board_opens"
}

# The Windows path of the Unix path $1, through Wine's drive Z: (the root).
windows_path() {
    printf 'Z:%s' "$1" | tr / '\\'
}

# Ends the board line: its pty goes away, its COM number is free again.
board_line_close() {
    kill "$board_watch" "$board_holder" "$board_socat" 2>/dev/null || true
    wait "$board_watch" "$board_holder" "$board_socat" 2>/dev/null || true
    rm -f "$wine_lines/com${board_port#COM}"
    rm -rf "$board_dir"
    exec 8>&-
}
