#!/usr/bin/env bash
# What Orca, Debian's screen reader, says while a learner plays one program
# with the keyboard alone: a round with two wrong answers and a check, Clear,
# a perfect round and a check, then Esc. Orca runs with its debug log on and
# no speech server to reach, so nothing is heard; the test reads the lines
# the log says it spoke.
#
# It runs on its own session bus (the accessibility bus is started by D-Bus
# activation) and in a process namespace of its own, or not at all: Orca
# refuses to start while it sees another Orca of the same user, such as the
# screen reader of the developer who runs the tests or the test of another
# session on the machine, and its --replace would end that one.
# Usage: orca_test.sh PROGRAM KEY EDITION_FACTS
# Ends with status 77, the suite's "skipped", where no process namespace can
# be made; it then starts nothing.
# With ORCA_TEST_LOG=FILE set, Orca's debug log is kept there.
set -euo pipefail

if [ -z "${ORCA_TEST_WORK:-}" ]; then
    [ -n "${DISPLAY:-}" ] || { echo "FAIL: DISPLAY is not set: this test needs an X server" >&2; exit 1; }
    command -v orca >/dev/null || { echo "FAIL: orca is not installed (scripts/setup installs it)" >&2; exit 1; }
    # Orca and everything the test starts run in a new process namespace,
    # with a /proc of its own, where no process outside can be seen or sent
    # a signal. The new /proc goes over a private copy of the old one, so it
    # is seen only inside. (unshare's own --mount-proc first makes the whole
    # tree private, which fails in a chroot, whose root is no mount point.)
    # A normal user makes the namespace inside a user namespace of their own.
    # When the test is ended from outside, everything in it ends too.
    private_proc='mount --make-rprivate /proc && mount -t proc proc /proc && exec "$@"'
    isolate=()
    for users in "" "--user --map-root-user"; do
        read -r -a user_options <<<"$users"
        namespace=(unshare "${user_options[@]}" --pid --fork --kill-child --mount --propagation unchanged
            sh -c "$private_proc" sh)
        if reason=$("${namespace[@]}" true 2>&1); then
            isolate=("${namespace[@]}")
            break
        fi
    done
    if [ ${#isolate[@]} -eq 0 ]; then
        echo "SKIP: Orca cannot be given a process namespace of its own here (${reason:-unshare gave no reason})," \
            "and beside the other processes it would meet any other Orca of this user: a screen reader in use," \
            "or another session's test" >&2
        exit 77
    fi
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    ORCA_TEST_WORK=$(mktemp -d)
    work=$ORCA_TEST_WORK
    # Orca, the buses and the program keep their settings, caches and
    # sockets here; the buses take them from the session's start.
    export ORCA_TEST_WORK HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
        XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime
    mkdir -p "$HOME" "$work/prefs"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    status=0
    "${isolate[@]}" dbus-run-session -- "$0" "$@" || status=$?
    # The accessibility bus ended with the session before it could take its
    # address off the X server's root window, where the next program that
    # looks for the bus would find it and fail.
    address=$(xprop -root AT_SPI_BUS 2>/dev/null) || true
    if [[ $address == *"$work/"* ]]; then xprop -root -remove AT_SPI_BUS; fi
    rm -rf "$work"
    exit "$status"
fi

program=$1
key=$2
export EDITION_FACTS=$3
# In the sanitizer build, the few bytes that libdbus keeps when the program
# ends in mid-conversation with Orca are not the program's leaks.
suppressions=$(cd "$(dirname "$0")/../sanitizer" && pwd)/lsan-screen-reader.supp
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$suppressions"
source "$(dirname "$0")/../e2e/drive.sh"
# Maps the Polish letters before Orca starts: it keeps the keyboard map it
# finds and puts it back when it ends.
require_display
load_facts "$key"

work=$ORCA_TEST_WORK
log=$work/orca.log
orca_pid=""
stop_orca() {
    [ -n "$orca_pid" ] || return 0
    kill -TERM "$orca_pid" 2>/dev/null || return 0
    local tries
    for tries in $(seq 1 100); do
        kill -0 "$orca_pid" 2>/dev/null || return 0
        sleep 0.05
    done
    kill -KILL "$orca_pid" 2>/dev/null || true
}
escape_held=""
finish() {
    [ -n "$escape_held" ] && xdotool keyup Escape
    [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null
    stop_orca
    if [ -n "${ORCA_TEST_LOG:-}" ] && [ -e "$log" ]; then tr -d '\r' <"$log" >"$ORCA_TEST_LOG"; fi
}
trap finish EXIT

# Orca writes its debug log through a buffered file, so the last lines would
# wait for the next few thousand. On a terminal each line is written at once:
# script gives Orca one, and copies what comes to the log as it comes. The
# locale keeps Orca's own words (role names) the same on every machine.
# Speech stays on: Orca 48 (Debian 13) drops a notification before the log
# when speech is off, while Orca 43 logs it either way. Without a speech
# server Orca logs each utterance and says nothing aloud; the address leads
# nowhere and the start command does not exist, so no speech-dispatcher of
# the user's is reached and none is started.
export ORCA_PID_FILE=$work/orca.pid ORCA_PREFS=$work/prefs
export SPEECHD_ADDRESS=unix_socket:$work/no-speech-dispatcher SPEECHD_CMD=$work/no-speech-dispatcher
LC_ALL=C.UTF-8 script -q -f -c 'echo $$ >"$ORCA_PID_FILE"; exec orca --debug-file /dev/tty -u "$ORCA_PREFS"' \
    "$log" </dev/null >/dev/null 2>&1 &
script_pid=$!

TIMEOUT=30

orca_alive() {
    if [ -z "$orca_pid" ] && [ -s "$ORCA_PID_FILE" ]; then
        orca_pid=$(cat "$ORCA_PID_FILE")
    fi
    kill -0 "$script_pid" 2>/dev/null
}

# The number of log lines so far: a mark to read on from.
mark() {
    if [ -e "$log" ]; then wc -l <"$log"; else echo 0; fi
}

# The log from line MARK + 1 on, without the terminal's carriage returns.
# (Readers take it whole into a variable first: a reader that stops early,
# such as grep -q, would make a pipeline fail under pipefail.)
log_since() {
    [ -e "$log" ] || return 0
    tr -d '\r' <"$log" | sed -n "$(($1 + 1)),\$p"
}

# The log up to line MARK.
log_until() {
    tr -d '\r' <"$log" | sed -n "1,$1p"
}

# What Orca spoke after MARK, one utterance a line.
spoken_since() {
    log_since "$1" | sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)'\( voice=[a-z]*\)\{0,1\} *{.*}$/\1/p"
}

# Waits until Orca has said something containing TEXT after MARK.
wait_spoken() {
    local since=$1 text=$2 deadline=$((SECONDS + TIMEOUT)) spoken
    while spoken=$(spoken_since "$since"); ! grep -qF -- "$text" <<<"$spoken"; do
        orca_alive || fail "Orca ended; the end of its log:$(printf '\n'; log_since 0 | tail -n 20)"
        if [ -n "${PROGRAM_PID:-}" ] && ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
            fail "$key ended while Orca was expected to say '$text'"
        fi
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "Orca did not say '$text' within ${TIMEOUT}s; it said:$(printf '\n'; spoken_since "$since")"
        sleep 0.05
    done
}

press_keys() {
    xdotool windowfocus --sync "$WINDOW"
    xdotool key --delay 15 "$@"
}

# Orca's moves of the focus after MARK.
focus_moves_since() {
    local text
    text=$(log_since "$1")
    grep -F "$FOCUS_MOVE" <<<"$text" || true
}

# Checks that the focus was on BUTTON at MARK and has not moved since.
expect_focus_kept() {
    local since=$1 button=$2 before moves
    before=$(log_until "$since")
    before=$(grep -F "$FOCUS_MOVE" <<<"$before" | tail -n 1)
    [[ $before == *"to $(printf "$FOCUS_ON_BUTTON" "$button")"* ]] || fail "the focus was not on $button: $before"
    moves=$(focus_moves_since "$since")
    [ -z "$moves" ] || fail "the focus moved after $button was pressed: $moves"
}

# Types the answers into the seven fields with the keyboard alone, as a
# learner does, and goes on to the check button; the caller presses it.
answer_round() {
    local k since
    for k in 1 2 3 4 5 6 7; do
        if [ "$k" -gt 1 ]; then
            since=$(mark)
            press_keys Tab space shift+Tab
            wait_spoken "$since" "Odpowiedź $k text."
        fi
        type_text "${1:-}"
        shift
    done
    since=$(mark)
    press_keys Tab Tab Tab Tab
    wait_spoken "$since" "Sprawdź $BUTTON."
}

# Orca is ready once it enters its event loop; each version says so in its
# own words: "Startup complete" (Orca 43, Debian 12), "Starting Atspi main
# event loop" (Orca 48, Debian 13).
ready='ORCA: (Startup complete|Starting Atspi main event loop)'
deadline=$((SECONDS + TIMEOUT))
while text=$(log_since 0); ! { [ -s "$ORCA_PID_FILE" ] && grep -qE "$ready" <<<"$text"; }; do
    orca_alive || fail "Orca could not be started; its log:$(printf '\n'; log_since 0 | tail -n 20)"
    [ "$SECONDS" -lt "$deadline" ] || fail "Orca did not start within ${TIMEOUT}s"
    sleep 0.05
done
orca_alive
# What Orca calls a button, and how its log writes a move of the focus.
if grep -qF 'ORCA: Startup complete' <<<"$text"; then
    BUTTON="push button"
    FOCUS_MOVE='ORCA: Changing locusOfFocus'
    FOCUS_ON_BUTTON='[push button | %s]'
else
    BUTTON=button
    FOCUS_MOVE='FOCUS MANAGER: Changing locus of focus'
    FOCUS_ON_BUTTON="[button: '%s']"
fi

start_program "$program"
wait_spoken 0 "Odpowiedź 1 text."
echo "Orca follows $key and its first field"

# Two wrong answers, the third and the sixth.
spoilt=()
for k in 1 2 3 4 5 6 7; do
    if [ "$k" = 3 ] || [ "$k" = 6 ]; then spoilt+=("${ANSWERS[$k]}x"); else spoilt+=("${ANSWERS[$k]}"); fi
done
answer_round "${spoilt[@]}"
checked=$(mark)
press_keys space
wait_spoken "$checked" "5 z 7 dobrze; źle: 3, 6"
expect_focus_kept "$checked" Sprawdź
mistakes=$(spoken_since "$checked")
mistakes=$(grep -F "z 7 dobrze" <<<"$mistakes")
echo "check with two wrong answers: Orca said: $mistakes"

since=$(mark)
press_keys shift+Tab shift+Tab
wait_spoken "$since" "Wyczyść $BUTTON."
cleared=$(mark)
press_keys space
wait_spoken "$cleared" "Nie sprawdzono"
expect_focus_kept "$cleared" Wyczyść
spoken=$(spoken_since "$cleared")
echo "clear: Orca said: $(grep -F "Nie sprawdzono" <<<"$spoken")"

since=$(mark)
press_keys Tab Tab Tab
wait_spoken "$since" "Odpowiedź 1 text."
answer_round "${ANSWERS[@]:1}"
checked=$(mark)
press_keys space
wait_spoken "$checked" "7 z 7 dobrze"
wait_spoken "$checked" "Doskonale !!!"
expect_focus_kept "$checked" Sprawdź
perfect=$(spoken_since "$checked")
perfect=$(grep -F "z 7 dobrze" <<<"$perfect")
echo "perfect check: Orca said: $perfect"

# Esc is held down until the program has ended, as a hand holds a key for
# longer than the program takes to close. While a screen reader listens to
# the keyboard, Qt's accessibility bridge keeps a copy of each key event until
# the reader answers whether it took the key; the release of an Esc sent at
# machine speed would still be waiting when the program ends, and that copy
# and its D-Bus message would be reported as leaks of the sanitizer build.
since=$(mark)
xdotool windowfocus --sync "$WINDOW"
xdotool keydown Escape
escape_held=1
expect_exit_status 0
PROGRAM_PID=""
xdotool keyup Escape
escape_held=""
wait_spoken "$since" "escape"

# Each check and the clearing were spoken once, and only what was told.
all=$(spoken_since 0)
[ "$(grep -cF "z 7 dobrze" <<<"$all")" -eq 2 ] || fail "the results were spoken $(grep -cF "z 7 dobrze" <<<"$all") times, not twice:$(printf '\n'; grep -F "z 7 dobrze" <<<"$all")"
[ "$(grep -cF "Nie sprawdzono" <<<"$all")" -eq 1 ] || fail "the clearing was not spoken once"
[ "$(grep -cF "Doskonale" <<<"$all")" -eq 1 ] || fail "the congratulation was not spoken once"
[[ $perfect == *"7 z 7 dobrze"*"Doskonale !!!"* ]] || fail "the congratulation was not spoken with the perfect check: $perfect"
echo "$key: Orca spoke each check's result and the congratulation once, and the focus stayed on Sprawdź"
