#!/usr/bin/env bash
# Runs scenarios of the shared table (scenarios.sh) against one program on a
# real X server, on the platform NAZWIJ_E2E_PLATFORM names (linux unless
# given; wine needs WINEPREFIX).
# Usage: scenario_test.sh PROGRAM KEY EDITION_FACTS SEND_DELETE_WINDOW [SCENARIO...]
# With no SCENARIO, every scenario of the table but keyboard_only, which one
# edition is enough for.
set -euo pipefail
program=$1
KEY=$2
export EDITION_FACTS=$3
SEND_DELETE_WINDOW=$4
shift 4
source "$(dirname "$0")/drive.sh"
source "$(dirname "$0")/scenarios.sh"
require_display
load_facts "$KEY"
trap '[ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true' EXIT
scenarios=("$@")
[ ${#scenarios[@]} -gt 0 ] || scenarios=(window_and_answers focus_after_next)
for scenario in "${scenarios[@]}"; do
    run_scenario "$scenario" "$program"
done
