#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine, starts the installed program under
# a virtual X server, sees its window, closes it as a user would, and removes the package,
# checking that none of its files is left behind. Installing needs root: otherwise it skips.
#
# usage: package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
package=enchant-emulator
skip=77

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit $skip
fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'installed'; then
    echo "FAIL: $package is already installed here; this test would remove it"
    exit 1
fi

deb=$(bash "$source_dir/scripts/package.sh" "$build_dir" | tail -1)
installed=0
remove() {
    if [ "$installed" = 1 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$package" >/dev/null
    fi
}
trap remove EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
installed=1
files=$(dpkg-query -L "$package")
program=$(grep -x '/usr/games/enchant-emulator' <<<"$files")
if readelf -d "$program" | grep -Eq 'RPATH|RUNPATH'; then
    echo "FAIL: $program carries a library search path"
    exit 1
fi

# Root's PATH leaves out the games directory that users have, so the program is named in full.
# The X session's window manager is ready before the program starts, so the window is managed
# once it is shown, and activating it waits for that.
/usr/bin/python3 "$source_dir/scripts/xsession.py" bash -c '
    set -euo pipefail
    title="Эмулятор энчанта ор7"
    "$0" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -1) || true
    [ -n "$window" ] || { echo "FAIL: the program showed no \"$title\" within 30 s"; exit 1; }
    echo "window \"$(xdotool getwindowname "$window")\" is shown"
    # Closing the startup window ends the game.
    timeout 30 xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    timeout 30 tail --pid=$pid -f /dev/null || { echo "FAIL: the program still runs 30 s after its window was closed"; exit 1; }
    wait $pid
    echo "the program ended cleanly once its window was closed"
' "$program"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$package" >/dev/null
installed=0
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'installed'; then
    echo "FAIL: $package is still installed after purge"
    exit 1
fi
left=$(while read -r path; do [ -f "$path" ] && echo "$path"; done <<<"$files" || true)
if [ -n "$left" ]; then
    echo "FAIL: files left behind by the removal:"
    echo "$left"
    exit 1
fi
echo "installed, started, closed and removed $(basename "$deb") cleanly"
