# Sourced by the scripts that need a private X server.
#
# start_xvfb FIRST LAST LOG [XVFB_ARGUMENT...]: starts Xvfb on the first free display from
# FIRST to LAST and sets xvfb_pid and xvfb_display, or returns 1 when none is free.
start_xvfb() {
    local first=$1 last=$2 log=$3 number tick
    shift 3
    xvfb_pid=
    xvfb_display=
    for number in $(seq "$first" "$last"); do
        [ -e "/tmp/.X$number-lock" ] && continue
        Xvfb ":$number" -nolisten tcp "$@" >"$log" 2>&1 &
        xvfb_pid=$!
        for tick in $(seq 1 50); do
            # Ready once a client can connect, and ours: when two servers race for a display,
            # the loser's clients would reach the winner's; the lock file names the winner.
            if xdpyinfo -display ":$number" >/dev/null 2>&1 &&
                [ "$(tr -d ' \n' <"/tmp/.X$number-lock" 2>/dev/null)" = "$xvfb_pid" ]; then
                xvfb_display=":$number"
                return 0
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    return 1
}
