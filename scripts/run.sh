#!/usr/bin/env bash
# Starts the built game, or says why it cannot where there is no display. A virtual display
# would start a game that nobody sees, so none is offered here.
set -euo pipefail
program=$1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'MESSAGE'
The game needs a graphical desktop session (X11 or Wayland), and this shell has none
(neither DISPLAY nor WAYLAND_DISPLAY is set). Run `make run` from a terminal on the desktop.
To see both windows without a desktop, `make screenshots` photographs them headless into docs/.
MESSAGE
    exit 1
fi
exec "$program"
