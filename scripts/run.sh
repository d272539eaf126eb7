#!/usr/bin/env bash
# Starts the built game, or says in one line how to start it where there is no display.
set -euo pipefail
program=$1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the game on; run it under a virtual X server instead: xvfb-run -a $program" >&2
    exit 1
fi
exec "$program"
