#!/usr/bin/env bash
# mmdebstrap's customize hook for scripts/test-fresh's second root: installs
# only the package with apt (no build packages), then the test drivers, and
# runs each program there under Xvfb.
# Argument: the root. Environment: FRESH_REPO, FRESH_WORK, FRESH_CLOCK.
set -euo pipefail
export FRESH_ROOT=$1
source "$FRESH_REPO/scripts/lib/fresh.sh"
logs=$FRESH_WORK/logs
stage_line "root 2: pristine root made" ok

mkdir -p "$FRESH_ROOT/root/proof"
cp -a "$FRESH_WORK/proof/." "$FRESH_ROOT/root/proof/"
package=$(cd "$FRESH_WORK/proof" && ls nazwij_*.deb)
run_stage "root 2: apt-get install ./$package" "$logs/2-install.log" \
    in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "/root/proof/$package"
# Before anything else comes in: every library of every program is there,
# and the package brought no build package with it.
run_stage "root 2: the programs' libraries found" "$logs/2-libraries.log" in_root bash -c '
    status=0
    while read -r key; do
        ldd "/usr/bin/$key" | grep "not found" && { echo "$key lacks a library"; status=1; }
    done </root/proof/keys
    build=$(dpkg-query -W -f "\${Package}\n" | grep -E -- "-dev\$|^(build-essential|cmake|gcc|g\+\+|clang|ninja-build|make)\$") &&
        { echo "build packages came with the package: $build"; status=1; }
    exit $status'
run_stage "root 2: test drivers installed" "$logs/2-drivers.log" \
    in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    xvfb xauth xdotool x11-utils imagemagick
run_stage "root 2: each program shown and ended" "$logs/2-programs.log" in_root bash -c '
    set -e
    source /root/proof/display.sh
    start_private_display
    /root/proof/programs-check.sh verify /usr/bin /root/proof'
