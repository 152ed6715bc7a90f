#!/bin/sh
# Makes docs/board-preview.png, the picture of the board preview window in the
# README, from the program's own libraries, drawn without a screen.
#
#   docs/board-preview.sh [build folder]      (default: build)
#
# The build folder must hold a finished build (scripts/build.sh).
set -eu

docs=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$docs")
build=${1:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck disable=SC2046
g++ -std=c++20 -fPIC -I"$root/src" $(pkg-config --cflags Qt6Widgets) \
    "$docs/board-preview.cpp" \
    "$build/src/ui/liborvanta_ui.a" "$build/src/sending/liborvanta_sending.a" \
    "$build/src/board/liborvanta_board.a" "$build/src/model/liborvanta_model.a" \
    $(pkg-config --libs Qt6Widgets Qt6SerialPort) -o "$work/board-preview"

QT_QPA_PLATFORM=offscreen "$work/board-preview" "$docs/board-preview.png"
echo "$docs/board-preview.png"
