#!/usr/bin/env bash
# Packs the same programs twice with scripts/package-windows, in two build
# folders of different names and depths, and expects byte-identical
# installers and zips, with every file in the zip dated by the last commit.
set -euo pipefail
# Usage: two_packages_identical.sh SOURCE_DIR PROGRAMS_BUILD_DIR VERSION
source_dir=$(cd "$1" && pwd)
programs=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH
for build in one second/build; do
    mkdir -p "$work/$build"
    cp -r "$programs/bin" "$programs/editions.cmake" "$work/$build/"
    WINDOWS_BUILD_DIR="$work/$build" "$source_dir/scripts/package-windows" --no-build >"$work/package.log" 2>&1 \
        || { cat "$work/package.log"; exit 1; }
done

status=0
for file in "nazwij-$version-setup.exe" "nazwij-$version-windows.zip"; do
    cmp "$work/one/$file" "$work/second/build/$file" || status=1
done

# A zip keeps DOS times, which count in steps of two seconds.
commit_time=$(git -C "$source_dir" log -1 --format=%ct)
expected=$(TZ=UTC0 date -d "@$(( (commit_time + 1) / 2 * 2 ))" '+%Y%m%d.%H%M%S')
dates=$(TZ=UTC0 zipinfo -T "$work/one/nazwij-$version-windows.zip" | awk '/^-/ {print $7}' | sort -u)
[ "$dates" = "$expected" ] \
    || { echo "the zip's files are not all dated by the last commit ($expected):"; echo "$dates"; status=1; }
[ $status -eq 0 ] && echo "two runs give the same installer and zip, every file in the zip dated $expected"
exit $status
