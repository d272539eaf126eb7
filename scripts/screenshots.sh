#!/usr/bin/env bash
# Plays a short game under a virtual X server and photographs both windows for the README:
# the enchant screen after three safe attempts, the equipment set it then grants, and the
# battle screen after one more turn. Run in a private X session (`make screenshots`:
# scripts/xsession.py), whose window manager is ready before this starts.
#
# usage: screenshots.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
output=$2
mkdir -p "$output"

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

find_window() {
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -1
}
# Clicks at a point of the window's client area, given in the layout's pixels.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click --repeat "${4:-1}" --delay 120 1
    sleep 0.4
}
# The client area alone, without the window manager's frame; no date chunks, so an unchanged
# picture makes no change in the repository.
photograph() {
    sleep 0.4
    import -window "$1" -strip -define png:exclude-chunks=date,time "PNG24:$output/$2"
    echo "$output/$2"
}

enchant=$(find_window "Эмулятор энчанта ор7")
for _ in 1 2 3; do
    click "$enchant" 104 64 # Заточить: levels 0 to 2 always rise
done
photograph "$enchant" enchant.png
click "$enchant" 32 64 2 # the double-click on the sword at level 3 grants the equipment set
photograph "$enchant" equipment.png
click "$enchant" 156 196 # ЖАХНУТЬ!
battle=$(find_window Form2)
click "$battle" 192 484 # жахнуть еще!
photograph "$battle" battle.png
click "$battle" 356 28 # X ends the game
wait $pid
