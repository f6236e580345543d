#!/usr/bin/env bash
# The table windows beside the main window in the real program: the toolbar opens both, the main
# window stays usable, and closing it with both open ends the program with exit code 0.
source "$(dirname "$0")/lib.sh"
e2e_arguments "$@"

start_x 1024 768
program_folder "$binary"
launch tables
app=$LAUNCHED
wait_for 30 visible_window "$MAIN" || fail "main window never showed"
window=$(visible_window "$MAIN" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 0.5

# The toolbar's first two buttons, in the band at the bottom of the window (pixels of the client area).
click() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.8
}
click 325 711
wait_for 20 visible_window "^Trignometric Ratio Tables$" || fail "the trigonometric table did not open"
# The main window is not blocked: its toolbar answers while the first table is open.
xdotool windowactivate "$window" 2> /dev/null || xdotool windowfocus "$window" || true
click 530 711
wait_for 20 visible_window "^Logarithmic Tables$" || fail "the log table did not open beside the trigonometric one"
import -window root "$artefacts/tables-open.png" || true

close_main_window "$window" "$app" tables
echo "e2e tables: passed"
