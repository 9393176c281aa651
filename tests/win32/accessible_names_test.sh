#!/usr/bin/env bash
# What a screen reader is told of the Windows owady's controls, read through
# Windows' accessibility services from another process under the same Wine
# prefix: the buttons are to be named by their Polish captions and the
# fields "Odpowiedź 1" .. "Odpowiedź 7". The names are given through
# IAccPropServices::SetHwndPropStr, and Wine 8 implements neither that nor
# the names of its own buttons' accessible objects: where no control has a
# name to read, the test says so and is reported as skipped (status 77). A
# name that can be read and is wrong fails it. The texts and pictures the
# window draws itself are the client area's own elements: each text a
# static text named by its text, each picture a graphic named by its place
# among the seven, hidden while it does not show (Wine 8 cannot hand the
# client's object to another process, so there they go unchecked too).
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
xdotool windowfocus --sync "$WINDOW" key Escape
expect_exit_status 0

[ "$(grep -ci "^edit	" <<<"$names" || true)" -eq 7 ] || { echo "FAIL: not seven fields in:"; echo "$names"; exit 1; }
[ "$(grep -ci "^button	" <<<"$names" || true)" -eq 4 ] || { echo "FAIL: not four buttons in:"; echo "$names"; exit 1; }
load_facts owady
drawn=("shown	Program: zespół Nazwij" "shown	Pomysł: szkolne zgadywanki" "hidden	Doskonale !!!")
if [ "$GLOSSARY" = 1 ]; then
    drawn+=("shown	Słowniczek")
    for k in 1 2 3 4 5 6 7; do drawn+=("shown	${ANSWERS[k]}"); done
fi
# 41: ROLE_SYSTEM_STATICTEXT, 40: ROLE_SYSTEM_GRAPHIC
drawn=("${drawn[@]/#/41	}" "40	shown	Obrazek 1 z 7")
for k in 2 3 4 5 6 7; do drawn+=("40	hidden	Obrazek $k z 7"); done
if grep -q "^drawn	" <<<"$names"; then
    for element in "${drawn[@]}"; do
        grep -qxF "drawn	$element" <<<"$names" || { echo "FAIL: no element '$element' in:"; echo "$names"; exit 1; }
    done
    echo "the window's texts and pictures are elements of its client, with their names and roles"
else
    # Wine 8's LresultFromObject passes no object to another process.
    echo "the client's own object cannot be read here: its texts are not checked"
fi
if ! grep -viq "	(none)$" <<<"$names"; then
    echo "SKIP: no control's accessible name can be read here (this Wine gives none); the names are set, not shown"
    exit 77
fi
status=0
for caption in "Następny obrazek" "Wyczyść" "Zakończ" "Sprawdź"; do
    grep -qixF "Button	$caption" <<<"$names" || { echo "FAIL: no button named '$caption'"; status=1; }
done
for k in 1 2 3 4 5 6 7; do
    grep -qixF "Edit	Odpowiedź $k" <<<"$names" || { echo "FAIL: no field named 'Odpowiedź $k'"; status=1; }
done
[ $status -eq 0 ] || echo "$names"
[ $status -eq 0 ] && echo "the buttons and fields carry their Polish names"
exit $status
