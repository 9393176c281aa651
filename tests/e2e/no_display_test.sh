#!/usr/bin/env bash
# A program that cannot reach its display ends with status 1 and shows
# nothing. Usage: no_display_test.sh PROGRAM
set -uo pipefail
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" >/dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: status $status without a display, expected 1"; exit 1; }
echo "no display: status 1"
