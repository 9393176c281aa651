#!/usr/bin/env bash
# The other ways a program is closed on a real X server: the close box (a
# WM_DELETE_WINDOW message, as a window manager sends it) and the signals of
# a session or a terminal ending. Each ends the program with status 0.
# Usage: closing_test.sh PROGRAM SEND_DELETE_WINDOW
set -euo pipefail
program=$1
send_delete_window=$2
source "$(dirname "$0")/drive.sh"
require_display
trap '[ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true' EXIT

start_program "$program"
"$send_delete_window" "$WINDOW"
expect_exit_status 0
echo "close box: status 0"

for signal in TERM INT HUP; do
    start_program "$program"
    kill "-$signal" "$PROGRAM_PID"
    expect_exit_status 0
    echo "SIG$signal: status 0"
done
