# The end-to-end scenarios, one table for every platform: sourced after
# drive.sh, whose platform parameters carry what differs (how a program is
# started and found, the frame around its client area). Each scenario starts
# the program, drives it with real keys and clicks through X, checks what a
# learner would see, and ends it; run_scenario NAME PROGRAM runs one.
#
#   window_and_answers  caption and place; the start screen; a round with a
#                       right, a wrong, a capitalised, a trailing-space and
#                       a Polish-letters-as-plain-letters answer and its
#                       circles; Clear; a perfect round and the
#                       congratulation, which Clear and a later check with
#                       mistakes keep; Esc ends it with status 0
#   focus_after_next    letters typed after clicking the next-picture
#                       button reach no field, Space presses it again,
#                       Shift+Tab reaches the newly opened field; the close
#                       box ends it with status 0
#   keyboard_only       a perfect round with the keyboard alone, then Esc
#   screens DIR         the three screens that are compared across
#                       platforms, in one run: DIR/start.png (the focus
#                       moved to the next-picture button), DIR/mistakes.png
#                       (four answers, the second wrong, and a check),
#                       DIR/perfect.png (after Clear, a perfect round and a
#                       check); all by keyboard, the pointer outside
SCENARIOS=(window_and_answers focus_after_next keyboard_only)

# How each circle colour is read on the screen.
declare -gA CIRCLE_RGB=([W]=255,255,255 [Y]=255,255,0 [R]=255,0,0)
FIELD_OPEN=255,255,255
FIELD_CLOSED=192,192,192

# The Polish letters and their capitals and plain letters, for the answers
# that are written wrong on purpose.
POLISH_SMALL=(ą ć ę ł ń ó ś ź ż)
POLISH_CAPITAL=(Ą Ć Ę Ł Ń Ó Ś Ź Ż)
POLISH_PLAIN=(a c e l n o s z z)

# The word with its first letter a capital.
capitalised() {
    local word=$1 i
    for i in "${!POLISH_SMALL[@]}"; do
        if [[ $word == "${POLISH_SMALL[i]}"* ]]; then
            echo "${POLISH_CAPITAL[i]}${word#"${POLISH_SMALL[i]}"}"
            return
        fi
    done
    echo "${word:0:1}" | tr a-z A-Z | tr -d '\n'
    echo "${word:1}"
}

# The word with each Polish letter written as its plain letter.
plain_letters() {
    local word=$1 i
    for i in "${!POLISH_SMALL[@]}"; do
        word=${word//"${POLISH_SMALL[i]}"/"${POLISH_PLAIN[i]}"}
    done
    echo "$word"
}

# The round of wrong answers: TYPED[1..7] and the circles they earn,
# CIRCLES. The cases go to the fields in order, except that the plain
# letters go to the first field whose answer has a Polish letter; the
# fields left over get their right answers.
make_mistakes_round() {
    local k free=() polish=
    TYPED=("" "" "" "" "" "" "" "")
    for k in 1 2 3 4 5 6 7; do
        if [ -z "$polish" ] && [ "$(plain_letters "${ANSWERS[k]}")" != "${ANSWERS[k]}" ]; then
            polish=$k
        else
            free+=("$k")
        fi
    done
    [ -n "$polish" ] || fail "no answer of this edition has a Polish letter"
    TYPED[polish]=$(plain_letters "${ANSWERS[polish]}")
    # right, wrong (the next picture's answer), capital, trailing space.
    TYPED[free[0]]=${ANSWERS[free[0]]}
    TYPED[free[1]]=${ANSWERS[$((free[1] % 7 + 1))]}
    TYPED[free[2]]=$(capitalised "${ANSWERS[free[2]]}")
    TYPED[free[3]]="${ANSWERS[free[3]]} "
    TYPED[free[4]]=${ANSWERS[free[4]]}
    TYPED[free[5]]=${ANSWERS[free[5]]}
    CIRCLES=""
    for k in 1 2 3 4 5 6 7; do
        [ "${TYPED[k]}" = "${ANSWERS[k]}" ] && CIRCLES+="Y" || CIRCLES+="R"
    done
}

press_keys() {
    xdotool windowfocus --sync "$WINDOW"
    xdotool key --delay "${KEY_DELAY:-15}" "$@"
}

# Types the words into fields 1..n, clicking into field 1 first, the
# next-picture button and then the newly opened field between them, and
# clicks the check button.
answer_with_clicks() {
    local words=("$@") k
    click_at ${CENTRE[Edit1]}
    [ -z "${words[0]}" ] || type_text "${words[0]}"
    for ((k = 1; k < ${#words[@]}; ++k)); do
        click_at ${CENTRE[ButtonNastepny]}
        expect_open_field $((k + 1))
        click_at ${CENTRE[Edit$((k + 1))]}
        [ -z "${words[k]}" ] || type_text "${words[k]}"
    done
    click_at ${CENTRE[ButtonSprawdz]}
}

# The same with the keyboard alone: from field 1, Tab to the next-picture
# button, Space, Shift+Tab back to the newly opened field; from the last
# field, four Tabs reach the check button, and Space.
answer_with_keys() {
    local words=("$@") k
    type_text "${words[0]}"
    for ((k = 1; k < ${#words[@]}; ++k)); do
        press_keys Tab space
        expect_open_field $((k + 1))
        press_keys shift+Tab
        type_text "${words[k]}"
    done
    press_keys Tab Tab Tab Tab space
}

# Waits for the circles to show COLOURS (seven of W, Y, R), keeping the last
# screenshot in SHOT.
expect_circles() {
    local want=$1 expected=() k tries colours
    for k in 0 1 2 3 4 5 6; do
        expected+=("${CIRCLE_RGB[${want:k:1}]}")
    done
    for tries in $(seq 1 40); do
        screenshot "$SHOT"
        colours=$(circle_colours "$SHOT")
        [ "$colours" = "${expected[*]}" ] && return 0
        sleep 0.05
    done
    fail "circles are $colours, expected $want (${expected[*]})"
}

# Field k's fill, just inside its bottom right corner where no text reaches.
field_fill() {
    local rect corner
    read -r -a rect <<<"${RECT[Edit$2]}"
    read -r -a corner <<<"$(device_point $((rect[2] + rect[0])) $((rect[3] + rect[1])))"
    pixel_at "$1" $((corner[0] - 4)) $((corner[1] - 4))
}

# Waits until only field OPEN is open (white) and the others are closed
# (silver), keeping the last screenshot in SHOT. Under Wine a click's effect
# shows a little later, so what is typed next waits for it.
expect_open_field() {
    local open=$1 k fill want tries wrong
    for tries in $(seq 1 40); do
        screenshot "$SHOT"
        wrong=
        for k in 1 2 3 4 5 6 7; do
            fill=$(field_fill "$SHOT" "$k")
            [ "$k" -eq "$open" ] && want=$FIELD_OPEN || want=$FIELD_CLOSED
            [ "$fill" = "$want" ] || { wrong="field $k is filled $fill, expected $want (field $open open)"; break; }
        done
        [ -z "$wrong" ] && return 0
        sleep 0.05
    done
    fail "$wrong"
}

# No letter shows in any field: every pixel inside a field, off its
# border, has the field's fill.
expect_empty_fields() {
    local k rect colours
    for k in 1 2 3 4 5 6 7; do
        read -r -a rect <<<"${RECT[Edit$k]}"
        colours=$(convert "$SHOT[$((rect[0] - 8))x$((rect[1] - 8))+$((rect[2] + 4))+$((rect[3] + 4))]" \
            -unique-colors -format '%k' info:)
        [ "$colours" -eq 1 ] || fail "field $k is not empty after Clear ($colours colours in it)"
    done
}

expect_instruction() {
    [ "$(red_pixels_in "$SHOT" $(instruction_start))" -gt 0 ] || fail "the instruction is not shown"
}

# The congratulation shows in place of the instruction.
expect_congratulation() {
    [ "$(red_pixels_in "$SHOT" $(instruction_start))" -eq 0 ] || fail "the instruction is still shown"
    [ "$(red_pixels_in "$SHOT" ${RECT[LabelDoskonale]})" -gt 400 ] || fail "\"Doskonale !!!\" is not shown"
}

scenario_window_and_answers() {
    start_program "$1"
    check_window_place
    expect_circles WWWWWWW
    expect_instruction
    expect_open_field 1

    make_mistakes_round
    answer_with_clicks "${TYPED[@]:1:7}"
    expect_circles "$CIRCLES"
    expect_instruction

    click_at ${CENTRE[ButtonWyczysc]}
    expect_circles WWWWWWW
    expect_open_field 1
    expect_empty_fields

    answer_with_clicks "${ANSWERS[@]:1:7}"
    expect_circles YYYYYYY
    expect_congratulation

    # Clear, and a check with every answer missing, keep the congratulation.
    click_at ${CENTRE[ButtonWyczysc]}
    expect_circles WWWWWWW
    expect_congratulation
    click_at ${CENTRE[ButtonSprawdz]}
    expect_circles RRRRRRR
    expect_congratulation

    press_keys Escape
    expect_exit_status 0
}

scenario_focus_after_next() {
    start_program "$1"
    type_text "${ANSWERS[1]}"
    click_at ${CENTRE[ButtonNastepny]}
    expect_open_field 2
    # Picture 2's answer, typed while the button has the focus: were it to
    # reach field 2 (open now), circle 2 would turn yellow, and in field 1,
    # circle 1 red.
    type_text "${ANSWERS[2]}"
    # Space presses the button again; what is typed then reaches no field
    # either.
    press_keys space
    expect_open_field 3
    type_text "${ANSWERS[2]}"
    press_keys shift+Tab
    type_text "${ANSWERS[3]}"
    click_at ${CENTRE[ButtonSprawdz]}
    expect_circles YRYRRRR

    "$SEND_DELETE_WINDOW" "$WINDOW" || fail "could not send the close request"
    expect_exit_status 0
}

scenario_keyboard_only() {
    start_program "$1"
    answer_with_keys "${ANSWERS[@]:1:7}"
    expect_circles YYYYYYY
    expect_congratulation
    press_keys Escape
    expect_exit_status 0
}

# Waits until two screenshots in a row are the same, then keeps the last.
settled_screenshot() {
    local out=$1 tries
    screenshot "$out.previous.png"
    for tries in $(seq 1 40); do
        sleep 0.1
        screenshot "$out"
        if [ "$(compare -metric AE "$out.previous.png" "$out" null: 2>&1 || true)" = 0 ]; then
            rm -f "$out.previous.png"
            return 0
        fi
        mv "$out" "$out.previous.png"
    done
    fail "the window of $out never settled"
}

scenario_screens() {
    local dir=$2
    pointer_away
    start_program "$1"
    press_keys Tab
    settled_screenshot "$dir/start.png"
    press_keys shift+Tab
    answer_with_keys "${ANSWERS[1]}" x "${ANSWERS[3]}" "${ANSWERS[4]}"
    expect_circles YRYYRRR
    settled_screenshot "$dir/mistakes.png"
    # From the check button back to Clear, Space, and on to field 1.
    press_keys shift+Tab shift+Tab space shift+Tab shift+Tab
    answer_with_keys "${ANSWERS[@]:1:7}"
    expect_circles YYYYYYY
    settled_screenshot "$dir/perfect.png"
    press_keys Escape
    expect_exit_status 0
}

# Runs one scenario: run_scenario NAME PROGRAM [ARGUMENT...]. Needs the
# edition's facts loaded (load_facts) and SEND_DELETE_WINDOW for the close box.
run_scenario() {
    local name=$1
    shift
    declare -F "scenario_$name" >/dev/null || fail "there is no scenario '$name'"
    SHOT=$(mktemp --suffix=.png)
    "scenario_$name" "$@"
    rm -f "$SHOT"
    echo "$KEY: $name passed"
}
