#!/usr/bin/env bash
# A right click on an empty cell, "Tambah verteks" from the popup, and a new
# disc on the screenshot.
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
quit_lintara discard
echo "add_vertex: ok"
