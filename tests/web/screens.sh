#!/usr/bin/env bash
# The screens of the scenario table's `screens` run for every edition on
# the web page at scale 1, beside the Linux programs' (scripts/compare-
# screenshots take REFERENCE): screen_check compares each pair (control
# rectangles exact, circles and fields alike, pictures within a mean of 3
# of 255), and each text's rectangle is held to a mean difference of 3 of
# 255 per channel, the worst channel printed for each.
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
# The largest mean difference of a text, of 255, in any channel.
text_tolerance=3
status=0
mapfile -t keys < <("$EDITION_FACTS" --keys)
for KEY in "${keys[@]}"; do
    load_facts "$KEY"
    mkdir -p "$out/$KEY"
    run_scenario screens "$site" "$out/$KEY"
    for state in start mistakes perfect; do
        report=$(SCREEN_CHECK_TEXT_TOLERANCE=$text_tolerance "$host/bin/screen_check" compare "$KEY" "$state" "$reference/$KEY-$state.png" "$out/$KEY/$state.png") ||
            { echo "$report" | grep FAIL; echo "FAIL: $KEY $state"; status=1; }
        picture=$(sed -n 's/^picture: mean difference \([^ ]*\) .*/\1/p' <<<"$report")
        echo "$KEY $state: picture $picture"
        # Each text's mean differences, per channel, as screen_check measures them.
        texts=0
        while read -r name red green blue; do
            texts=$((texts + 1))
            worst=$(printf '%s\n' "$red" "$green" "$blue" | sort -g | tail -n 1)
            if awk -v w="$worst" -v c="$text_tolerance" 'BEGIN { exit !(w > c) }'; then
                echo "FAIL: $KEY $state: $name differs by a mean of $worst of 255, above $text_tolerance"
                status=1
            else
                echo "$KEY $state: $name $worst of 255"
            fi
        done < <(sed -n 's/^\([A-Za-z0-9]*\) ".*": mean difference \([0-9.]*\),\([0-9.]*\),\([0-9.]*\) of 255.*/\1 \2 \3 \4/p' <<<"$report")
        [ "$texts" -gt 0 ] || { echo "FAIL: $KEY $state: no text measured"; status=1; }
    done
done
exit $status
