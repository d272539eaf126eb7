# Sourced by the benchmark scripts, which `make bench` and `make profile` run in a private X
# session with no window manager (scripts/xsession.py --no-wm): nothing else draws, so every
# window mapped and every damage is the program's. Sets up a work folder ($work, removed at
# exit); bench_env runs a command in the small environment every program benchmarked sees: no
# session bus to look for, and the session's own runtime folder.
[ -n "${DISPLAY:-}" ] || { echo "$(basename "$0"): run it through scripts/xsession.py --no-wm" >&2; exit 1; }
display=$DISPLAY
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bench_env() {
    env -i PATH="$PATH" HOME="$HOME" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" "$@"
}
