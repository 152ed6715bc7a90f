#!/bin/sh
# Makes docs/send-log.png, the picture of the send log in the user guide: the
# window "Dziennik wysyłek" and the main window's status bar, drawn from the
# program's own libraries without a screen, on a log made in a temporary
# folder (nothing of the machine's own settings is read or changed).
#
#   docs/send-log.sh [build folder]      (default: build)
#
# The build folder must hold a finished build (scripts/build.sh).
exec "$(dirname "$0")/draw.sh" send-log "$@"
