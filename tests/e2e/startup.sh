#!/usr/bin/env bash
# Start-up as a person meets it: at 1024 x 768 and 120 dpi nothing is asked and nothing is printed,
# also without a session runtime folder; a second start ends silently; a damaged or blocked instance
# lock does not stop a start; at 800 x 600 the first question comes and No ends the program; the
# close box ends it.
source "$(dirname "$0")/lib.sh"
e2e_arguments "$@"

# 1. The supported display: the main window shows, the splash goes, no message box, and nothing
#    on stderr, even when the session has no runtime folder.
start_x 1024 768
program_folder "$binary"
session_run=$XDG_RUNTIME_DIR
unset XDG_RUNTIME_DIR
launch first
first=$LAUNCHED
wait_for 30 visible_window "$MAIN" || fail "main window never showed"
sleep 1
# Qt may map a helper window of its own; the program's own visible windows are the main one only.
names=$(for w in $(xdotool search --onlyvisible --pid "$first" "" 2>/dev/null); do xdotool getwindowname "$w"; done)
echo "$names" | grep -q "The Kestrova Package" || fail "no main window among: $names"
echo "$names" | grep -v -x -e "" -e "      $MAIN" | grep -q . && fail "another window is visible: $names"
import -window root "$artefacts/startup-1024x768.png" || true
[ -s "$E2E_TMP/first.log" ] && fail "a normal start printed: $(cat "$E2E_TMP/first.log")"

# 2. A second start from the same folder ends silently and leaves the first running.
launch second
second=$LAUNCHED
wait_for 30 process_gone "$second" || fail "second instance did not end"
wait "$second" || true
kill -0 "$first" || fail "first instance ended too"
[ "$(xdotool search --onlyvisible --name "$MAIN" | wc -l)" -eq 1 ] || fail "second instance showed a window"

# 3. The close box ends the program with exit code 0.
window=$(visible_window "$MAIN" | head -1)
"$xclose" "$window"
wait_for 30 process_gone "$first" || fail "closing the main window did not end the program"
set +e
wait "$first"
code=$?
set -e
[ "$code" -eq 0 ] || fail "exit code $code after closing the main window"
export XDG_RUNTIME_DIR=$session_run

# 3b. A lock that a crash left garbled is taken over; a lock that cannot be made lets the program
#     run and says so.
lock="$XDG_RUNTIME_DIR/kestrova-$(printf '%s' "$(cd "$(dirname "$PROGRAM")" && pwd -P)" | sha1sum | cut -c1-40).lock"
for damage in garbled folder; do
    rm -rf "$lock"
    if [ $damage = garbled ]; then printf '\001zz' > "$lock"; else mkdir "$lock"; fi
    launch "lock-$damage"
    started=$LAUNCHED
    wait_for 30 visible_window "$MAIN" || fail "no start with a $damage lock: $(cat "$E2E_TMP/lock-$damage.log")"
    if [ $damage = folder ]; then
        grep -q "cannot take the single-instance lock" "$E2E_TMP/lock-$damage.log" || fail "the blocked lock was not told"
    fi
    "$xclose" "$(visible_window "$MAIN" | head -1)"
    wait_for 30 process_gone "$started" || fail "the program with a $damage lock did not end"
    wait "$started" || true
done
rm -rf "$lock"
stop_x

# 4. 800 x 600: the resolution question; No ends the program before the main window maps.
start_x 800 600
launch small
small=$LAUNCHED
wait_for 30 visible_window "^The Kestrova Package$" || fail "no resolution question at 800 x 600"
import -window root "$artefacts/question-800x600.png" || true
visible_window "$MAIN" && fail "main window showed before the question was answered"
question=$(visible_window "^The Kestrova Package$" | head -1)
xdotool windowfocus "$question" || true
sleep 0.3
xdotool key n
wait_for 30 process_gone "$small" || fail "No did not end the program"
stop_x
echo "e2e start-up: all scenarios passed"
