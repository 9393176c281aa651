#!/usr/bin/env bash
# Starts each program on the X server in DISPLAY and checks what a learner
# sees first: the window with its caption, the red instruction with its Polish
# letters ("W białych polach wpisz nazwy" over " wyświetlanych ..."), and Esc
# ending the program with status 0.
#   programs-check.sh record BIN_DIR EDITION_FACTS DIR
#     Where the programs were built and tested: writes the edition keys
#     (DIR/keys), each edition's facts (DIR/facts/KEY) and control places
#     (DIR/places/KEY), and a picture of its instruction
#     (DIR/instruction/KEY.png). EDITION_FACTS is the built edition_facts,
#     with layout_places beside it.
#   programs-check.sh verify BIN_DIR DIR
#     Where only the package is installed: each instruction must come out
#     pixel for pixel as recorded, so a letter drawn as a box, or not at all,
#     fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -f "$here/drive.sh" ]; then
    source "$here/drive.sh"
else
    source "$here/../../tests/e2e/drive.sh"
fi

mode=${1:-}
case $mode in
    record) [ $# -eq 4 ] || fail "usage: programs-check.sh record BIN_DIR EDITION_FACTS DIR"
            bin=$2; dir=$4; export EDITION_FACTS=$3 ;;
    verify) [ $# -eq 3 ] || fail "usage: programs-check.sh verify BIN_DIR DIR"
            bin=$2; dir=$3 ;;
    *) fail "usage: programs-check.sh record|verify ..." ;;
esac
[ -n "${DISPLAY:-}" ] || fail "DISPLAY is not set"
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -z "${PROGRAM_PID:-}" ] || kill "$PROGRAM_PID" 2>/dev/null || true' EXIT
export XDG_RUNTIME_DIR=$work

# The two instruction lines: from the first line's left edge to past the
# longest second line, both lines' full height.
# The two lines of the instruction: from the first line's top left corner to
# the bottom of the second, and across to the answer fields.
instruction_of() {
    local left top width height left2 top2 width2 height2 field_left rest
    read -r width height left top <<<"${RECT[Label1]}"
    read -r width2 height2 left2 top2 <<<"${RECT[Label2]}"
    read -r rest rest field_left rest <<<"${RECT[Edit1]}"
    convert "$1[$((field_left - left))x$((top2 + height2 - top))+$left+$top]" +repage "png:$2"
}

# How many pixels two pictures differ in; fails unless compare gives a count.
differing_pixels() {
    local count
    count=$(compare -metric AE "$1" "$2" null: 2>&1) || true
    [[ $count =~ ^[0-9]+$ ]] || fail "compare $1 $2: $count"
    echo "$count"
}

if [ "$mode" = record ]; then
    mkdir -p "$dir/facts" "$dir/places" "$dir/instruction"
    "$EDITION_FACTS" --keys >"$dir/keys"
    while read -r key; do
        "$EDITION_FACTS" "$key" >"$dir/facts/$key"
        "$(dirname "$EDITION_FACTS")/layout_places" "$key" >"$dir/places/$key"
    done <"$dir/keys"
else
    cat >"$work/facts" <<FACTS
#!/bin/sh
exec cat "$dir/facts/\$1"
FACTS
    cat >"$work/places" <<PLACES
#!/bin/sh
exec cat "$dir/places/\$1"
PLACES
    chmod +x "$work/facts" "$work/places"
    export EDITION_FACTS=$work/facts LAYOUT_PLACES=$work/places
    # The comparison must see a box drawn where the first line's "ł" stands.
    first=$(head -n 1 "$dir/keys")
    convert "$dir/instruction/$first.png" -fill none -stroke black -draw 'rectangle 41,4 47,19' "$work/boxed.png"
    [ "$(differing_pixels "$dir/instruction/$first.png" "$work/boxed.png")" -gt 0 ] ||
        fail "the comparison does not see a box in place of a letter"
fi
[ -s "$dir/keys" ] || fail "no edition keys in $dir/keys"

while read -r key; do
    load_facts "$key"
    start_program "$bin/$key"
    title=$(xdotool getwindowname "$WINDOW")
    [ "$title" = "$CAPTION" ] || fail "$key: the window's caption is '$title', expected '$CAPTION'"
    # The window may show before its first paint: look again until it settles.
    rm -f "$work/previous.png"
    for tries in $(seq 1 60); do
        screenshot "$work/shot.png"
        instruction_of "$work/shot.png" "$work/instruction.png"
        if [ "$mode" = record ]; then
            if [ -f "$work/previous.png" ] && [ "$(differing_pixels "$work/previous.png" "$work/instruction.png")" -eq 0 ] &&
               [ "$(red_pixels_in "$work/instruction.png" 260 48 0 0)" -gt 0 ]; then
                cp "$work/instruction.png" "$dir/instruction/$key.png"
                break
            fi
            mv "$work/instruction.png" "$work/previous.png"
        else
            differing=$(differing_pixels "$dir/instruction/$key.png" "$work/instruction.png")
            [ "$differing" -eq 0 ] && break
        fi
        sleep 0.1
    done
    if [ "$mode" = record ]; then
        [ -f "$dir/instruction/$key.png" ] || fail "$key: the instruction did not settle into red text"
    elif [ "$differing" -ne 0 ]; then
        mkdir -p "$dir/failed"
        cp "$work/instruction.png" "$dir/failed/$key.png"
        fail "$key: the instruction differs from the built program's in $differing pixels (see $dir/failed/$key.png)"
    fi
    xdotool windowfocus --sync "$WINDOW" key Escape
    expect_exit_status 0
    PROGRAM_PID=
    echo "$key: '$CAPTION' shows, its instruction is drawn as built, Esc ends it with status 0"
done <"$dir/keys"
