#!/usr/bin/env bash
# One program end to end on a real X server: its window's title, place and
# size; the seven answers typed with their Polish letters; a perfect check;
# Esc ends it with status 0.
# Usage: program_test.sh PROGRAM KEY EDITION_FACTS
set -euo pipefail
program=$1
key=$2
export EDITION_FACTS=$3
source "$(dirname "$0")/drive.sh"
require_display
load_facts "$key"
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true' EXIT

start_program "$program"
check_window_place
screenshot "$work/start.png"
[ "$(circle_colours "$work/start.png")" = "255,255,255 255,255,255 255,255,255 255,255,255 255,255,255 255,255,255 255,255,255" ] ||
    fail "the circles do not start white"
[ "$(red_pixels_in "$work/start.png" $(instruction_start))" -gt 0 ] || fail "the instruction is not shown at start"
answer_all_and_check
expect_perfect_screen "$work/perfect.png"
xdotool windowfocus --sync "$WINDOW" key Escape
expect_exit_status 0
echo "$key: window, answers, perfect check and Esc are right"
