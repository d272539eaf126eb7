# Sourced by the benchmark scripts. Sets up a work folder ($work, removed at exit with the
# server) and an X server of the benchmark's own on the first free display from :40 to :49
# ($display), with no window manager: nothing else draws, so every window mapped and every
# damage is the program's. bench_env runs a command in the small environment every program
# benchmarked sees: no session bus to look for, and a runtime directory of its own.
work=$(mktemp -d)
xvfb_pid=
bench_cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap bench_cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
start_xvfb 40 49 "$work/xvfb.log" -screen 0 1280x1024x24 -noreset || true
display=$xvfb_display
[ -n "$display" ] || { echo "$(basename "$0"): no free X display from :40 to :49" >&2; exit 1; }
mkdir -m 700 "$work/runtime"

bench_env() {
    env -i PATH="$PATH" HOME="${HOME:-$work}" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR="$work/runtime" "$@"
}
