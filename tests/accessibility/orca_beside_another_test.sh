#!/usr/bin/env bash
# The Orca test beside another screen reader of the same user, as when a
# developer who uses Orca runs the suite, or another session on the machine
# runs its own Orca test. The other one is a decoy: a process named orca,
# which Orca's own look for another Orca (pgrep -u USER -x orca) finds. The
# Orca test must pass, or be skipped and say why, and the decoy must be left
# running: not ended, not stopped, sent no signal.
# Usage: orca_beside_another_test.sh PROGRAM KEY EDITION_FACTS
set -euo pipefail
here=$(dirname "$0")
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
decoy_pid=
cleanup() {
    [ -z "$decoy_pid" ] || kill -KILL "$decoy_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A copy of bash named orca, so its process is named orca. It writes down
# each signal it can catch; a signal it cannot catch ends or stops it.
cp "$(command -v bash)" "$work/orca"
: >"$work/signals"
"$work/orca" -c '
    for signal in HUP USR1 USR2 TERM CONT PIPE ALRM; do trap "echo $signal >>\"$1\"" "$signal"; done
    : >"$2"
    while :; do sleep 0.2 & wait $!; done' decoy "$work/signals" "$work/ready" </dev/null >/dev/null 2>&1 &
decoy_pid=$!
disown "$decoy_pid"
for tries in $(seq 1 100); do
    [ -e "$work/ready" ] && break
    sleep 0.05
done
[ -e "$work/ready" ] || fail "the decoy did not start"
grep -qx "$decoy_pid" <<<"$(pgrep -u "$(id -u)" -x orca)" || fail "Orca's look for another Orca does not find the decoy"

# The decoy's state letter (R, S: running or sleeping; T: stopped; Z: ended).
decoy_state() {
    sed 's/^.*) \([A-Za-z]\).*$/\1/' "/proc/$decoy_pid/stat" 2>/dev/null || echo gone
}

status=0
"$here/orca_test.sh" "$@" || status=$?

state=$(decoy_state)
[[ $state == [RS] ]] || fail "the decoy named orca was not left running: its state is $state"
[ ! -s "$work/signals" ] || fail "the decoy named orca was sent these signals: $(tr '\n' ' ' <"$work/signals")"
case $status in
    0) echo "the Orca test passed beside another process named orca, and left it running with no signal sent" ;;
    77)
        echo "the Orca test was skipped (its reason above), and left the other process named orca running"
        exit 77
        ;;
    *) fail "the Orca test failed beside another process named orca (status $status)" ;;
esac
