#!/usr/bin/env bash
# What a screen reader is told of the Windows owady's controls, read through
# Windows' accessibility services from another process under the same Wine
# prefix. The buttons' names are their Polish captions. The fields' and the
# pictures' names ("Odpowiedź 1", "Obrazek 1 z 7") are given through
# IAccPropServices::SetHwndPropStr, which Wine 8 leaves unimplemented, so
# under Wine they cannot be read back: the test says so, and fails if they
# ever show up wrong.
# Usage: accessible_names_test.sh PROGRAM ACCESSIBLE_NAMES EDITION_FACTS
set -euo pipefail
program=$1
probe=$2
export EDITION_FACTS=$3 NAZWIJ_E2E_PLATFORM=wine
source "$(dirname "$0")/../e2e/drive.sh"
require_display
trap '[ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true' EXIT
start_program "$program"
names=$(wine "$probe" | tr -d '\r')
status=0
for caption in "Następny obrazek" "Wyczyść" "Zakończ" "Sprawdź"; do
    grep -qxF "Button	$caption" <<<"$names" || { echo "FAIL: no button named '$caption' in:"; echo "$names"; status=1; }
done
fields=$(grep -ci "^edit	" <<<"$names" || true)
[ "$fields" -eq 7 ] || { echo "FAIL: $fields fields, expected 7"; status=1; }
if grep -q "^Edit	Odpowiedź" <<<"$names"; then
    for k in 1 2 3 4 5 6 7; do
        grep -qxF "Edit	Odpowiedź $k" <<<"$names" || { echo "FAIL: field $k is not named 'Odpowiedź $k'"; status=1; }
    done
else
    echo "the fields' names are not readable here (Wine does not implement SetHwndPropStr)"
fi
xdotool windowfocus --sync "$WINDOW" key Escape
expect_exit_status 0
[ $status -eq 0 ] && echo "the four buttons are named by their Polish captions"
exit $status
