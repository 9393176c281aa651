#!/usr/bin/env bash
# Two roots on one machine, each with its own /tmp (as scripts/test-fresh's
# roots have), start a private display each: they must get two servers, and a
# client in the second root must not reach the first root's server. The
# roots share the machine's abstract sockets, where a display's name lives.
# Needs root for the mount namespaces (exit 77: skipped).
# Usage: private_display_test.sh DISPLAY_SH
set -euo pipefail
display_code=$(cat "$1")
[ "$(id -u)" -eq 0 ] || { echo "needs root to give each root its own /tmp"; exit 77; }
# unshare makes the new namespace's mounts private, which needs / to be a
# mount point. In a chroot, as in scripts/test-fresh's roots, it is not; there
# the mounts are private already when none is marked shared.
propagation=private
if ! unshare --mount --propagation private true 2>/dev/null; then
    if grep -q ' shared:' /proc/self/mountinfo; then
        echo "cannot make a mount namespace whose mounts stay in it"
        exit 77
    fi
    propagation=unchanged
fi
work=$(mktemp -d)
first=
trap '[ -z "$first" ] || kill "$first" 2>/dev/null; rm -rf "$work"' EXIT

# Runs a command in a root of its own: a private /tmp and a private display.
# Its /tmp hides this one, so the helper comes in as text and the files it
# talks through are opened here, outside.
in_own_root() {
    unshare --mount --propagation "$propagation" bash -c \
        'mount -t tmpfs none /tmp && eval "$1" && start_private_display && eval "$2"' _ "$display_code" "$1"
}

mkfifo "$work/release"
# The first root marks its server's root window and keeps it up until released.
in_own_root 'xprop -root -f NAZWIJ_PROBE 8s -set NAZWIJ_PROBE first-root; echo "$DISPLAY"; read -r _' \
    <"$work/release" >"$work/first" &
first=$!
exec 5>"$work/release"
for tries in $(seq 1 200); do
    [ -s "$work/first" ] && break
    kill -0 "$first" 2>/dev/null || { echo "FAIL: the first root's display did not start"; exit 1; }
    sleep 0.05
done
[ -s "$work/first" ] || { echo "FAIL: the first root's display did not start"; exit 1; }
in_own_root 'echo "$DISPLAY"; xprop -root NAZWIJ_PROBE 2>&1 || true' >"$work/second" ||
    { echo "FAIL: the second root's display did not start"; exit 1; }
echo >&5
wait "$first"
first=

first_display=$(cat "$work/first")
second_display=$(head -n 1 "$work/second")
status=0
[ "$first_display" != "$second_display" ] || { echo "FAIL: both roots got display $first_display"; status=1; }
if grep -q first-root "$work/second"; then
    echo "FAIL: the second root's client reached the first root's server: $(tail -n 1 "$work/second")"
    status=1
fi
[ "$status" -eq 0 ] && echo "two roots: displays $first_display and $second_display, each its own server"
exit "$status"
