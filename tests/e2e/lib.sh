# Shared pieces of the end-to-end scripts: a private X server, a copy of the program folder, bounded waits.
set -euo pipefail
# Leaks in system libraries at exit are not the program's (see the suppressions file).
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

E2E_PIDS=()
cleanup() {
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    [ -n "${E2E_TMP:-}" ] && rm -rf "$E2E_TMP"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_x WIDTH HEIGHT: a free display of that size; sets DISPLAY.
start_x() {
    local width=$1 height=$2 n
    for n in $(seq 90 160); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "${width}x${height}x24" -nolisten tcp > /dev/null 2>&1 &
        local pid=$!
        E2E_PIDS+=("$pid")
        for _ in $(seq 50); do
            [ -e "/tmp/.X11-unix/X$n" ] && break
            sleep 0.1
        done
        if kill -0 "$pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
            export DISPLAY=":$n"
            XSERVER_PID=$pid
            return 0
        fi
    done
    fail "no free X display"
}

# start_wm: openbox on the display, for the scripts that look at what a window manager makes of
# the windows (their title bars, which window each belongs to). Ends with the script.
start_wm() {
    command -v openbox > /dev/null || fail "openbox is not installed (scripts/setup --tests)"
    openbox --sm-disable > /dev/null 2>&1 &
    E2E_PIDS+=("$!")
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"
}

# client_corner WINDOW: the screen position of the window's client area (inside any frame); sets X, Y.
client_corner() {
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "X=" $4} /Absolute upper-left Y/ {print "Y=" $4}')"
}

stop_x() {
    kill "$XSERVER_PID" 2>/dev/null || true
    wait "$XSERVER_PID" 2>/dev/null || true
}

# program_folder BINARY: a private copy of the program folder; sets PROGRAM.
program_folder() {
    E2E_TMP=${E2E_TMP:-$(mktemp -d)}
    local folder="$E2E_TMP/program-$RANDOM"
    mkdir -p "$folder"
    cp -r "$(dirname "$1")/." "$folder/"
    PROGRAM="$folder/$(basename "$1")"
    export HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/run" XDG_CONFIG_HOME="$E2E_TMP/config"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# wait_for SECONDS COMMAND...: runs COMMAND until it succeeds.
wait_for() {
    local seconds=$1
    shift
    local end=$((SECONDS + seconds))
    until "$@" > /dev/null 2>&1; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.2
    done
}

visible_window() { xdotool search --onlyvisible --name "$1"; }
process_gone() { ! kill -0 "$1" 2>/dev/null; }

# e2e_arguments BINARY XCLOSE ARTEFACTS: what every script is given; the real program's settings.
MAIN="QEL     -      The Kestrova Package"
e2e_arguments() {
    binary=$1
    xclose=$2
    artefacts=$3
    mkdir -p "$artefacts"
    export QT_FONT_DPI=120
    unset QT_QPA_PLATFORM
}

# launch NAME: starts the program in the background, its output in NAME.log; sets LAUNCHED.
launch() {
    "$PROGRAM" > "$E2E_TMP/$1.log" 2>&1 &
    LAUNCHED=$!
    E2E_PIDS+=("$LAUNCHED")
}

# close_main_window WINDOW PID NAME: the main window's close box ends the program started by
# `launch NAME` within 30 seconds, with exit code 0 and no fault in its log. The X server stays.
close_main_window() {
    local window=$1 pid=$2 log="$E2E_TMP/$3.log" code
    "$xclose" "$window"
    wait_for 30 process_gone "$pid" || fail "closing the main window did not end the program"
    set +e
    wait "$pid"
    code=$?
    set -e
    [ "$code" -eq 0 ] || fail "exit code $code after closing the main window"
    grep -q "fault" "$log" && fail "faults reported: $(cat "$log")"
    return 0
}

# ---- driving the real program with xdotool ----
click_at() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.4
}
key() {
    xdotool key "$1"
    sleep 0.3
}
type_text() {
    xdotool type --delay 60 "$1"
    sleep 0.3
}
# wait_main_window: waits for the main window; sets window (its id) and main_x, main_y (its corner).
wait_main_window() {
    wait_for 30 visible_window "$MAIN" || fail "main window never showed"
    window=$(visible_window "$MAIN" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    main_x=$X
    main_y=$Y
    sleep 0.5
}
# The tree's rows are 300 twips high below its top edge at 108 twips and a one-pixel frame.
click_row() { click_at $((main_x + 200)) $((main_y + 108 / 12 + 1 + 12 + 25 * $1)); }
# open_solver ROW CAPTION: slides the tree in, opens Main and the problem solvers, clicks the solver's
# row and waits for its window; sets X, Y to the window's client corner.
open_solver() {
    click_at $((main_x + (120 + 1455 / 2) / 12)) $((main_y + (8280 + 612 / 2) / 12))
    click_row 0
    key Right
    click_row 1
    key Right
    click_row "$1"
    wait_for 20 visible_window "$2" || fail "the tree did not open $2"
    eval "$(xdotool getwindowgeometry --shell "$(visible_window "$2" | head -1)")"
}
# Screen pixels of a point given in twips of the opened window's client area.
at() { click_at $((X + $1 / 12)) $((Y + $2 / 12)); }
