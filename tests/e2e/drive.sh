# Sourced by the end-to-end tests, scripts/screenshots, scripts/compare-screenshots
# and scripts/memcheck: drives one program on a real X server with xdotool and
# reads its pixels with ImageMagick. Needs DISPLAY, and EDITION_FACTS set to
# the edition_facts program; the places of the controls come from
# layout_places, found next to it unless LAYOUT_PLACES names it.
#
# The same drive runs the Linux programs, the Windows programs under Wine and
# the headless window of the core and the web page in Chromium
# (NAZWIJ_E2E_PLATFORM=linux, the default, wine, headless or web): what differs between them is the handful of parameters
# that platform_parameters sets, and the scenarios (scenarios.sh) are one
# table for all. The headless window needs no X server: drive_headless.sh
# gives it the same primitives (start, click, type, keys, screenshots) over
# its command line, and drive_web.sh gives them to the web page through a
# small driver of the browser (tests/web/driver.js).

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The parameters of the platform the programs run on:
#   LAUNCHER  what a program is started with
#   FRAME     "LEFT TOP WIDTH HEIGHT" of the frame around the client area,
#             which the X window is: the client area's offset from the outer
#             rectangle and how much narrower and lower it is. With no window
#             manager Linux has none, and Wine draws none either but places
#             the X window where its frame would leave the client area. Each
#             Wine release has a frame of its own (Wine 8's is 8 x 27 at 96
#             per inch, Wine 10's title bar is taller), which the Windows
#             tests measure on the program's window (NAZWIJ_WINDOW_FRAME);
#             empty until then
#   DPI       the pixels per inch the program lays itself out for (a Wine
#             prefix's setting, or the Linux programs' Qt scale factor;
#             NAZWIJ_E2E_DPI, 96 unless given)
#   FIRST_KEYS keys pressed once when the window shows, before anything is
#             typed, or none: under Wine the first AltGr letter a new
#             program gets sometimes arrives without AltGr ("s" for "ś");
#             a plain letter typed and taken back at once goes first instead
#   KEY_DELAY milliseconds between the keys xdotool types: under Wine, on a
#             busy machine, an AltGr letter typed at Linux's pace sometimes
#             loses its AltGr
#   PLACED    yes where the window opens at its edition's place on the
#             screen; no for a web page, which the browser places
#   ENDED     what the end of a program is: its exit status (status), or,
#             for a web page, the browser back on the index of editions
#             (index), which stands for "exit status 0"
platform_parameters() {
    DPI=${NAZWIJ_E2E_DPI:-96}
    PLACED=yes
    ENDED=status
    case ${NAZWIJ_E2E_PLATFORM:-linux} in
        linux)
            # Above 96 pixels per inch, Qt scales the window as it would for
            # a high-DPI screen: by DPI / 96.
            LAUNCHER=()
            [ "$DPI" -eq 96 ] || LAUNCHER=(env "QT_SCALE_FACTOR=$(awk -v dpi="$DPI" 'BEGIN { print dpi / 96 }')")
            FIRST_KEYS=()
            KEY_DELAY=15
            # No window manager, so no frame: the client area is the whole outer size.
            FRAME="0 0 0 0"
            ;;
        wine)
            command -v wine >/dev/null || fail "wine is not installed (scripts/setup installs it)"
            [ -n "${WINEPREFIX:-}" ] || fail "WINEPREFIX is not set: the caller gives the tests a Wine prefix of their own"
            # "wine prog.exe" keeps its process: the window's _NET_WM_PID is its
            # pid, and its exit status is the program's.
            LAUNCHER=(wine)
            FIRST_KEYS=(x BackSpace)
            KEY_DELAY=50
            [ -n "${NAZWIJ_WINDOW_FRAME:-}" ] ||
                fail "NAZWIJ_WINDOW_FRAME is not set: the Windows tests give the program that measures Wine's frame"
            # Measured on the program's window once it shows.
            FRAME=
            ;;
        headless)
            # The window in memory, with no frame, driven through its
            # standard input; its screenshots are plain pictures of the
            # controls' state (drive_headless.sh).
            LAUNCHER=()
            FIRST_KEYS=()
            KEY_DELAY=0
            FRAME="0 0 0 0"
            [ "$DPI" -eq 96 ] || fail "the headless window is driven at 96 pixels per inch only"
            source "$(dirname "${BASH_SOURCE[0]}")/drive_headless.sh"
            ;;
        web)
            # The page in headless Chromium at scale 1, where the client
            # area is the layout's outer size with no frame; the program is
            # the site's address, and its end is the index again.
            LAUNCHER=()
            FIRST_KEYS=()
            KEY_DELAY=0
            FRAME="0 0 0 0"
            PLACED=no
            ENDED=index
            [ "$DPI" -eq 96 ] || fail "the web page is driven at 96 pixels per inch (scale 1) only"
            source "$(dirname "${BASH_SOURCE[0]}")/drive_web.sh"
            ;;
        *) fail "NAZWIJ_E2E_PLATFORM is linux, wine, headless or web, not '$NAZWIJ_E2E_PLATFORM'" ;;
    esac
}

# The program that prints the layout's places and scales its lengths.
layout_places_program() {
    echo "${LAYOUT_PLACES:-$(dirname "${EDITION_FACTS:-.}")/layout_places}"
}

# A length of the layout at the platform's resolution, by the window layers'
# one rounding rule (form/geometry.h), as layout_places applies it.
scaled() {
    "$(layout_places_program)" --scaled "$DPI" "$1" || fail "layout_places cannot scale '$1' to $DPI per inch"
}

# Sets the platform's parameters and, on a platform with windows, checks the
# X server and sets the Polish keyboard.
require_display() {
    if [ "${NAZWIJ_E2E_PLATFORM:-linux}" = headless ] || [ "${NAZWIJ_E2E_PLATFORM:-linux}" = web ]; then
        platform_parameters
        return 0
    fi
    [ -n "${DISPLAY:-}" ] || fail "DISPLAY is not set: these tests need an X server (scripts/test starts a private Xvfb)"
    xdpyinfo >/dev/null 2>&1 || fail "cannot reach the X server on DISPLAY=$DISPLAY"
    platform_parameters
    use_polish_keyboard
}

# The Polish letters, each with the key that gives it with AltGr (the right
# Alt key) on the Polish layout, as a learner types them.
POLISH_LETTER_KEYS=(a:aogonek c:cacute e:eogonek l:lstroke n:nacute o:oacute s:sacute x:zacute z:zabovedot)

# Sets the server's keyboard to the Polish layout and checks that every Polish
# letter is on it, so xdotool types each one as AltGr and its key and never
# remaps a keycode for it while the program reads its keys.
use_polish_keyboard() {
    command -v setxkbmap >/dev/null ||
        fail "setxkbmap is missing (Debian package x11-xkb-utils): the tests type the Polish letters on the Polish layout"
    local message
    message=$(setxkbmap pl 2>&1) || fail "setxkbmap pl failed on DISPLAY=$DISPLAY (are the XKB data there, package xkb-data?): $message"
    check_polish_keyboard
}

# Fails unless the server's keyboard map has each Polish letter and its
# capital on the third and fourth level of its key, and AltGr on a modifier.
check_polish_keyboard() {
    local keymap levels pair base letter missing=()
    keymap=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null) || fail "cannot read the keyboard map of DISPLAY=$DISPLAY with xkbcomp"
    # One "[ level1, level2, ... ]" list of keysyms per key and group.
    levels=$(tr -s ' \n' '  ' <<<"$keymap" | grep -o 'symbols\[Group1\]= \[[^]]*\]' | sed 's/.*= //')
    for pair in "${POLISH_LETTER_KEYS[@]}"; do
        base=${pair%%:*}
        letter=${pair#*:}
        grep -qxF "[ $base, ${base^^}, $letter, ${letter^} ]" <<<"$levels" || missing+=("$letter (AltGr+$base)")
    done
    [ ${#missing[@]} -eq 0 ] ||
        fail "the keyboard map of DISPLAY=$DISPLAY lacks these Polish letters: ${missing[*]}; the tests need the Polish layout (setxkbmap pl)"
    xmodmap -pm | grep -E '^mod[1-5] .*ISO_Level3_Shift' >/dev/null ||
        fail "AltGr (ISO_Level3_Shift) is on no modifier of the keyboard map of DISPLAY=$DISPLAY: the Polish letters cannot be typed"
}

# Loads the places of an edition's controls from the layout table: RECT[name]
# is "width height left top" (as red_pixels_in takes a rectangle), CENTRE[name]
# is "x y", both in the client area. The names are the controls' object names,
# "Window" and "Indicator1" .. "Indicator7".
declare -gA RECT CENTRE
load_places() {
    local key=$1 program lines line
    program=$(layout_places_program)
    local name left top width height x y
    [ -x "$program" ] || fail "layout_places is not at $program: build it, or set LAYOUT_PLACES"
    mapfile -t lines < <("$program" "$key") || fail "no places for edition $key"
    [ "${#lines[@]}" -gt 0 ] || fail "layout_places $key printed nothing"
    RECT=()
    CENTRE=()
    for line in "${lines[@]}"; do
        read -r name left top width height x y <<<"$line"
        RECT[$name]="$width $height $left $top"
        CENTRE[$name]="$x $y"
    done
}

# Loads CAPTION, LEFT, TOP, GLOSSARY and ANSWERS[1..7] of an edition, and the
# places of its controls.
load_facts() {
    local key=$1 facts
    mapfile -t facts < <("$EDITION_FACTS" "$key") || fail "no facts for edition $key"
    [ "${#facts[@]}" -eq 11 ] || fail "edition_facts $key printed ${#facts[@]} lines, not 11"
    CAPTION=${facts[0]}
    LEFT=${facts[1]}
    TOP=${facts[2]}
    GLOSSARY=${facts[3]}
    ANSWERS=("" "${facts[@]:4:7}")
    load_places "$key"
}

# Starts a program and waits for its window: sets PROGRAM_PID and WINDOW.
start_program() {
    local program=$1 tries
    "${LAUNCHER[@]}" "$program" &
    PROGRAM_PID=$!
    WINDOW=""
    for tries in $(seq 1 200); do
        WINDOW=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | head -n 1) || true
        [ -n "$WINDOW" ] && break
        kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$program ended before its window showed"
        sleep 0.05
    done
    [ -n "$WINDOW" ] || fail "$program showed no window"
    if [ -n "${FIRST_KEYS[*]:-}" ]; then
        xdotool windowfocus --sync "$WINDOW"
        xdotool key --delay "${KEY_DELAY:-15}" "${FIRST_KEYS[@]}"
    fi
}

# Waits for the program to end and checks its exit status.
expect_exit_status() {
    local expected=$1 status tries
    if [ "${ENDED:-status}" = index ]; then
        [ "$expected" -eq 0 ] || fail "a web page ends only by going back to the index (status 0), not $expected"
        program_ended || fail "the page did not go back to the index"
        return 0
    fi
    for tries in $(seq 1 100); do
        kill -0 "$PROGRAM_PID" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$PROGRAM_PID" 2>/dev/null; then
        kill -KILL "$PROGRAM_PID"
        fail "the program did not end"
    fi
    status=0
    wait "$PROGRAM_PID" || status=$?
    [ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected"
}

# The window's title, and its client area's place and size: the edition's
# place and the layout's outer size, scaled, less the platform's frame; but
# never less than the controls' extent, for which a thicker frame makes the
# window larger.
check_window_place() {
    local x y width height title frame outer extent
    read -r x y width height < <(window_geometry)
    title=$(window_title)
    [ "$title" = "$CAPTION" ] || fail "title '$title', expected '$CAPTION'"
    frame=$FRAME
    if [ -z "$frame" ]; then
        frame=$(wine "$NAZWIJ_WINDOW_FRAME" | tr -d '\r')
        [[ $frame =~ ^[0-9]+\ [0-9]+\ [0-9]+\ [0-9]+$ ]] || fail "the frame of the window could not be measured: '$frame'"
    fi
    read -r -a frame <<<"$frame"
    read -r -a outer <<<"${RECT[Window]}"
    local want_x=$(($(scaled "$LEFT") + frame[0])) want_y=$(($(scaled "$TOP") + frame[1]))
    read -r -a extent <<<"${RECT[Controls]}"
    local want_width=$(($(scaled "${outer[0]}") - frame[2])) want_height=$(($(scaled "${outer[1]}") - frame[3]))
    local least_width least_height
    least_width=$(scaled "${extent[0]}")
    least_height=$(scaled "${extent[1]}")
    [ "$want_width" -ge "$least_width" ] || want_width=$least_width
    [ "$want_height" -ge "$least_height" ] || want_height=$least_height
    [ "${PLACED:-yes}" = no ] || [ "$x,$y" = "$want_x,$want_y" ] || fail "client area at $x,$y, expected $want_x,$want_y"
    [ "${width}x$height" = "${want_width}x$want_height" ] ||
        fail "client area ${width}x$height, expected ${want_width}x$want_height"
}

# "X Y WIDTH HEIGHT" of the program's client area on the screen.
window_geometry() {
    local info
    info=$(xwininfo -id "$WINDOW")
    echo "$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")" \
        "$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")" \
        "$(sed -n 's/.*Width: *//p' <<<"$info")" "$(sed -n 's/.*Height: *//p' <<<"$info")"
}

window_title() {
    xdotool getwindowname "$WINDOW"
}

# A point of the layout ("X Y") in the client area's device pixels at the
# platform's resolution.
device_point() {
    if [ "${DPI:-96}" -eq 96 ]; then
        echo "$1 $2"
    else
        echo $(scaled "$1") $(scaled "$2")
    fi
}

click_at() {
    xdotool mousemove --window "$WINDOW" $(device_point "$1" "$2") click 1
}

# The pointer off every window, so that no button shows its hover.
pointer_away() {
    xdotool mousemove 0 0
}

# Types into the program's window; focusing it first each time keeps the
# letters there even when another window took the focus meanwhile.
type_text() {
    xdotool windowfocus --sync "$WINDOW"
    xdotool type --delay "${KEY_DELAY:-15}" "$1"
}

# Types the seven answers, one per picture, with the next-picture button
# between them, clicking into each newly opened field; then presses check.
answer_all_and_check() {
    local k
    type_text "${ANSWERS[1]}"
    for k in 2 3 4 5 6 7; do
        click_at ${CENTRE[ButtonNastepny]}
        click_at ${CENTRE[Edit$k]}
        type_text "${ANSWERS[$k]}"
    done
    click_at ${CENTRE[ButtonSprawdz]}
}

screenshot() {
    import -window "$WINDOW" "png:$1"
}

# "r,g,b" of one pixel of a screenshot.
pixel_at() {
    convert "$1[1x1+$2+$3]" -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:
}

# How many pixels of a rectangle (w h x y) are pure red.
red_pixels_in() {
    convert "$1[${2}x${3}+${4}+${5}]" -fill black +opaque 'rgb(255,0,0)' -fill white -opaque 'rgb(255,0,0)' \
        -format '%[fx:int(mean*w*h+.5)]' info:
}

circle_colours() {
    local k colours=()
    for k in 1 2 3 4 5 6 7; do
        colours+=("$(pixel_at "$1" $(device_point ${CENTRE[Indicator$k]}))")
    done
    echo "${colours[*]}"
}

# The rectangle "width height left top" of the instruction's first letters,
# which lie left of the congratulation; moved by DX and DY when given.
instruction_start() {
    local dx=${1:-0} dy=${2:-0} instruction congratulation
    read -r -a instruction <<<"${RECT[Label1]}"
    read -r -a congratulation <<<"${RECT[LabelDoskonale]}"
    echo "$((congratulation[2] - instruction[2] - 1)) ${instruction[1]}" \
        "$((instruction[2] + dx)) $((instruction[3] + dy))"
}

# After a perfect check: seven yellow circles, the instruction gone and the
# red "Doskonale !!!" in its place. Waits a little for the last paint.
expect_perfect_screen() {
    local shot=$1 tries colours yellow="255,255,0 255,255,0 255,255,0 255,255,0 255,255,0 255,255,0 255,255,0"
    for tries in $(seq 1 40); do
        screenshot "$shot"
        colours=$(circle_colours "$shot")
        [ "$colours" = "$yellow" ] && break
        sleep 0.05
    done
    [ "$colours" = "$yellow" ] || fail "circles are $colours, expected seven yellow"
    # The instruction's first letters lie left of the congratulation: no red there now.
    [ "$(red_pixels_in "$shot" $(instruction_start))" -eq 0 ] || fail "the instruction is still shown"
    [ "$(red_pixels_in "$shot" ${RECT[LabelDoskonale]})" -gt 400 ] || fail "\"Doskonale !!!\" is not shown"
}
