#!/bin/sh
# Draws one of the pictures of the README from the program's own libraries,
# without a screen: builds docs/<picture>.cpp against the libraries of a
# finished build and runs it on the offscreen platform, which writes
# docs/<picture>.png.
#
#   docs/draw.sh <picture> [build folder]      (default: build)
#
# The build folder must hold a finished build (scripts/build.sh).
set -eu

docs=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$docs")
picture=$1
build=${2:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck disable=SC2046
g++ -std=c++20 -fPIC -I"$root/src" $(pkg-config --cflags Qt6Widgets Qt6Sql Qt6PrintSupport) \
    "$docs/$picture.cpp" \
    "$build/src/ui/liborvanta_ui.a" "$build/src/model/schedule/liborvanta_schedule.a" \
    "$build/src/sending/sendlog/liborvanta_sendlog.a" "$build/src/sending/liborvanta_sending.a" \
    "$build/src/board/liborvanta_board.a" "$build/src/model/liborvanta_model.a" \
    $(pkg-config --libs Qt6Widgets Qt6PrintSupport Qt6SerialPort Qt6Sql Qt6Network) -o "$work/$picture"

QT_QPA_PLATFORM=offscreen "$work/$picture" "$docs/$picture.png"
echo "$docs/$picture.png"
