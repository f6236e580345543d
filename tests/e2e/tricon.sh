#!/usr/bin/env bash
# The triangle constructor in the real program at 1024 x 768 and 120 dpi: the menu tree opens it,
# each model draws its triangle (photographed), a slow construction is stopped by Esc, which closes
# the window, and the main window goes on. Screenshots are kept for a person to look at.
source "$(dirname "$0")/lib.sh"
e2e_arguments "$@"

start_x 1024 768
program_folder "$binary"
launch tricon
app=$LAUNCHED
wait_main_window

# The share of dark pixels inside a region, in thousandths.
ink() {
    convert "$1" -crop "$2" +repage -colorspace Gray -threshold 60% -format "%[fx:int((1-mean)*1000)]" info:
}

# Main, the solvers, then "Triangle Constructor".
open_constructor() { open_solver 7 "^Dialog Caption$"; }
# The boxes t1 to t3 (Enter Data frame at 0, 4080), typed over.
box() {
    at 966 $((4080 + 1560 + 720 * ($1 - 1) + 144))
    key ctrl+a
    xdotool type --delay 60 "$2"
    sleep 0.2
}
model() { at 990 $((360 + 2280 + 96 + 576 * $1)); }

# Waits until the board stops changing: the construction has ended (Draw and the models are back).
settle() {
    local before="$E2E_TMP/settle-a.png" after="$E2E_TMP/settle-b.png" changed
    import -window root -crop "$BOARD" "$before"
    for _ in $(seq 60); do
        sleep 0.5
        import -window root -crop "$BOARD" "$after"
        changed=$(compare -metric AE "$before" "$after" null: 2>&1 || true)
        [ "${changed%%.*}" = 0 ] && return 0
        mv "$after" "$before"
    done
    return 1
}

open_constructor
BOARD="668x687+$((X + 170))+$((Y + 30))"
draw() { # model, three values, screenshot name
    model "$1"
    box 1 "$2"
    box 2 "$3"
    box 3 "$4"
    key Return # Draw is the default button
    settle || fail "$5: the construction did not end"
    import -window root "$E2E_TMP/$5.png"
    cp "$E2E_TMP/$5.png" "$artefacts/$5.png"
    dark=$(ink "$E2E_TMP/$5.png" "$BOARD")
    [ "$dark" -gt 2 ] || fail "$5: the board shows no triangle (ink $dark/1000)"
}
draw 0 60 5 70 tricon-asa
draw 1 4 120 2 tricon-sas
draw 2 5 4 3 tricon-sss

# At the slowest speed (Tab from the last box to the slider, Home) a construction takes seconds;
# Esc in the middle of it stops it and closes the window.
model 0
box 1 50
box 2 6
box 3 70
key Tab
key Home
key Return
sleep 1
key Escape
if ! wait_for 3 bash -c "! xdotool search --onlyvisible --name '^Dialog Caption$'"; then
    import -window root "$artefacts/tricon-not-closed.png"
    fail "Esc did not stop the construction and close the constructor"
fi
kill -0 "$app" || fail "the program ended with the constructor"

close_main_window "$window" "$app" tricon
stop_x
echo "e2e tricon: passed"
