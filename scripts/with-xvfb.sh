#!/usr/bin/env bash
# Runs a command against a private virtual X server with a window manager, so that windows
# get frames, focus and the usual close shortcut, then stops both.
# The server takes the first free display from 30 to 39, which this project keeps for itself.
#
# usage: with-xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail

work=$(mktemp -d)
xvfb_pid=
wm_pid=
stop() {
    for pid in $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT

for number in 30 31 32 33 34 35 36 37 38 39; do
    [ -e "/tmp/.X$number-lock" ] && continue
    Xvfb ":$number" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    # Ready once a client can connect; a server that exits lost the display to another one.
    while kill -0 "$xvfb_pid" 2>/dev/null && ! xdpyinfo -display ":$number" >/dev/null 2>&1; do
        sleep 0.1
    done
    if kill -0 "$xvfb_pid" 2>/dev/null; then
        export DISPLAY=":$number"
        break
    fi
    wait "$xvfb_pid" || true
    xvfb_pid=
done
if [ -z "$xvfb_pid" ]; then
    echo "with-xvfb.sh: no free display from :30 to :39" >&2
    exit 1
fi

# The window manager and the program get a home of their own, so nothing of the caller's
# desktop settings is read or written.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# openbox names itself on the root window a moment before it lists what it supports and
# starts managing windows; activating a window before then fails.
while kill -0 "$wm_pid" 2>/dev/null && ! xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_ACTIVE_WINDOW'; do
    sleep 0.1
done

"$@"
