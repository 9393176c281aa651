#!/usr/bin/env bash
# Converts every built picture with libwmf's wmf2svg, a reader written apart
# from ours: each must convert with no error and give a non-empty drawing.
set -uo pipefail
pictures_dir=$1
expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count=0
failed=0
for picture in "$pictures_dir"/*/*.wmf; do
    [ -e "$picture" ] || continue
    count=$((count + 1))
    name=${picture#"$pictures_dir"/}
    if ! wmf2svg -o "$work/out.svg" "$picture" 2>"$work/errors" || [ -s "$work/errors" ] \
        || ! grep -q '<polygon\|<polyline\|<path' "$work/out.svg"; then
        echo "libwmf refused $name:" >&2
        cat "$work/errors" >&2
        failed=$((failed + 1))
    fi
done
echo "libwmf converted $((count - failed)) of $count pictures"
if [ "$count" -ne "$expected" ]; then
    echo "expected $expected pictures in $pictures_dir, found $count" >&2
    exit 1
fi
[ "$failed" -eq 0 ]
