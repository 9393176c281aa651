#!/usr/bin/env bash
# Makes the release package with scripts/package, in a scratch folder, and
# reads its programs (hardening-check.sh). The programs' own code leaves
# _FORTIFY_SOURCE nothing to check at run time, so a small program compiled
# with the release's flags shows that they fortify a call that needs a check.
set -euo pipefail
# Usage: hardened-release.sh SOURCE_DIR KEY...
source_dir=$(cd "$1" && pwd)
shift
[ $# -gt 0 ] || { echo "usage: hardened-release.sh SOURCE_DIR KEY..."; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
BUILD_DIR="$work/release" "$source_dir/scripts/package" >"$work/package.log" 2>&1 ||
    { cat "$work/package.log"; exit 1; }

cache() { sed -n "s/^$1:[A-Z]*=//p" "$work/release/CMakeCache.txt"; }
cat >"$work/probe.cpp" <<'PROBE'
#include <unistd.h>
int main(int argc, char **)
{
    char buffer[4];
    return static_cast<int>(read(0, buffer, static_cast<size_t>(argc)));
}
PROBE
# shellcheck disable=SC2046 # the flags are words
"$(cache CMAKE_CXX_COMPILER)" $(cache CMAKE_CXX_FLAGS) $(cache CMAKE_CXX_FLAGS_RELEASE) "$work/probe.cpp" \
    $(cache CMAKE_EXE_LINKER_FLAGS) -o "$work/probe"
readelf --dyn-syms -W "$work/probe" | grep ' __read_chk' >/dev/null ||
    { echo "the release's flags do not fortify read() into a fixed buffer: $(cache CMAKE_CXX_FLAGS)"; exit 1; }
echo "the release's flags fortify a read of unknown size (__read_chk)"
exec "$(dirname "$0")/hardening-check.sh" "$(ls "$work"/release/nazwij_*.deb)" "$@"
