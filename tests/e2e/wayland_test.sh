#!/usr/bin/env bash
# One program in a Wayland session: weston's headless compositor, with a
# private runtime folder, so no display of the machine is touched.
# - With Xwayland (DISPLAY and WAYLAND_DISPLAY both set) the program runs on
#   X, and its window, in weston's frame, stands at the edition's place.
# - Without Xwayland, with DISPLAY unset or naming no server, the program
#   shows its window natively on Wayland (seen on weston's screenshot), with
#   room for all its controls and no scroll bar (read from the accessibility
#   bus, as a screen reader reads it), and ends with status 0 on SIGTERM.
# - A platform the user chose stands: Wayland, asked for, is used even where
#   Xwayland is there.
# Usage: wayland_test.sh PROGRAM KEY EDITION_FACTS
set -euo pipefail
program=$1
key=$2
export EDITION_FACTS=$3
source "$(dirname "$0")/drive.sh"
command -v weston >/dev/null || fail "weston is missing (scripts/setup installs it)"
command -v weston-screenshooter >/dev/null || fail "weston-screenshooter is missing (package weston)"
load_facts "$key"

work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
WESTON_PID=
BUS_PID=
cleanup() {
    local pid
    for pid in "${PROGRAM_PID:-}" "$WESTON_PID" "$BUS_PID"; do
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Starts weston with the given options, sets WAYLAND_SOCKET_NAME, and
# XWAYLAND_DISPLAY when it was given --xwayland.
start_weston() {
    local tries
    : >"$work/weston.log"
    # --debug lets weston-screenshooter take the screen.
    weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --socket=nazwij-test \
        --no-config --idle-time=0 --debug --log="$work/weston.log" "$@" >/dev/null 2>&1 &
    WESTON_PID=$!
    WAYLAND_SOCKET_NAME=nazwij-test
    XWAYLAND_DISPLAY=
    for tries in $(seq 1 100); do
        if [ -S "$XDG_RUNTIME_DIR/$WAYLAND_SOCKET_NAME" ]; then
            [ "${1:-}" != --xwayland ] && return 0
            XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
            [ -n "$XWAYLAND_DISPLAY" ] && return 0
        fi
        kill -0 "$WESTON_PID" 2>/dev/null || fail "weston ended at start: $(cat "$work/weston.log")"
        sleep 0.05
    done
    fail "weston did not start: $(cat "$work/weston.log")"
}

stop_weston() {
    kill "$WESTON_PID" 2>/dev/null || true
    wait "$WESTON_PID" 2>/dev/null || true
    WESTON_PID=
}

# How many pure red pixels weston's screen shows now.
red_pixels_on_screen() {
    local shots=$work/shots shot
    rm -rf "$shots"
    mkdir "$shots"
    (cd "$shots" && WAYLAND_DISPLAY=$WAYLAND_SOCKET_NAME weston-screenshooter >/dev/null 2>&1) ||
        fail "weston-screenshooter took no screenshot"
    shot=$(ls "$shots"/*.png)
    cp "$shot" "$work/last-screen.png"
    convert "$shot" -fill black +opaque 'rgb(255,0,0)' -fill white -opaque 'rgb(255,0,0)' \
        -format '%[fx:int(mean*w*h+.5)]' info:
}

# Waits until weston's screen shows the program's red instruction (its two
# lines have some 440 pure red pixels; weston's own screen has none).
expect_window_on_screen() {
    local tries red=0
    for tries in $(seq 1 100); do
        kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$1: the program ended before its window showed"
        red=$(red_pixels_on_screen)
        [ "$red" -gt 200 ] && return 0
        sleep 0.05
    done
    fail "$1: weston's screen shows no window of the program ($red red pixels)"
}

# Waits until no red is on weston's screen: the window of a program before
# may take a moment to go.
expect_screen_clear() {
    local tries red=0
    for tries in $(seq 1 100); do
        red=$(red_pixels_on_screen)
        [ "$red" -eq 0 ] && return 0
        sleep 0.05
    done
    fail "weston's screen still shows $red red pixels before the program starts"
}

# Starts the program with the given environment settings and arguments, without
# looking for an X window; sets PROGRAM_PID. Every such start runs on Qt's
# Wayland platform, whose plugin leaves a few of libwayland-client's objects
# unfreed at exit; under AddressSanitizer its leak check would fail runs that
# are here to show where the window goes, so it is off for them. Every other
# test of the programs keeps the leak check.
start_program_with() {
    env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@" &
    PROGRAM_PID=$!
}

end_with_sigterm() {
    kill -TERM "$PROGRAM_PID"
    expect_exit_status 0
    PROGRAM_PID=
}

# With Xwayland: the program's X window, framed by weston. Weston puts the
# window's top-left corner, its frame included, at the place the window asks
# for, and keeps 32 pixels of invisible shadow around the frame: so the client
# area lies inside the frame window by 32 pixels plus the frame's border and
# title bar, and the frame's visible corner is the edition's place.
start_weston --xwayland
export DISPLAY=$XWAYLAND_DISPLAY WAYLAND_DISPLAY=$WAYLAND_SOCKET_NAME
# Xwayland starts with the first X client, which takes a while.
for tries in $(seq 1 200); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
done
xdpyinfo >/dev/null 2>&1 || fail "Xwayland did not answer on $DISPLAY"
# The display that answered must be weston's own, with its X window manager
# already in charge, before the program maps its window:
# - Weston's log names a display number it may not own. Without time zone
#   data (no /etc/localtime) weston 10 goes on with a number whose abstract
#   socket another X server holds, such as a test run's private Xvfb, and
#   every X client then reaches that other server, where no window manager
#   frames the window.
# - Weston's window manager frames a window when it intercepts the window's
#   map request, so it must hold the root first; it names its "Weston WM"
#   window in the root's _NET_SUPPORTING_WM_CHECK after taking the root, on
#   the same connection.
weston_wm() {
    local check
    check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$check" ] && [ "$(xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null)" = '_NET_WM_NAME = "Weston WM"' ]
}
for tries in $(seq 1 200); do
    weston_wm && break
    sleep 0.05
done
weston_wm || fail "with Xwayland: no weston window manager on $DISPLAY, the display weston's log names: another X server holds it, or weston's window manager did not start"
start_program "$program"
title=$(xdotool getwindowname "$WINDOW")
[ "$title" = "$CAPTION" ] || fail "with Xwayland: title '$title', expected '$CAPTION'"
shadow=32
corner=
for tries in $(seq 1 100); do
    info=$(xwininfo -id "$WINDOW")
    corner=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info"),$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    inside=$(sed -n 's/.*Relative upper-left X: *//p' <<<"$info"),$(sed -n 's/.*Relative upper-left Y: *//p' <<<"$info")
    expected=$((LEFT + ${inside%,*} - shadow)),$((TOP + ${inside#*,} - shadow))
    [ "$corner" = "$expected" ] && break
    sleep 0.05
done
[ "$corner" = "$expected" ] ||
    fail "with Xwayland: the client area is at $corner inside a frame that holds it at $inside; at the edition's place $LEFT,$TOP it is at $expected"
# Weston's screen shows the window there: the red instruction in its place.
instruction_red=0
for tries in $(seq 1 100); do
    red_pixels_on_screen >/dev/null
    instruction_red=$(red_pixels_in "$work/last-screen.png" $(instruction_start "${corner%,*}" "${corner#*,}"))
    [ "$instruction_red" -gt 0 ] && break
    sleep 0.05
done
[ "$instruction_red" -gt 0 ] || fail "with Xwayland: weston's screen shows no instruction where the X window is"
end_with_sigterm
echo "with Xwayland: an X window at the edition's place $LEFT,$TOP (client area at $corner)"

# A platform the user chose stands, with Xwayland there too: the window shows
# on weston's screen and there is no X window of the program.
chosen_platform_stands() {
    local choice=$1
    shift
    expect_screen_clear
    start_program_with "$@"
    expect_window_on_screen "$choice"
    [ -z "$(xdotool search --pid "$PROGRAM_PID" 2>/dev/null)" ] || fail "$choice: the program made an X window"
    end_with_sigterm
    echo "$choice, with Xwayland there: a Wayland window"
}
chosen_platform_stands "QT_QPA_PLATFORM=wayland" QT_QPA_PLATFORM=wayland "$program"
chosen_platform_stands "-platform wayland" "$program" -platform wayland
stop_weston

# A session bus of the test's own, where the accessibility bus is started by
# D-Bus activation; it needs no X server.
start_session_bus() {
    local tries
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus-address" >"$work/bus.log" 2>&1 &
    BUS_PID=$!
    for tries in $(seq 1 100); do
        [ -s "$work/bus-address" ] && break
        kill -0 "$BUS_PID" 2>/dev/null || fail "the session bus ended at start: $(cat "$work/bus.log")"
        sleep 0.05
    done
    [ -s "$work/bus-address" ] || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

# Without Xwayland: natively on Wayland, whether DISPLAY is unset or names an
# X display that no server answers on. Qt draws the window's title bar
# itself there, around the client area, which keeps room for every control:
# the controls' extent, 516 x 358, and no scroll bar.
start_weston
start_session_bus
export WAYLAND_DISPLAY=$WAYLAND_SOCKET_NAME
unset DISPLAY
for number in $(seq 150 250); do
    [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ] || break
done
for display in unset ":$number"; do
    case_name="without Xwayland, DISPLAY $display"
    expect_screen_clear
    if [ "$display" = unset ]; then
        start_program_with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
    else
        start_program_with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 DISPLAY="$display" "$program"
    fi
    expect_window_on_screen "$case_name"
    # Debian's interpreter: the bindings live in its dist-packages.
    read -r width height scroll_bars < <(/usr/bin/python3 "$(dirname "$0")/window_scroll_bars.py" "$PROGRAM_PID") ||
        fail "$case_name: the window's scroll bars could not be read from the accessibility bus"
    [ "$scroll_bars" -eq 0 ] || fail "$case_name: scroll bars show ($scroll_bars of them) in a client area of ${width}x$height"
    [ "$width" -ge 516 ] && [ "$height" -ge 358 ] ||
        fail "$case_name: the client area is ${width}x$height, less than the controls' extent 516x358"
    end_with_sigterm
    echo "$case_name: the window shows on Wayland with a client area of ${width}x$height and no scroll bar," \
        "SIGTERM ends it with status 0"
done
