#!/usr/bin/env bash
# A Windows program at 120, 144 and 192 pixels per inch (125, 150 and 200 %
# display scaling), set in the Wine prefix: its client area's place and size
# are the layout's scaled, less Wine's frame at that resolution, and every
# field, button and circle lies exactly at its scaled place. Then, at each
# resolution, the screens of the shared "screens" scenario beside the Linux
# program's at the same scale (Qt's QT_SCALE_FACTOR): each of the window's
# own texts as screen_check texts compares them.
# Usage: dpi_test.sh PROGRAM LINUX_PROGRAM KEY HOST_BIN
# (NAZWIJ_E2E_PLATFORM=wine and WINEPREFIX in the environment); the prefix
# is set back to 96 at the end.
set -euo pipefail
program=$1
linux_program=$2
KEY=$3
host_bin=$4
export EDITION_FACTS=$host_bin/edition_facts
SEND_DELETE_WINDOW=$host_bin/send_delete_window
e2e=$(dirname "$0")/../e2e
source "$e2e/drive.sh"
source "$e2e/scenarios.sh"
source "$(dirname "$0")/../../scripts/lib/wine.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true; set_wine_dpi 96' EXIT
require_display
load_facts "$KEY"
status=0
for dpi in 120 144 192; do
    set_wine_dpi "$dpi"
    NAZWIJ_E2E_DPI=$dpi platform_parameters
    start_program "$program"
    check_window_place
    # The first paint may come a little after the window maps.
    for tries in $(seq 1 40); do
        sleep 0.1
        screenshot "$work/$dpi.png"
        "$host_bin/screen_check" places "$KEY" "$dpi" "$work/$dpi.png" >"$work/$dpi.txt" && break
    done
    cat "$work/$dpi.txt"
    "$host_bin/screen_check" places "$KEY" "$dpi" "$work/$dpi.png" >/dev/null || fail "places at $dpi per inch"
    xdotool windowfocus --sync "$WINDOW" key Escape
    expect_exit_status 0
    echo "$KEY at $dpi pixels per inch: place, size and controls are right"

    mkdir -p "$work/$dpi/windows" "$work/$dpi/linux"
    run_scenario screens "$program" "$work/$dpi/windows"
    NAZWIJ_E2E_PLATFORM=linux NAZWIJ_E2E_DPI=$dpi platform_parameters
    run_scenario screens "$linux_program" "$work/$dpi/linux"
    for state in start mistakes perfect; do
        echo "== $KEY $state at $dpi per inch"
        "$host_bin/screen_check" texts "$KEY" "$state" "$dpi" "$work/$dpi/linux/$state.png" \
            "$work/$dpi/windows/$state.png" || status=1
    done
done
exit $status
