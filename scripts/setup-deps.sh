#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need.
# As root it installs what is missing; otherwise it prints the one command to run.
set -euo pipefail

PACKAGES=(
    # build
    cmake ninja-build g++ make qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
    # build: merging the free comic face's Latin and Cyrillic subsets (npm fetches them, below)
    python3-fonttools
    # checks and tests: formatting, a real X server with a window manager, X input and screenshots
    clang-format xvfb xauth openbox xdotool x11-utils imagemagick
    # memory checks: a whole game under valgrind's memcheck
    valgrind
    # end-to-end tests: their driver's X library, window manager close requests, system call traces
    python3 python3-xlib wmctrl strace
    # start-up benchmark: the X client that times first frames through the DAMAGE extension
    libxcb-damage0-dev
    # pictures: drawing them (make assets) and the contact sheet (make contact-sheet)
    python3 python3-cairo python3-pil fonts-dejavu-core
    # desktop integration: checking the menu entry and AppStream data, the Debian package
    desktop-file-utils appstream lintian dpkg-dev file
)
# npm fetches the free comic face at configure time. Node installs from outside Debian bring
# their own npm and conflict with Debian's package of it, so it is only added where missing.
command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages; install them with:"
    echo "sudo apt-get install -y ${missing[*]}"
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
