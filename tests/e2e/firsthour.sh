#!/usr/bin/env bash
# A student's first hour in the real program: the diary on first use opens empty with no question,
# and the quadratic solver shows its longest tip whole (the description scrolls). Screenshots of
# both are kept for a person to look at.
source "$(dirname "$0")/lib.sh"
e2e_arguments "$@"

start_x 1024 768
program_folder "$binary"
rm -f "$(dirname "$PROGRAM")"/[Dd]iary.data
launch firsthour
app=$LAUNCHED
wait_for 30 visible_window "$MAIN" || fail "main window never showed"
window=$(visible_window "$MAIN" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
ox=$X
oy=$Y
sleep 0.5
# click_at X Y [CLICK ARGUMENTS]: arithmetic allowed in X and Y.
click_at() {
    local x=$(($1)) y=$(($2))
    shift 2
    xdotool mousemove "$x" "$y" click "${@:-1}"
    sleep 0.5
}
# The tree's rows are 300 twips high below its top edge at 108 twips and a one-pixel frame.
click_row() { click_at "ox + 200" "oy + 108 / 12 + 1 + 12 + 25 * $1"; }
key() {
    xdotool key "$1"
    sleep 0.3
}

# The slide button brings the tree in; the root and "Personal Management" open.
click_at "ox + (120 + 1455 / 2) / 12" "oy + (8280 + 612 / 2) / 12"
click_row 0
key Right
click_row 3
key Right

# 1. The diary, with no diary file: no question, an empty diary.
click_row 4
wait_for 20 visible_window "Personal D" || fail "the diary did not open"
sleep 1
visible_window "Error loading file" && fail "the diary asked the load question on first use"
import -window root "$artefacts/diary-first-use.png" || true
diary=$(visible_window "Personal D" | head -1)
[ "$(xdotool getwindowname "$diary")" = "Personal Diary - Saved" ] || fail "caption: $(xdotool getwindowname "$diary")"
eval "$(xdotool getwindowgeometry --shell "$diary")"
# "Exit Diary" at 8400, 7320 (1932 x 372 twips): nothing changed, so it closes at once.
click_at "X + (8400 + 966) / 12" "Y + (7320 + 186) / 12"
wait_for 20 sh -c "! xdotool search --onlyvisible --name 'Personal D'" || fail "Exit Diary did not close the diary"

# 2. The quadratic solver with a = -2, b = -2, c = 12: the first step's tip is the longest.
click_row 1
key Right
click_row 2
wait_for 20 visible_window "Quadratic Equation" || fail "the quadratic solver did not open"
sleep 1
quad=$(visible_window "Quadratic Equation" | head -1)
eval "$(xdotool getwindowgeometry --shell "$quad")"
# The three boxes of the equation, each selected by a double click and typed over.
for box in "157 -2" "334 -2" "498 12"; do
    set -- $box
    click_at "X + $1" "Y + 70" --repeat 2 1
    xdotool type --delay 80 -- "$2"
    sleep 0.3
done
# "Next Step" at 120, 6600 (2055 x 540 twips).
click_at "X + (120 + 1027) / 12" "Y + (6600 + 270) / 12"
sleep 1
import -window root "$artefacts/quad-longest-tip.png" || true
kill -0 "$app" || fail "the program ended"

xdotool key --window "$quad" alt+x || true
sleep 0.5
close_main_window "$window" "$app" firsthour
stop_x
echo "e2e first hour: all scenarios passed"
