#!/usr/bin/env bash
# The keyboard the end-to-end tests type on, on a private Xvfb of its own (so
# the keyboard map of the shared display is never broken): each map that lacks
# a Polish letter, or AltGr, is refused with a message that names what is
# missing; on the Polish layout that is accepted, xdotool types every Polish
# letter and capital as AltGr and its key, read back by an X client exactly,
# without changing the keyboard map once while it types.
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/lib/display.sh"
source "$here/drive.sh"
start_private_display
work=$(mktemp -d)
xev_pid=
trap '[ -z "$xev_pid" ] || kill "$xev_pid" 2>/dev/null || true; rm -rf "$work"; kill "$XVFB_PID" 2>/dev/null || true' EXIT

# Runs one case's shell code, which ends with a check of the keyboard map;
# expects the check to fail with a message that holds the expected text.
expect_refused() {
    local name=$1 expected=$2 code=$3 message
    if message=$(eval "$code" 2>&1); then
        fail "$name: the keyboard map was accepted"
    fi
    grep -qF -- "$expected" <<<"$message" || fail "$name: the message was '$message', expected it to hold '$expected'"
    echo "$name: refused"
}

keycode_of() {
    xmodmap -pke | awk -v keysym="$1" '$4 == keysym { print $2; exit }'
}

# Writes the letters onto spare keycodes with xmodmap: xmodmap -pke shows them,
# but they stand on no key's AltGr level.
letters_on_spare_keycodes() {
    local free pair index=0
    free=($(xmodmap -pke | awk '$1 == "keycode" && NF == 3 { print $2 }' | sort -n | tail -n 9))
    for pair in "aogonek Aogonek" "cacute Cacute" "eogonek Eogonek" "lstroke Lstroke" "nacute Nacute" \
                "oacute Oacute" "sacute Sacute" "zacute Zacute" "zabovedot Zabovedot"; do
        xmodmap -e "keycode ${free[$index]} = $pair"
        index=$((index + 1))
    done
    xmodmap -pke | grep -w zabovedot >/dev/null || fail "the spare keycodes took no letter: that case shows nothing"
}

# A setxkbmap that cannot load the layout, and one that changes nothing but
# says all went well.
mkdir "$work/failing" "$work/idle"
printf '#!/bin/sh\necho "Error loading new keyboard description" >&2\nexit 1\n' >"$work/failing/setxkbmap"
printf '#!/bin/sh\nexit 0\n' >"$work/idle/setxkbmap"
chmod +x "$work/failing/setxkbmap" "$work/idle/setxkbmap"

all_missing="aogonek (AltGr+a) cacute (AltGr+c) eogonek (AltGr+e) lstroke (AltGr+l) nacute (AltGr+n)"
all_missing+=" oacute (AltGr+o) sacute (AltGr+s) zacute (AltGr+x) zabovedot (AltGr+z);"
expect_refused "the US layout" "lacks these Polish letters: $all_missing" \
    'setxkbmap us; check_polish_keyboard'
expect_refused "letters on spare keycodes" "lacks these Polish letters: $all_missing" \
    'setxkbmap us; letters_on_spare_keycodes; check_polish_keyboard'
expect_refused "the Polish layout without ż" "lacks these Polish letters: zabovedot (AltGr+z);" \
    'setxkbmap pl; xmodmap -e "keycode $(keycode_of z) = z Z z Z"; check_polish_keyboard'
expect_refused "the Polish layout without Ę" "lacks these Polish letters: eogonek (AltGr+e);" \
    'setxkbmap pl; xmodmap -e "keycode $(keycode_of e) = e E e E eogonek"; check_polish_keyboard'
expect_refused "the Polish layout with AltGr on no modifier" "AltGr (ISO_Level3_Shift) is on no modifier" \
    'setxkbmap pl; xmodmap -e "clear mod5"; check_polish_keyboard'
expect_refused "a setxkbmap that cannot load the layout" \
    "setxkbmap pl failed on DISPLAY=$DISPLAY (are the XKB data there, package xkb-data?): Error loading new keyboard description" \
    'setxkbmap us; PATH=$work/failing:$PATH use_polish_keyboard'
expect_refused "a setxkbmap that changes nothing" "lacks these Polish letters: $all_missing" \
    'setxkbmap us; PATH=$work/idle:$PATH use_polish_keyboard'

# The accepted map, typed on through xev, which prints each key it reads and
# each change of the keyboard map it is told of.
setxkbmap us
use_polish_keyboard
text="zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ"
stdbuf -oL xev -event keyboard -name polish-keys >"$work/xev.log" 2>&1 &
xev_pid=$!
window=
for tries in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --name '^polish-keys$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || fail "xev showed no window"
xdotool windowfocus --sync "$window"
xdotool type --delay 15 "$text"
read_text() {
    grep -A4 '^KeyPress' "$work/xev.log" | sed -n 's/.*XLookupString gives [0-9]* bytes: ([^)]*) "\(.*\)"$/\1/p' | tr -d '\n'
}
for tries in $(seq 1 100); do
    [ "$(read_text)" = "$text" ] && break
    sleep 0.05
done
[ "$(read_text)" = "$text" ] || fail "xev read '$(read_text)', typed '$text'"
changes=$(grep -c '^MappingNotify' "$work/xev.log" || true)
[ "$changes" -eq 0 ] || fail "the keyboard map changed $changes times while the Polish letters were typed"
echo "Polish layout: '$text' read back exactly, with no change of the keyboard map"
