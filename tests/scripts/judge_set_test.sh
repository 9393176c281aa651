#!/usr/bin/env bash
# scripts/judge-set makes what the viewers are shown: the 63 numbered
# pictures and six sheets of them, twelve to a sheet (the last has three),
# each picture on its sheet in number order and at its natural size, the
# key apart. A picture is found on its sheet only if montage neither scaled
# nor moved it to another tile.
# Usage: judge_set_test.sh JUDGE_SET BUILD_DIR
set -euo pipefail
judge_set=$1
export BUILD_DIR=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "judge_set_test: $*" >&2
    exit 1
}

"$judge_set" "$work/set" "$work/key.txt" 1 >/dev/null

expected=$( (seq -f '%02g.png' 1 63; seq -f 'sheet-%g.png' 1 6) | sort)
[ "$(ls "$work/set" | sort)" = "$expected" ] || fail "the set holds $(ls "$work/set" | tr '\n' ' ')"
[ "$(wc -l <"$work/key.txt")" -eq 63 ] || fail "the key has $(wc -l <"$work/key.txt") lines, not 63"

size() { identify -format '%w %h' "$1"; }
read -r width height <<<"$(size "$work/set/sheet-1.png")"
for sheet in 2 3 4 5; do
    [ "$(size "$work/set/sheet-$sheet.png")" = "$width $height" ] ||
        fail "sheet-$sheet.png is $(size "$work/set/sheet-$sheet.png"), sheet-1.png $width $height"
done
# Three rows of four on a full sheet, one row on the last.
[ "$(size "$work/set/sheet-6.png")" = "$width $((height / 3))" ] ||
    fail "sheet-6.png is $(size "$work/set/sheet-6.png"), not one row of sheet-1.png's $width $height"
tile_width=$((width / 4))
tile_height=$((height / 3))

# The first and the last picture of every sheet, each looked for in the
# tile where its number puts it: an exact match (no pixel differs) there.
for n in 1 12 13 24 25 36 37 48 49 60 61 63; do
    sheet=$(((n - 1) / 12 + 1))
    place=$(((n - 1) % 12))
    tile="${tile_width}x${tile_height}+$((place % 4 * tile_width))+$((place / 4 * tile_height))"
    picture=$(printf '%s/set/%02d.png' "$work" "$n")
    convert "$work/set/sheet-$sheet.png" -crop "$tile" +repage "$work/tile.png"
    differing=$(compare -metric AE -subimage-search "$work/tile.png" "$picture" null: 2>&1 || true)
    [ "${differing%% *}" = 0 ] ||
        fail "$(basename "$picture") is not unscaled in its tile $tile of sheet-$sheet.png: $differing"
done
echo "judge-set: 63 pictures on six sheets, at natural size and in number order"
