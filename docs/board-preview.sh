#!/bin/sh
# Makes docs/board-preview.png, the picture of the board preview window in the
# README, from the program's own libraries, drawn without a screen.
#
#   docs/board-preview.sh [build folder]      (default: build)
#
# The build folder must hold a finished build (scripts/build.sh).
exec "$(dirname "$0")/draw.sh" board-preview "$@"
