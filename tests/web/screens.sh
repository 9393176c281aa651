#!/usr/bin/env bash
# The screens of the scenario table's `screens` run for every edition on
# the web page at scale 1, beside the Linux programs' (scripts/compare-
# screenshots take REFERENCE): screen_check compares each pair (control
# rectangles exact, circles and fields alike, pictures within a mean of 3
# of 255). The texts' largest mean difference is printed beside the aim
# of 3 of 255, which Chromium's rasterizing of the letters does not yet
# meet (up to 14 of 255 for the congratulation); it fails nothing yet.
# Usage: screens.sh SITE_URL HOST_BUILD REFERENCE_DIR OUT_DIR
set -euo pipefail
site=$1
host=$2
reference=$3
out=$4
export EDITION_FACTS=$host/bin/edition_facts NAZWIJ_E2E_PLATFORM=web
source "$(dirname "$0")/../e2e/drive.sh"
source "$(dirname "$0")/../e2e/scenarios.sh"
require_display
status=0
mapfile -t keys < <("$EDITION_FACTS" --keys)
for KEY in "${keys[@]}"; do
    load_facts "$KEY"
    mkdir -p "$out/$KEY"
    run_scenario screens "$site" "$out/$KEY"
    for state in start mistakes perfect; do
        report=$("$host/bin/screen_check" compare "$KEY" "$state" "$reference/$KEY-$state.png" "$out/$KEY/$state.png") ||
            { echo "$report" | grep FAIL; echo "FAIL: $KEY $state"; status=1; }
        # The texts' mean differences, per channel, as screen_check measures them.
        worst=$(sed -n 's/.*mean difference \([0-9.]*\),\([0-9.]*\),\([0-9.]*\)$/\1\n\2\n\3/p' <<<"$report" | sort -g | tail -n 1)
        picture=$(sed -n 's/^picture: mean difference \([^ ]*\) .*/\1/p' <<<"$report")
        echo "$KEY $state: texts at most ${worst:-0} of 255, picture $picture"
        if awk -v w="${worst:-0}" 'BEGIN { exit !(w > 3) }'; then
            echo "$KEY $state: the texts differ by more than the aim of 3 of 255"
        fi
    done
done
exit $status
