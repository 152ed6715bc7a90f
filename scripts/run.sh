#!/bin/sh
# Installs what is missing, builds, and starts the program.
#
# The program keeps its lists in the folder it is started in; this script starts
# it in /var/lib/orvanta, beside the settings file. On a machine without a
# display it runs on Qt's VNC platform: connect a VNC viewer to port 5900.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
mkdir -p /var/lib/orvanta
cd /var/lib/orvanta
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: the window is served over VNC on port 5900."
    export QT_QPA_PLATFORM=vnc
fi
exec "$here/build/src/ui/orvanta"
