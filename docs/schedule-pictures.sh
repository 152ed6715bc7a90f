#!/bin/sh
# Makes docs/schedule-preview.png (the preview "Import harmonogramu" of the
# example schedule docs/harmonogram-przyklad.csv), docs/schedule-page.png
# (the first page of the printed schedule) and docs/notice-page.png (the
# notice for the door), the README's pictures of the schedule commands, from
# the program's own libraries, drawn without a screen. The pages are the
# PDFs the program makes, turned into pictures by pdftoppm (poppler-utils,
# see scripts/deps.sh).
#
#   docs/schedule-pictures.sh [build folder]      (default: build)
#
# The build folder must hold a finished build (scripts/build.sh).
set -eu

build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

libs="ui model/schedule sending/sendlog sending board model"
# shellcheck disable=SC2046
g++ -std=c++20 -fPIC -Isrc $(pkg-config --cflags Qt6Widgets Qt6PrintSupport) docs/schedule-pictures.cpp \
    $(for lib in $libs; do echo "$build/src/$lib/liborvanta_$(basename "$lib").a"; done) \
    $(pkg-config --libs Qt6Widgets Qt6PrintSupport Qt6SerialPort Qt6Sql Qt6Network) \
    -o "$tmp/schedule-pictures"

QT_QPA_PLATFORM=offscreen "$tmp/schedule-pictures" docs/harmonogram-przyklad.csv docs/schedule-preview.png \
    "$tmp/harmonogram.pdf" "$tmp/informacja.pdf"
pdftoppm -png -r 60 -f 1 -singlefile "$tmp/harmonogram.pdf" docs/schedule-page
pdftoppm -png -r 60 -f 1 -singlefile "$tmp/informacja.pdf" docs/notice-page
ls -l docs/schedule-preview.png docs/schedule-page.png docs/notice-page.png
