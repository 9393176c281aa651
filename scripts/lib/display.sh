# Sourced by scripts that need an X server. start_private_display [WxH] starts
# Xvfb on a free display number with a screen of that size (1280x1024 unless
# given), exports DISPLAY and stops the server on exit.
#
# Xvfb chooses the number itself (-displayfd): it takes the first one whose
# sockets it can bind. A lock file in /tmp only shows the servers that share
# this /tmp, while the abstract socket of a display is shared by every root on
# the machine's network; a number picked by lock files alone could reach
# another root's server, whose window properties (the accessibility bus
# address) and keyboard then belong to somebody else.

start_private_display() {
    local number_file tries number=
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
    for tries in $(seq 1 200); do
        number=$(cat "$number_file")
        [ -n "$number" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$number_file"
    if [ -z "$number" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":${number}"
    for tries in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "Xvfb did not answer on $DISPLAY" >&2
    return 1
}
