# Sourced by drive.sh on the headless platform: the primitives of the drive
# (start a program, click, type, press keys, take and read screenshots,
# read the window's place) for the headless window, which runs as a
# coprocess and answers one line for each command it reads (see
# headless/program_main.cpp). Its screenshots are PPM files of the controls'
# state, which ImageMagick reads as it reads the X server's.

# Sends one command and prints the answer; an error answer fails the test.
headless_ask() {
    local answer
    [ -n "${HEADLESS_FORM_PID:-}" ] || fail "the headless window is not running (to send: $*)"
    printf '%s\n' "$*" >&"${HEADLESS_FORM[1]}" || fail "the headless window took no command: $*"
    IFS= read -r answer <&"${HEADLESS_FORM[0]}" || fail "the headless window gave no answer to: $*"
    [[ $answer != error:* ]] || fail "the headless window: $answer (to: $*)"
    echo "$answer"
}

start_program() {
    # With NAZWIJ_HEADLESS_PICTURES, the window shows the pictures of that
    # folder's KEY/1.wmf .. 7.wmf.
    coproc HEADLESS_FORM { "$1" "$KEY" ${NAZWIJ_HEADLESS_PICTURES:+"$NAZWIJ_HEADLESS_PICTURES/$KEY"}; }
    PROGRAM_PID=$HEADLESS_FORM_PID
    WINDOW=headless
}

window_geometry() {
    local x y width height title
    read -r x y width height title < <(headless_ask place)
    echo "$x $y $width $height"
}

window_title() {
    local x y width height title
    read -r x y width height title < <(headless_ask place)
    echo "$title"
}

click_at() {
    headless_ask click "$1" "$2" >/dev/null
}

type_text() {
    headless_ask type "$1" >/dev/null
}

press_keys() {
    headless_ask key "$@" >/dev/null
}

# The close box, which SEND_DELETE_WINDOW names on this platform.
headless_close_box() {
    headless_ask close >/dev/null
}

screenshot() {
    headless_ask screenshot "$1" >/dev/null
}

pixel_at() {
    headless_ask pixel "$1" "$2" "$3"
}

red_pixels_in() {
    headless_ask red "$@"
}
