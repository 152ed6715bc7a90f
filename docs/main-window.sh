#!/bin/sh
# Makes docs/main-window.png, the picture of the main window in the README:
# the program built in build/ runs on a virtual X server (Xvfb) with a small
# pharmacy list and duty list, and the window is taken off the screen.
#
#   docs/main-window.sh [build folder]      (default: build; built if missing)
#
# Run as root, like the README's commands: the program keeps its settings in
# /var/lib/orvanta, so it runs in a private mount namespace whose
# /var/lib/orvanta is a temporary folder, and nothing of the machine's own
# settings or lists is read or changed.
set -eu

docs=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$docs")
build=${1:-$root/build}

missing=
for pair in Xvfb:xvfb xauth:xauth import:imagemagick; do
    command -v "${pair%%:*}" >/dev/null 2>&1 || missing="$missing ${pair#*:}"
done
if [ -n "$missing" ]; then
    apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi
[ -x "$build/src/ui/orvanta" ] || "$root/scripts/build.sh" "$build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/settings" "$work/lists"

. "$root/scripts/duty-file.sh"

{
    duty 1 12 2026 "APTEKA POD ORŁEM" "UL. KRÓTKA 3" "APTEKA CENTRALNA" "PL. WOLNOŚCI 12"
    duty 8 12 2026 "APTEKA ŚW. ŁUKASZA" "UL. ŻEROMSKIEGO 5/7" "APTEKA RODZINNA" "UL. LIPOWA 1"
    duty 15 12 2026 "APTEKA CENTRALNA" "PL. WOLNOŚCI 12" "APTEKA POD ORŁEM" "UL. KRÓTKA 3"
} >"$work/lists/lista.dyz"

# The pharmacy list: on the two-line boards a name's first line is padded to
# 20 characters and its second line follows.
for name in "APTEKA CENTRALNA    PL. WOLNOŚCI 12" "APTEKA POD ORŁEM    UL. KRÓTKA 3" \
    "APTEKA RODZINNA     UL. LIPOWA 1" "APTEKA ŚW. ŁUKASZA  UL. ŻEROMSKIEGO 5/7"; do
    printf '%s\r\n' "$name"
done | iconv -f UTF-8 -t CP1250 >"$work/lists/lista.apt"

# A duty holds from its date on, so the latest one is shown; the daily send is
# recorded as made today, so the program sends nothing.
printf '[apteki]\r\ntryb=2\r\nilosc=2\r\n[dyzur]\r\nzgodny=0\r\nostatni=%s\r\n' \
    "$(date +%Y-%m-%d)" >"$work/settings/apteka.ini"

mkdir -p /var/lib/orvanta
unshare -m --propagation private sh -eu -c '
    work=$1 build=$2
    mount --bind "$work/settings" /var/lib/orvanta
    cd "$work/lists"
    xvfb-run -a -s "-screen 0 800x600x24" sh -eu -c "
        QT_QPA_PLATFORM=xcb \"$build/src/ui/orvanta\" >\"$work/run.log\" 2>&1 &
        pid=\$!
        sleep 3
        import -window Orvanta \"$work/main-window.png\"
        kill \$pid
    "
' sh "$work" "$build"

cp "$work/main-window.png" "$docs/main-window.png"
echo "$docs/main-window.png"
