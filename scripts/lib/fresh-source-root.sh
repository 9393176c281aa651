#!/usr/bin/env bash
# mmdebstrap's customize hook for scripts/test-fresh's first root: clones the
# project's committed HEAD into the pristine root; runs the README's run
# command there, which must show owady and install none of the packages that
# only the tests need; then the README's test command, as root and with no
# display; then makes the package and records what each program's window
# shows, for the second root to compare.
# Argument: the root. Environment: FRESH_REPO, FRESH_WORK, FRESH_CLOCK.
set -euo pipefail
export FRESH_ROOT=$1
source "$FRESH_REPO/scripts/lib/fresh.sh"
logs=$FRESH_WORK/logs
stage_line "root 1: pristine root made" ok

# This machine's own certificate authorities, where its network adds some
# (one that inspects TLS has one of its own): the root reaches the npm
# registry through the same network, as it reaches the Debian mirrors
# through this machine's apt sources.
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
    mkdir -p "$FRESH_ROOT/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$FRESH_ROOT/usr/local/share/ca-certificates/"
    run_stage "root 1: this machine's certificate authorities" "$logs/1-certificates.log" in_root update-ca-certificates
fi

clone=$FRESH_ROOT/root/nazwij
run_stage "root 1: git clone of $(git -C "$FRESH_REPO" rev-parse --short HEAD)" "$logs/1-clone.log" \
    git clone --no-hardlinks "$FRESH_REPO" "$clone"
# What the run set and all the sets pull into this root, as apt counts it.
# What the root has and the run set pulls in is kept: a package of the test
# set that the run set needs too (dpkg-dev comes with build-essential) is
# not one that only the tests need.
run_stage "root 1: apt-get install -s of the sets counted" "$logs/1-count.log" in_root bash -c '
    set -e
    cd /root/nazwij
    apt-get install -s --no-install-recommends $(scripts/setup --list run) >/tmp/run-set.sim
    apt-get install -s --no-install-recommends $(for set in run test windows; do scripts/setup --list $set; done) \
        >/tmp/all-sets.sim
    echo "the run set pulls in $(grep -c "^Inst " /tmp/run-set.sim) packages," \
         "all the sets $(grep -c "^Inst " /tmp/all-sets.sim)"
    { sed -n "s/^Inst \([^ ]*\) .*/\1/p" /tmp/run-set.sim; dpkg-query -W -f "\${db:Status-Abbrev}\${Package}\n" | sed -n "s/^ii *//p"; } |
        sort -u >/tmp/run-set.closure
    echo "packages of the test set that the root has or the run set pulls in:" \
         $(scripts/setup --list test | sort -u | comm -12 - /tmp/run-set.closure)'
# The README's run command first: it must build and start owady, a window
# must show, and it must install no package that only the tests need. The
# tools that watch it are of the test set, and come in before it starts.
watchers="xvfb x11-utils xdotool"
run_stage "root 1: tools to watch scripts/run installed" "$logs/1-watchers.log" \
    in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $watchers
run_stage "root 1: scripts/run shows owady, no test package" "$logs/1-run.log" in_root bash -c '
    set -e
    cd /root/nazwij
    installed() { dpkg-query -W -f "\${db:Status-Abbrev}\${Package}\n" | sed -n "s/^ii *//p" | sort; }
    installed >/tmp/before-run
    source scripts/lib/display.sh
    start_private_display
    scripts/run &
    pid=$!
    window=
    # scripts/run installs and builds before the window shows.
    for tries in $(seq 1 12000); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
        [ -z "$window" ] || break
        kill -0 "$pid" 2>/dev/null || { echo "scripts/run ended before a window showed"; exit 1; }
        sleep 0.1
    done
    [ -n "$window" ] || { echo "scripts/run showed no window in twenty minutes"; kill "$pid"; exit 1; }
    title=$(xdotool getwindowname "$window")
    echo "scripts/run showed the window \"$title\""
    xdotool windowfocus --sync "$window" key Escape
    wait "$pid"
    [ "$title" = Owady ] || { echo "the window is not Owady"; exit 1; }
    installed >/tmp/after-run
    echo "scripts/run installed $(comm -13 /tmp/before-run /tmp/after-run | wc -l) packages"
    # The watchers and what they pulled in (xvfb brings x11-xkb-utils) were
    # there before scripts/run started.
    scripts/setup --list test | sort -u | comm -23 - /tmp/run-set.closure | comm -23 - /tmp/before-run >/tmp/test-only
    [ -s /tmp/test-only ] || { echo "the test set has no package of its own"; exit 1; }
    installed_test_only=$(comm -12 /tmp/test-only /tmp/after-run) || true
    [ -z "$installed_test_only" ] || { echo "packages only the tests need are installed:" $installed_test_only; exit 1; }
    echo "none of the $(wc -l </tmp/test-only) packages only the tests need is installed:" $(cat /tmp/test-only)'
run_stage "root 1: scripts/test" "$logs/1-test.log" in_root bash -c 'cd /root/nazwij && scripts/test'
run_stage "root 1: scripts/package" "$logs/1-package.log" in_root bash -c 'cd /root/nazwij && scripts/package'
run_stage "root 1: the programs' windows recorded" "$logs/1-record.log" in_root bash -c '
    set -e
    cd /root/nazwij
    source scripts/lib/display.sh
    start_private_display
    scripts/lib/programs-check.sh record build/bin "$(find build -name edition_facts -type f -perm -u+x | head -n 1)" /root/proof'

# What the second root gets: the package, what was recorded, and the
# committed scripts that drive the programs.
proof=$FRESH_WORK/proof
mkdir -p "$proof"
cp -a "$FRESH_ROOT/root/proof/." "$proof/"
cp "$clone"/build-release/nazwij_*.deb "$clone/scripts/lib/display.sh" "$clone/scripts/lib/programs-check.sh" \
    "$clone/tests/e2e/drive.sh" "$proof/"
