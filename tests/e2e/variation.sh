#!/usr/bin/env bash
# The variation solver in the real program at 1024 x 768 and 120 dpi: the menu tree opens it, each
# of its three tabs comes to the front and is photographed after a few steps, Exit closes it and
# the main window goes on. Screenshots are kept for a person to look at.
source "$(dirname "$0")/lib.sh"
e2e_arguments "$@"

start_x 1024 768
program_folder "$binary"
launch variation
app=$LAUNCHED
wait_main_window

# The slide button brings the tree in; Main, then the solvers, then "Variation Solver".
open_solver 3 "^Variation Solver$"
# The three tabs share the strip of the tab control (120, 120, 10692 twips wide).
tab() { at $((120 + 10692 * (2 * $1 + 1) / 6)) 290; }
step() { at $((240 + 1206)) $((6960 + 246)); }

# Direct variation: x 6, y 4, all five steps with the new x 3.
at 907 2010 # the x box: tab control, Solution frame and box offsets, plus half the box
type_text 6
at 2587 2010
type_text 4
for _ in 1 2 3 4; do step; done
type_text 3
step
import -window root "$artefacts/variation-direct.png"

# Inverse variation: x 2, y 4, all four steps with the new x 2.
tab 1
at 787 2610
type_text 2
at 2467 2610
type_text 4
for _ in 1 2 3; do step; done
type_text 2
step
import -window root "$artefacts/variation-inverse.png"

# The table: (1, 3) and (2, 6) complete, a y of 9 alone; Solve fills its x.
tab 2
# Cell (column, row) in pixels: the grid at 20, 40, its label column 60 wide, columns 114, rows 23.
cell() { click_at $((X + 20 + 60 + 114 * ($1 - 1) + 57)) $((Y + 40 + 23 * $2 + 11)); }
cell 1 1; type_text 1
cell 1 2; type_text 3
cell 2 1; type_text 2
cell 2 2; type_text 6
cell 3 2; type_text 9
step
import -window root "$artefacts/variation-table.png"

# Exit closes the solver; the program and its main window go on.
at $((8280 + 1206)) $((6960 + 246))
wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Variation Solver$'" || fail "Exit did not close the solver"
kill -0 "$app" || fail "the program ended with the solver"

close_main_window "$window" "$app" variation
stop_x
echo "e2e variation: passed"
