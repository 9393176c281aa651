#!/usr/bin/env bash
# Runs tree_test.py on its own session bus, where the accessibility bus is
# started by D-Bus activation, with Qt's AT-SPI bridge switched on for the
# program under test only.
# Usage: tree_test.sh PROGRAM KEY EDITION_FACTS
set -euo pipefail
[ -n "${DISPLAY:-}" ] || { echo "FAIL: DISPLAY is not set: this test needs an X server" >&2; exit 1; }
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
# Debian's interpreter: the bindings live in its dist-packages.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/tree_test.py" "$@"
