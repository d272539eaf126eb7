#!/usr/bin/env bash
# Plays a short game under a virtual X server and photographs both windows for the README:
# the enchant screen after three safe attempts, the equipment set it then grants, and the
# battle screen after one more turn; then both windows once more on a dark palette, which
# the game gets from the qt6ct platform theme as it would on a desktop set up with it.
# Run in a private X session (`make screenshots`: scripts/xsession.py), whose window manager
# is ready before this starts.
#
# usage: screenshots.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
output=$2
mkdir -p "$output"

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

# play SUFFIX: one short game, its pictures named with SUFFIX.
play() {
    local suffix=$1 enchant battle
    "$program" &
    pid=$!
    enchant=$(find_window "Эмулятор энчанта ор7")
    for _ in 1 2 3; do
        click "$enchant" 104 64 # Заточить: levels 0 to 2 always rise
    done
    photograph "$enchant" "enchant$suffix.png"
    if [ -z "$suffix" ]; then
        click "$enchant" 32 64 2 # the double-click on the sword at level 3 grants the equipment set
        photograph "$enchant" equipment.png
    fi
    click "$enchant" 156 196 # ЖАХНУТЬ!
    battle=$(find_window Form2)
    click "$battle" 192 484 # жахнуть еще!
    photograph "$battle" "battle$suffix.png"
    click "$battle" 356 28 # X ends the game
    wait $pid
    pid=
}

pid=
config=$(mktemp -d)
trap '[ -z "$pid" ] || kill $pid 2>/dev/null || true; rm -rf "$config"' EXIT
play ""

# Debian's qt6ct ships the "darker" colour scheme; a private configuration selects it.
mkdir -p "$config/qt6ct"
cat >"$config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$config play -dark
