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

source "$(dirname "$0")/xvfb.sh"
if ! start_xvfb 30 39 "$work/xvfb.log" -screen 0 1280x800x24; then
    echo "with-xvfb.sh: no free display from :30 to :39" >&2
    exit 1
fi
export DISPLAY=$xvfb_display

# The window manager and the program get a home of their own, so nothing of the caller's
# desktop settings is read or written.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# openbox names itself on the root window before it takes over new windows, and a window
# mapped in between stays unframed for good; only a probe window that it manages proves it
# ready. xmessage (x11-utils) is the smallest X client at hand for that.
managed=0
for attempt in $(seq 1 20); do
    xmessage -name wm-probe -title wm-probe probe >/dev/null 2>&1 &
    probe=$!
    for tick in $(seq 1 10); do
        window=$(xdotool search --name '^wm-probe$' 2>/dev/null | head -1) || true
        if [ -n "$window" ] && xprop -id "$window" WM_STATE 2>/dev/null | grep -q Normal; then
            managed=1
            break
        fi
        sleep 0.1
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    [ "$managed" = 1 ] && break
done
if [ "$managed" != 1 ]; then
    echo "with-xvfb.sh: the window manager manages no window" >&2
    exit 1
fi

"$@"
