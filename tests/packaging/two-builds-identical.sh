#!/usr/bin/env bash
# Makes the release package twice, with scripts/package, in two folders of
# different names and depths, and expects byte-identical .deb files whose
# files are all dated by the last commit.
set -euo pipefail
# Usage: two-builds-identical.sh SOURCE_DIR
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH
for build in one second/build; do
    BUILD_DIR="$work/$build" "$source_dir/scripts/package" >"$work/package.log" 2>&1 \
        || { cat "$work/package.log"; exit 1; }
done
first=$(ls "$work"/one/nazwij_*.deb)
second=$(ls "$work"/second/build/nazwij_*.deb)

status=0
if ! cmp "$first" "$second"; then
    status=1
    for deb in "$first" "$second"; do
        mkdir -p "$deb.x"
        dpkg-deb -R "$deb" "$deb.x"
    done
    echo "files that differ:"
    diff -rq "$first.x" "$second.x" || true
fi

commit_time=$(git -C "$source_dir" log -1 --format=%ct)
dates=$(dpkg-deb --fsys-tarfile "$first" | TZ=UTC0 tar -tv --full-time | awk '{print $4 " " $5}' | sort -u)
expected=$(TZ=UTC0 date -d "@$commit_time" '+%F %T')
[ "$dates" = "$expected" ] || { echo "the package's files are not all dated by the last commit ($expected):"; echo "$dates"; status=1; }
[ $status -eq 0 ] && echo "two builds give the same $(basename "$first"), every file dated $expected"
exit $status
