# Sourced by drive.sh on the web platform: the primitives of the drive
# (start a program, click, type, press keys, take screenshots, read the
# window's place, the close box) for the web page in headless Chromium,
# through a long-running driver (tests/web/driver.js) that answers one line
# for each command it reads. Its screenshots are PNG files of the client
# area at scale 1, which ImageMagick reads as it reads the X server's, so
# pixel_at and red_pixels_in stay drive.sh's own.

web_ask() {
    local answer
    [ -n "${WEB_DRIVER_PID:-}" ] || fail "the browser's driver is not running (to send: $*)"
    printf '%s\n' "$*" >&"${WEB_DRIVER[1]}" || fail "the browser's driver took no command: $*"
    IFS= read -r answer <&"${WEB_DRIVER[0]}" || fail "the browser's driver gave no answer to: $*"
    [[ $answer != error:* ]] || fail "the browser: $answer (to: $*)"
    echo "$answer"
}

# The program is the site's address; one browser serves every start.
start_program() {
    if [ -z "${WEB_DRIVER_PID:-}" ]; then
        coproc WEB_DRIVER { exec node "$(dirname "${BASH_SOURCE[0]}")/../web/driver.js" "$1"; }
    fi
    web_ask start "$KEY" >/dev/null
    PROGRAM_PID=$WEB_DRIVER_PID
    WINDOW=web
}

# Waits until the page shows the index of editions again.
program_ended() {
    local tries
    for tries in $(seq 1 100); do
        [ "$(web_ask ended)" = yes ] && return 0
        sleep 0.05
    done
    return 1
}

window_geometry() {
    local x y width height title
    read -r x y width height title < <(web_ask place)
    echo "$x $y $width $height"
}

window_title() {
    local x y width height title
    read -r x y width height title < <(web_ask place)
    echo "$title"
}

click_at() {
    web_ask click "$1" "$2" >/dev/null
}

# Before the first page the pointer is nowhere yet; each page starts with
# it at the client area's corner, over no control.
pointer_away() {
    [ -z "${WEB_DRIVER_PID:-}" ] || web_ask pointer_away >/dev/null
}

type_text() {
    web_ask type "$1" >/dev/null
}

press_keys() {
    web_ask key "$@" >/dev/null
}

# The close box, which SEND_DELETE_WINDOW names on this platform: the
# browser's way back.
web_close_box() {
    web_ask close >/dev/null
}

screenshot() {
    web_ask screenshot "$(realpath -m "$1")" >/dev/null
}
