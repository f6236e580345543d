#!/usr/bin/env bash
# The main window as a student uses it, in the real program at 1024 x 768 and 120 dpi: the slide
# button brings the tree in, the tree opens the root and a book, a chapter click shows its text,
# and the close box ends the program. Screenshots are kept for a person to look at.
source "$(dirname "$0")/lib.sh"
e2e_arguments "$@"

start_x 1024 768
program_folder "$binary"
[ -d "$(dirname "$PROGRAM")/misc" ] || fail "the program folder has no book collection"
launch main
app=$LAUNCHED
wait_for 30 visible_window "$MAIN" || fail "main window never showed"
window=$(visible_window "$MAIN" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
origin_x=$X
origin_y=$Y
sleep 0.5

# Screen pixels of a point given in twips of the client area (12 twips a pixel).
click_twips() {
    xdotool mousemove $((origin_x + $1 / 12)) $((origin_y + $2 / 12)) click 1
    sleep 0.4
}
# The tree's rows are 300 twips high below its top edge at 108 twips and a one-pixel frame.
click_row() {
    xdotool mousemove $((origin_x + 200)) $((origin_y + 108 / 12 + 1 + 12 + 25 * $1)) click 1
    sleep 0.4
}
key() {
    xdotool key "$1"
    sleep 0.3
}
shot() { import -window root "$1"; }
# Pixels that differ between two screenshots inside a region WxH+X+Y of the client area.
region_diff() {
    local geometry=$1 a=$2 b=$3
    convert "$a" -crop "$geometry" +repage "$E2E_TMP/a.png"
    convert "$b" -crop "$geometry" +repage "$E2E_TMP/b.png"
    compare -metric AE "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1 || true
}
# The share of dark pixels inside a region, in thousandths.
ink() {
    convert "$1" -crop "$2" +repage -colorspace Gray -threshold 60% -format "%[fx:int((1-mean)*1000)]" info:
}

TREE="420x660+$((origin_x + 2))+$((origin_y + 12))"
# Below the reader pane's first lines and right of the slid-in tree.
PAGE="540x330+$((origin_x + 440))+$((origin_y + 320))"

shot "$E2E_TMP/before.png"
# 1. The slide button at 120, 8280 (1455 x 612 twips) brings the tree in.
click_twips $((120 + 1455 / 2)) $((8280 + 612 / 2))
shot "$E2E_TMP/slid.png"
changed=$(region_diff "$TREE" "$E2E_TMP/before.png" "$E2E_TMP/slid.png")
[ "${changed%%.*}" -gt 2000 ] || fail "the tree did not slide in ($changed pixels changed)"
cp "$E2E_TMP/slid.png" "$artefacts/mainwindow-tree.png"

# 2. The root shows the start page; the book collection's first book opens.
click_row 0
key Right
shot "$E2E_TMP/startpage.png"
click_row 4 # the book collection, after the three categories
key Right
click_row 5 # its first book
key Right
shot "$E2E_TMP/book.png"
opened=$(region_diff "$TREE" "$E2E_TMP/startpage.png" "$E2E_TMP/book.png")
[ "${opened%%.*}" -gt 500 ] || fail "the book did not open in the tree ($opened pixels changed)"

# 3. Its first chapter fills the reader pane with its text (the error text is one line at the top).
click_row 6
shot "$E2E_TMP/chapter.png"
cp "$E2E_TMP/chapter.png" "$artefacts/mainwindow-chapter.png"
kill -0 "$app" || fail "the program ended"
shown=$(region_diff "$PAGE" "$E2E_TMP/book.png" "$E2E_TMP/chapter.png")
[ "${shown%%.*}" -gt 2000 ] || fail "the chapter did not replace the start page ($shown pixels changed)"
dark=$(ink "$E2E_TMP/chapter.png" "$PAGE")
[ "$dark" -gt 10 ] || fail "the reader pane shows no chapter text (ink $dark/1000)"
names=$(for w in $(xdotool search --onlyvisible --pid "$app" "" 2> /dev/null); do xdotool getwindowname "$w"; done)
echo "$names" | grep -v -x -e "" -e "      $MAIN" | grep -q . && fail "another window is visible: $names"

# 4. The close box ends the program.
close_main_window "$window" "$app" main
stop_x
echo "e2e main window: all scenarios passed"
