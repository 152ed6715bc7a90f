#!/bin/sh
# Makes docs/schedule-preview.png (the preview "Import harmonogramu" of the
# example schedule docs/harmonogram-przyklad.csv) and docs/schedule-page.png
# (the first page of the printed schedule), the README's pictures of the
# schedule commands, from the program's own libraries, drawn without a
# screen. The page is the PDF the program makes, turned into a picture by
# pdftoppm (poppler-utils, see scripts/deps.sh).
#
#   docs/schedule-pictures.sh [build folder]      (default: build)
#
# The build folder must hold a finished build (scripts/build.sh).
set -eu

docs=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$docs")
build=${1:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck disable=SC2046
g++ -std=c++20 -fPIC -I"$root/src" $(pkg-config --cflags Qt6Widgets Qt6PrintSupport) \
    "$docs/schedule-pictures.cpp" \
    "$build/src/ui/liborvanta_ui.a" "$build/src/sending/liborvanta_sending.a" \
    "$build/src/board/liborvanta_board.a" "$build/src/model/liborvanta_model.a" \
    $(pkg-config --libs Qt6Widgets Qt6PrintSupport Qt6SerialPort Qt6Sql Qt6Network) -lcsv -o "$work/schedule-pictures"

QT_QPA_PLATFORM=offscreen "$work/schedule-pictures" "$docs/harmonogram-przyklad.csv" \
    "$docs/schedule-preview.png" "$work/harmonogram.pdf"
pdftoppm -png -r 60 -f 1 -singlefile "$work/harmonogram.pdf" "$docs/schedule-page"
echo "$docs/schedule-preview.png"
echo "$docs/schedule-page.png"
