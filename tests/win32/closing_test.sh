#!/usr/bin/env bash
# The ways of closing a Windows program that the shared scenarios do not
# take: a click on Zakończ, and the end of the session (WM_QUERYENDSESSION
# and WM_ENDSESSION, as at a log-off). Each ends it with status 0.
# Usage: closing_test.sh PROGRAM KEY END_SESSION EDITION_FACTS
set -euo pipefail
program=$1
key=$2
end_session=$3
export EDITION_FACTS=$4 NAZWIJ_E2E_PLATFORM=wine
source "$(dirname "$0")/../e2e/drive.sh"
require_display
load_facts "$key"
trap '[ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true' EXIT

start_program "$program"
click_at ${CENTRE[ButtonZakoncz]}
expect_exit_status 0
echo "Zakończ: status 0"

start_program "$program"
wine "$end_session" || fail "the end of the session could not be sent"
expect_exit_status 0
echo "end of the session: status 0"
