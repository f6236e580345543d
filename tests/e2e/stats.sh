#!/usr/bin/env bash
# The statistics window at 1024 x 768 and 120 dpi. First the real program: the menu tree opens it,
# a typed frequency table is drawn as a 2-D bar chart and a 3-D histogram, Close closes it and the
# main window goes on. Then every chart kind in 2-D and 3-D, photographed by the window test from
# inside its own process on the same kind of screen. Screenshots are kept for a person to look at.
source "$(dirname "$0")/lib.sh"
e2e_arguments "$1" "$2" "$3"
tests=$4

start_x 1024 768
program_folder "$binary"
launch stats
app=$LAUNCHED
wait_main_window

# The slide button brings the tree in; Main, the solvers, then "Statistical Problem Solver".
open_solver 6 "^Statistical Module$"
# The first cell of the frequency grid: its corner at 360, 2640 twips, a one-pixel frame, the number
# column 25 pixels wide, the header row 19 pixels high. The student goes on with the arrow keys.
first_cell() { click_at $((X + 30 + 1 + 25 + 60)) $((Y + 220 + 1 + 19 + 9)); }
CHART="$((519))x$((446))+$((X + (5628 + 216) / 12))+$((Y + (828 + 144) / 12))"

first_cell
for class in "0 10 3" "10 20 7" "20 30 12" "30 40 9" "40 50 5"; do
    set -- $class
    type_text "$1"
    key Right
    type_text "$2"
    key Right
    key Right
    type_text "$3"
    key Down
    key Left
    key Left
    key Left
done
import -window root "$E2E_TMP/typed.png"
at $((5640 + 120 + 846)) $((6720 + 1440 + 246)) # Bar Chart
import -window root "$artefacts/stats-program-bar-2d.png"
at $((5640 + 3840 + 200)) $((6720 + 1560 + 126)) # 3 - Dimensional
at $((5640 + 2040 + 726)) $((6720 + 840 + 246))  # Histogram
import -window root "$artefacts/stats-program-histogram-3d.png"
crop() { convert "$1" -crop "$CHART" +repage "$2"; }
crop "$E2E_TMP/typed.png" "$E2E_TMP/c0.png"
crop "$artefacts/stats-program-bar-2d.png" "$E2E_TMP/c1.png"
crop "$artefacts/stats-program-histogram-3d.png" "$E2E_TMP/c2.png"
drawn=$(compare -metric AE "$E2E_TMP/c0.png" "$E2E_TMP/c1.png" null: 2>&1 || true)
[ "${drawn%%.*}" -gt 5000 ] || fail "Bar Chart drew nothing ($drawn pixels changed)"
turned=$(compare -metric AE "$E2E_TMP/c1.png" "$E2E_TMP/c2.png" null: 2>&1 || true)
[ "${turned%%.*}" -gt 5000 ] || fail "the 3-D histogram looks like the bar chart ($turned pixels differ)"

# Close closes the window; the program and its main window go on.
at $((5640 + 5520 + 426)) $((6720 + 840 + 546))
wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Statistical Module$'" || fail "Close did not close it"
kill -0 "$app" || fail "the program ended with the statistics window"
close_main_window "$window" "$app" stats

# Every chart kind, from the window test.
export QT_ENABLE_HIGHDPI_SCALING=0 QT_QPA_PLATFORM=xcb
KESTROVA_SHOTS="$artefacts" "$tests" screenshots > "$E2E_TMP/shots.txt" 2>&1 ||
    fail "the window test failed: $(tail -5 "$E2E_TMP/shots.txt")"
# The chart area of the window as it stands centred on the screen.
CHART="520x450+480+80"
previous=""
for name in bar-2d histogram-2d polygon-2d pie bar-3d histogram-3d polygon-3d; do
    shot="$artefacts/stats-$name.png"
    [ -s "$shot" ] || fail "no picture of the $name chart"
    convert "$shot" -crop "$CHART" +repage "$E2E_TMP/$name.png"
    if [ -n "$previous" ]; then
        changed=$(compare -metric AE "$E2E_TMP/$previous.png" "$E2E_TMP/$name.png" null: 2>&1 || true)
        [ "${changed%%.*}" -gt 2000 ] || fail "the $name chart looks like the one before ($changed pixels differ)"
    fi
    previous=$name
done
stop_x
echo "e2e stats: passed"
