# Writes duty records as lista.dyz holds them; sourced by the scripts that
# start the program on a made-up duty list (docs/main-window.sh,
# scripts/windows-smoke.sh), not run by itself.

# One byte, given as a number, written as it is.
byte() {
    # shellcheck disable=SC2059
    printf "\\$(printf '%03o' "$(($1 & 255))")"
}

# A little-endian 32-bit integer.
int32() {
    byte "$1"; byte "$(($1 >> 8))"; byte "$(($1 >> 16))"; byte "$(($1 >> 24))"
}

# One 352-byte duty record: day, month, year, then up to sixteen lines (UTF-8
# here, Windows-1250 in the file), each in its slot of a length byte and 20
# bytes; the rest of the record is zeros.
duty() {
    int32 "$1"; int32 "$2"; int32 "$3"
    byte 0 # not the pharmacy's own duty
    shift 3
    k=0
    while [ $k -lt 16 ]; do
        if [ $# -gt 0 ]; then
            text=$(printf '%s' "$1" | iconv -f UTF-8 -t CP1250)
            shift
        else
            text=
        fi
        length=${#text}
        byte "$length"
        printf '%s' "$text"
        head -c $((20 - length)) /dev/zero
        k=$((k + 1))
    done
    head -c 3 /dev/zero
}
