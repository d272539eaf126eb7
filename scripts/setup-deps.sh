#!/usr/bin/env bash
# Installs the Debian packages that one kind of work needs; as root it installs what is
# missing, otherwise it prints the one command to run.
#
# usage: setup-deps.sh KIND
#   run          building and running the game (make run, make install)
#   test         run, plus everything the tests use (make test, make soak)
#   format       clang-format (make format)
#   tidy         run, plus clang-tidy and the headers of the benchmark's X client and of the
#                Wayland test's compositor module, whose sources it checks too (make tidy)
#   package      run, plus the Debian packaging tools (make package)
#   screenshots  run, plus the X session and the screenshot tools (make screenshots)
#   bench        run, plus the X session, the benchmark's X client headers and valgrind
#                (make bench, make profile)
#   pictures     drawing the pictures and the contact sheet (make assets, make contact-sheet)
#   fonts        fetching and merging the embedded comic face again (make fonts)
set -euo pipefail

RUN=(
    cmake ninja-build g++ make qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
    # Qt's Wayland platform plugin: without it a Wayland session needs XWayland to show the game
    qt6-wayland
)
# scripts/xsession.py: a real X server with a window manager, X input, and their driver's X
# library in Debian's python3
XSESSION=(xvfb xauth openbox xdotool x11-utils python3 python3-xlib)
# CPack's package, its shared-library dependencies, and lintian's check of it
PACKAGE=(dpkg-dev file lintian)
TEST=(
    "${RUN[@]}" "${XSESSION[@]}" "${PACKAGE[@]}"
    # formatting, memory checks
    clang-format valgrind
    # end-to-end tests: close requests through the window manager, system call traces
    wmctrl strace
    # screen-reader test: Orca on a private session bus and the accessibility bus, speaking
    # through speech-dispatcher's espeak-ng module; script(1) comes with bsdutils; the Russian
    # locale that Orca speaks its own words in for a Russian player
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core dbus-daemon dbus-bin locales
    # desktop integration: the menu entry and AppStream data
    desktop-file-utils appstream
    # the Wayland end-to-end test: a headless compositor, and the headers of its test module
    weston libweston-10-dev
    # the face the private font configurations of tst_fonts rename
    fonts-dejavu-core
    # tst_palette reads the colour schemes that qt6ct ships
    qt6ct
)
# import(1) photographs the windows; qt6ct gives the dark-palette screenshots their colour scheme.
SCREENSHOTS=("${RUN[@]}" "${XSESSION[@]}" imagemagick qt6ct)
BENCH=("${RUN[@]}" "${XSESSION[@]}" libxcb-damage0-dev valgrind)
PICTURES=(python3 python3-cairo python3-pil fonts-dejavu-core)
FONTS=(python3 python3-fonttools)

case ${1:-} in
run) PACKAGES=("${RUN[@]}") ;;
test) PACKAGES=("${TEST[@]}") ;;
format) PACKAGES=(clang-format) ;;
tidy) PACKAGES=("${RUN[@]}" clang-tidy libxcb-damage0-dev libweston-10-dev) ;;
package) PACKAGES=("${RUN[@]}" "${PACKAGE[@]}") ;;
screenshots) PACKAGES=("${SCREENSHOTS[@]}") ;;
bench) PACKAGES=("${BENCH[@]}") ;;
pictures) PACKAGES=("${PICTURES[@]}") ;;
fonts)
    PACKAGES=("${FONTS[@]}")
    # Node installs from outside Debian bring their own npm and conflict with Debian's package of
    # it, so it is only added where missing.
    command -v npm >/dev/null 2>&1 || PACKAGES+=(npm)
    ;;
*)
    echo "usage: setup-deps.sh run|test|format|tidy|package|screenshots|bench|pictures|fonts" >&2
    exit 2
    ;;
esac

# The Russian locale, generated once where the test set-up asks for it.
russian_locale() {
    [ "$1" = test ] || return 0
    locale -a 2>/dev/null | grep -qix 'ru_RU.utf8' && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing the ru_RU.UTF-8 locale; generate it with:"
        echo "sudo sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen && sudo locale-gen"
        return 1
    fi
    grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || {
        sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' >>/etc/locale.gen
    }
    locale-gen
}

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    russian_locale "$1"
    exit
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages; install them with:"
    echo "sudo apt-get install -y ${missing[*]}"
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
russian_locale "$1"
