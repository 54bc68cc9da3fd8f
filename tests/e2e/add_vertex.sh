#!/usr/bin/env bash
# A right click on an empty cell, "Tambah verteks" from the popup, and a new
# disc on the screenshot; Ctrl+Z takes it away, Ctrl+Shift+Z brings it back,
# and the title tells whether anything is unsaved.
source "$(dirname "$0")/common.sh"
start_lintara
window_geometry
screenshot "$WORK/before.png"
xdotool mousemove $((WX + WW / 2)) $((WY + WH / 2)) click 3
sleep 0.5
# "Tambah verteks" is the only enabled item of the popup on an empty cell.
xdotool key Down Return
screenshot "$WORK/after.png"
white_before=$(count_colour "$WORK/before.png" white)
white_after=$(count_colour "$WORK/after.png" white)
echo "white pixels before: $white_before, after: $white_after"
((white_after - white_before > 150)) || fail "no new disc on the screenshot"
[[ "$(title_of "$WINDOW")" == "Penyunting Verteks *" ]] || fail "the title does not show the unsaved change"

xdotool key ctrl+z
screenshot "$WORK/undone.png"
white_undone=$(count_colour "$WORK/undone.png" white)
echo "white pixels after Ctrl+Z: $white_undone"
((white_undone == white_before)) || fail "Ctrl+Z did not take the vertex away"
[[ "$(title_of "$WINDOW")" == "Penyunting Verteks" ]] || fail "the title still shows a change"

xdotool key ctrl+shift+z
screenshot "$WORK/redone.png"
white_redone=$(count_colour "$WORK/redone.png" white)
echo "white pixels after Ctrl+Shift+Z: $white_redone"
((white_redone == white_after)) || fail "Ctrl+Shift+Z did not bring the vertex back"
quit_lintara discard
echo "add_vertex: ok"
