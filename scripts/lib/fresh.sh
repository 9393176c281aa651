# Sourced by scripts/test-fresh and by the hooks it gives mmdebstrap: one line
# per stage with its time on descriptor 3 (test-fresh's terminal), each
# stage's output with a clock time a line in its own log.
# FRESH_CLOCK names a file that holds when the current stage began.

fresh_now() {
    echo "${EPOCHREALTIME/./}"
}

# Ends the current stage: prints its name, its result and its seconds, and
# starts the clock of the next one.
stage_line() {
    local name=$1 result=$2 began now tenths
    began=$(cat "$FRESH_CLOCK")
    now=$(fresh_now)
    tenths=$(((now - began) / 100000))
    printf '%-50s %-6s %6d.%d s\n' "$name" "$result" $((tenths / 10)) $((tenths % 10)) >&3
    echo "$now" >"$FRESH_CLOCK"
}

stamp_lines() {
    local line
    while IFS= read -r line; do
        printf '%(%H:%M:%S)T %s\n' -1 "$line"
    done
}

# Runs one stage: run_stage NAME LOG COMMAND...
run_stage() {
    local name=$1 log=$2 status=0
    shift 2
    { "$@" 2>&1 </dev/null 3>&- | stamp_lines >>"$log"; } || status=$?
    if [ "$status" -eq 0 ]; then
        stage_line "$name" ok
    else
        stage_line "$name" FAILED
        echo "    status $status; the log: $log" >&3
        tail -n 25 "$log" | sed 's/^/    | /' >&3
    fi
    return "$status"
}

# Runs a command inside the root, as root, with the environment of a fresh
# login and no display.
in_root() {
    chroot "$FRESH_ROOT" /usr/bin/env -i HOME=/root USER=root LOGNAME=root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
