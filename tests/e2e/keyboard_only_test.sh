#!/usr/bin/env bash
# One whole round with the keyboard alone, on a real X server: the answers
# typed into each field, Tab to the next-picture button, Space, Shift+Tab
# back to the newly opened field; four Tabs to the check button and Space;
# then Esc. The pointer is never moved or clicked.
# Usage: keyboard_only_test.sh PROGRAM KEY EDITION_FACTS
set -euo pipefail
program=$1
key=$2
export EDITION_FACTS=$3
source "$(dirname "$0")/drive.sh"
require_display
load_facts "$key"
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true' EXIT

# Keys go to the program's window, focused first as type_text does.
press_keys() {
    xdotool windowfocus --sync "$WINDOW"
    xdotool key --delay 15 "$@"
}

start_program "$program"
# The first field has the focus from the start.
type_text "${ANSWERS[1]}"
for k in 2 3 4 5 6 7; do
    press_keys Tab space shift+Tab
    type_text "${ANSWERS[$k]}"
done
# From the last field: the next-picture, clear and close buttons, then check.
press_keys Tab Tab Tab Tab space
expect_perfect_screen "$work/perfect.png"
press_keys Escape
expect_exit_status 0
echo "$key: a perfect round and Esc with the keyboard alone"
