#!/usr/bin/env bash
# One Windows program's screens beside the Linux program's, in the three
# states of the shared "screens" scenario (at start, after a check with a
# mistake, after a perfect check): screen_check compares each pair.
# Usage: screens_test.sh WINDOWS_PROGRAM LINUX_PROGRAM KEY HOST_BIN
# (NAZWIJ_E2E_PLATFORM=wine and WINEPREFIX in the environment)
set -euo pipefail
windows_program=$1
linux_program=$2
KEY=$3
host_bin=$4
export EDITION_FACTS=$host_bin/edition_facts
SEND_DELETE_WINDOW=$host_bin/send_delete_window
e2e=$(dirname "$0")/../e2e
source "$e2e/drive.sh"
source "$e2e/scenarios.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true' EXIT
mkdir "$work/linux" "$work/windows"
require_display
load_facts "$KEY"
run_scenario screens "$windows_program" "$work/windows"
# The Linux program on the same server, driven by the same scenario.
NAZWIJ_E2E_PLATFORM=linux platform_parameters
run_scenario screens "$linux_program" "$work/linux"
status=0
for state in start mistakes perfect; do
    echo "== $KEY $state"
    "$host_bin/screen_check" compare "$KEY" "$state" "$work/linux/$state.png" "$work/windows/$state.png" || status=1
done
exit $status
