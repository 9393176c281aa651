#!/usr/bin/env bash
# Builds the Debian package, installs it with dpkg, starts one installed
# program on the X server in DISPLAY, ends it with Esc and expects status 0.
# The package is removed again afterwards. Needs root (exit 77: skipped).
set -euo pipefail
build_dir=$(cd "$1" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "needs root to run dpkg -i"; exit 77; }
# The test installs and removes the package: a copy the machine already has
# is somebody's, and stays untouched.
if dpkg-query -W -f='${Status}' nazwij 2>/dev/null | grep -q "install ok installed"; then
    echo "nazwij is already installed on this machine; not replacing it"
    exit 77
fi

work=$(mktemp -d)
pid=
cleanup() {
    # The program must not outlive the test: it would take the keys of the
    # tests that come after it on the same display.
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    dpkg -r nazwij >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
(cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" >cpack.log 2>&1) || { cat "$work/cpack.log"; exit 1; }
package=$(ls "$work"/nazwij_*.deb)
dpkg-deb --field "$package" Depends | grep -q 'libqt6widgets6' || { echo "Depends lacks Qt:"; dpkg-deb --field "$package" Depends; exit 1; }
dpkg -i "$package" >/dev/null

[ -x /usr/bin/owady ] || { echo "/usr/bin/owady not installed"; exit 1; }
export XDG_RUNTIME_DIR=$work
source "$(dirname "$0")/../e2e/drive.sh"
require_display
QT_QPA_PLATFORM=xcb start_program /usr/bin/owady
pid=$PROGRAM_PID
[ "$(xdotool getwindowname "$WINDOW")" = "Owady" ] || fail "the installed owady's window is not titled Owady"
xdotool windowfocus --sync "$WINDOW" key Escape
expect_exit_status 0
pid=
echo "package $(basename "$package") installs; /usr/bin/owady starts and ends with Esc (status 0)"
