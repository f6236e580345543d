#!/usr/bin/env bash
# The real program under a window manager (openbox) at 1024 x 768 and 120 dpi: each tool window the
# menu tree opens, the enlarged graph opened from the simultaneous-equation solver and a message box
# belong to the window that opened them (WM_TRANSIENT_FOR), and each tool window still asks for no
# minimize or maximize box and keeps its fixed size, so that the window manager offers no maximize.
# Typed digits reach the first box of a solver that has just opened. Screenshots of the windows are
# kept for a person to look at.
source "$(dirname "$0")/lib.sh"
e2e_arguments "$@"
for tool in xprop xwininfo; do
    command -v "$tool" > /dev/null || fail "$tool is not installed (scripts/setup --tests)"
done

start_x 1024 768
start_wm
program_folder "$binary"
launch owners
app=$LAUNCHED
wait_for 30 visible_window "$MAIN" || fail "main window never showed"
main=$(visible_window "$MAIN" | head -1)
client_corner "$main"
main_x=$X
main_y=$Y
sleep 0.5

# owned WINDOW OWNER WHAT [any]: WINDOW is transient for OWNER; unless "any" is given, it also asks
# for neither a minimize nor a maximize box and for one fixed size, and may not be maximized.
owned() {
    local window=$1 owner=$2 what=$3 props transient hints flags functions decorations
    props=$(xprop -id "$window" WM_TRANSIENT_FOR _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS WM_NORMAL_HINTS)
    transient=$(sed -n 's/^WM_TRANSIENT_FOR(WINDOW): window id # //p' <<< "$props")
    [ -n "$transient" ] && [ "$((transient))" -eq "$((owner))" ] ||
        fail "$what: WM_TRANSIENT_FOR is ${transient:-not set}, not $(printf '0x%x' "$owner")"
    [ "${4:-}" = any ] && return 0
    hints=$(sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p' <<< "$props" | tr -d ,)
    read -r flags functions decorations _ <<< "$hints"
    [ -n "${decorations:-}" ] || fail "$what: no _MOTIF_WM_HINTS"
    # Functions: 1 all, 8 minimize, 16 maximize; decorations: 1 all, 32 minimize, 64 maximize.
    if ((flags & 1)) && ((functions & 1 || functions & 24)); then
        fail "$what: asks for a minimize or maximize function ($hints)"
    fi
    if ((flags & 2)) && ((decorations & 1 || decorations & 96)); then
        fail "$what: asks for a minimize or maximize box ($hints)"
    fi
    grep -q '_NET_WM_ACTION_MAXIMIZE' <<< "$props" && fail "$what: the window manager lets it be maximized"
    local min max
    min=$(sed -n 's/^.*minimum size: //p' <<< "$props")
    max=$(sed -n 's/^.*maximum size: //p' <<< "$props")
    [ -n "$min" ] && [ "$min" = "$max" ] || fail "$what: not of one fixed size (minimum $min, maximum $max)"
    return 0
}

# opened CAPTION: waits for the window the tree opened; sets win and X, Y (its client corner).
opened() {
    wait_for 20 visible_window "$1" || fail "the tree did not open $1"
    win=$(visible_window "$1" | head -1)
    client_corner "$win"
    sleep 1
}
shot() { import -window root "$artefacts/owners-$1.png"; }
# closed WINDOW CAPTION: its close box closes it.
closed() {
    "$xclose" "$1"
    wait_for 20 bash -c "! xdotool search --onlyvisible --name '$2'" || fail "the close box did not close $2"
}

# The tree's rows are 300 twips high below its top edge at 108 twips and a one-pixel frame.
row() { click_at $((main_x + 200)) $((main_y + 108 / 12 + 1 + 12 + 25 * $1)); }
# The slide button brings the tree in; Main and the problem solvers open.
click_at $((main_x + (120 + 1455 / 2) / 12)) $((main_y + (8280 + 612 / 2) / 12))
row 0
key Right
row 1
key Right

# The variation solver: transient for the main window; the first digit typed is in its first box.
row 3
opened "^Variation Solver$"
owned "$win" "$main" "variation solver"
type_text 6
shot variation
closed "$win" "^Variation Solver$"

row 4
opened "^Graph Plotter$"
owned "$win" "$main" "graph plotter"
shot graph
closed "$win" "^Graph Plotter$"

# The simultaneous-equation solver: 2x + 3y = 12 and x - y = 1 typed from its first box on, solved,
# and the enlarged graph, which belongs to the solver.
row 5
opened "^Simultaneous Linear Equations Solver$"
simeq=$win
owned "$simeq" "$main" "simultaneous-equation solver"
for value in 2 3 12 1 -1 1; do
    xdotool type --delay 60 -- "$value"
    key Tab
done
at $((120 + 906)) $((8280 + 246))
shot simeq
at $((6120 + 966)) $((8280 + 246))
sleep 1
chart=$(xdotool getactivewindow)
[ "$chart" != "$simeq" ] && [ "$chart" != "$main" ] || fail "Show graph opened no window"
owned "$chart" "$simeq" "enlarged graph"
shot simeq-graph
client_corner "$chart"
at $((6000 + 666)) $((240 + 186))
wait_for 10 bash -c "! xwininfo -id $chart | grep -q IsViewable" || fail "Close did not close the enlarged graph"
closed "$simeq" "^Simultaneous Linear Equations Solver$"

row 6
opened "^Statistical Module$"
owned "$win" "$main" "statistics window"
shot stats
closed "$win" "^Statistical Module$"

# The triangle constructor: a refused triangle's message belongs to it; then a triangle drawn.
row 7
opened "^Dialog Caption$"
tricon=$win
owned "$tricon" "$main" "triangle constructor"
box() { # the boxes t1 to t3 (Enter Data frame at 0, 4080), typed over
    at 966 $((4080 + 1560 + 720 * ($1 - 1) + 144))
    key ctrl+a
    xdotool type --delay 60 "$2"
    sleep 0.2
}
box 1 100
box 2 5
box 3 100
key Return
sleep 1
message=$(xdotool getactivewindow)
[ "$(xdotool getwindowname "$message")" = "The Kestrova Package" ] || fail "no message for a refused triangle"
owned "$message" "$tricon" "message box" any
shot message-box
key Return
box 1 60
box 3 60
key Return
# The construction has ended when the board stops changing.
board="668x687+$((X + 170))+$((Y + 30))"
import -window root -crop "$board" "$E2E_TMP/board-a.png"
for _ in $(seq 60); do
    sleep 0.5
    import -window root -crop "$board" "$E2E_TMP/board-b.png"
    changed=$(compare -metric AE "$E2E_TMP/board-a.png" "$E2E_TMP/board-b.png" null: 2>&1 || true)
    [ "${changed%%.*}" = 0 ] && break
    mv "$E2E_TMP/board-b.png" "$E2E_TMP/board-a.png"
done
[ "${changed%%.*}" = 0 ] || fail "the construction did not end"
shot tricon
closed "$tricon" "^Dialog Caption$"

# The circuits, below the problem solvers.
row 8
key Right
row 9
opened "^Three resistances connected in series combination$"
owned "$win" "$main" "series circuit"
shot series
closed "$win" "^Three resistances connected in series combination$"
row 10
opened "^Resistances connected in Parallel combination$"
owned "$win" "$main" "parallel circuit"
shot parallel
closed "$win" "^Resistances connected in Parallel combination$"

kill -0 "$app" || fail "the program ended with a tool window"
close_main_window "$main" "$app" owners
stop_x
echo "e2e owners: passed"
