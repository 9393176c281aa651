#!/usr/bin/env bash
# mmdebstrap's customize hook for scripts/test-fresh's first root: clones the
# project's committed HEAD into the pristine root and runs the README's test
# command there, as root and with no display; then makes the package and
# records what each program's window shows, for the second root to compare.
# Argument: the root. Environment: FRESH_REPO, FRESH_WORK, FRESH_CLOCK.
set -euo pipefail
export FRESH_ROOT=$1
source "$FRESH_REPO/scripts/lib/fresh.sh"
logs=$FRESH_WORK/logs
stage_line "root 1: pristine root made" ok

clone=$FRESH_ROOT/root/nazwij
run_stage "root 1: git clone of $(git -C "$FRESH_REPO" rev-parse --short HEAD)" "$logs/1-clone.log" \
    git clone --no-hardlinks "$FRESH_REPO" "$clone"
run_stage "root 1: scripts/test" "$logs/1-test.log" in_root bash -c 'cd /root/nazwij && scripts/test'
# The README's other command: it must build and start owady, and a window show.
run_stage "root 1: scripts/run shows owady" "$logs/1-run.log" in_root bash -c '
    set -e
    cd /root/nazwij
    source scripts/lib/display.sh
    start_private_display
    scripts/run &
    pid=$!
    window=
    for tries in $(seq 1 600); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
        [ -z "$window" ] || break
        kill -0 "$pid" 2>/dev/null || { echo "scripts/run ended before a window showed"; exit 1; }
        sleep 0.1
    done
    [ -n "$window" ] || { echo "scripts/run showed no window in a minute"; kill "$pid"; exit 1; }
    echo "scripts/run showed the window \"$(xdotool getwindowname "$window")\""
    xdotool windowfocus --sync "$window" key Escape
    wait "$pid"'
run_stage "root 1: scripts/package" "$logs/1-package.log" in_root bash -c 'cd /root/nazwij && scripts/package'
run_stage "root 1: the programs' windows recorded" "$logs/1-record.log" in_root bash -c '
    set -e
    cd /root/nazwij
    source scripts/lib/display.sh
    start_private_display
    scripts/lib/programs-check.sh record build/bin "$(find build -name edition_facts -type f -perm -u+x | head -n 1)" /root/proof'

# What the second root gets: the package, what was recorded, and the
# committed scripts that drive the programs.
proof=$FRESH_WORK/proof
mkdir -p "$proof"
cp -a "$FRESH_ROOT/root/proof/." "$proof/"
cp "$clone"/build-release/nazwij_*.deb "$clone/scripts/lib/display.sh" "$clone/scripts/lib/programs-check.sh" \
    "$clone/tests/e2e/drive.sh" "$proof/"
