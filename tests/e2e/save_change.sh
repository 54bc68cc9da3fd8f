#!/usr/bin/env bash
# Started with a file, a vertex added with the mouse, Ctrl+S, and the file on
# disk holds the change.
source "$(dirname "$0")/common.sh"
cp "${1:?example graph}" "$WORK/graph.grf"
before=$(grep -c '^NODE\|^START\|^FINISH' "$WORK/graph.grf")
start_lintara "$WORK/graph.grf"
window_geometry
xdotool mousemove $((WX + WW - 60)) $((WY + WH - 60)) click 3
sleep 0.5
xdotool key Down Return
sleep 0.3
xdotool key ctrl+s
sleep 1
after=$(grep -c '^NODE\|^START\|^FINISH' "$WORK/graph.grf")
echo "vertex lines before: $before, after: $after"
((after == before + 1)) || fail "the saved file does not hold the new vertex"
quit_lintara
echo "save_change: ok"
