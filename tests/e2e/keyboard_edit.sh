#!/usr/bin/env bash
# A graph built, named, connected and saved with the keyboard alone: Insert
# adds vertices at the cursor cell, Ctrl+arrows move it, F2 names, Enter
# connects, Alt+arrows move a vertex, Ctrl+S saves through the file dialog
# and Ctrl+Q quits without a question, the graph being saved.
source "$(dirname "$0")/common.sh"
start_lintara
xdotool mousemove 0 0  # the pointer off the view
xdotool key Insert ctrl+Right ctrl+Right ctrl+Right ctrl+Right Insert F2
sleep 0.3
xdotool type --delay 50 Gambir
xdotool key Return
# (4, 0) to (0, 0): Enter, the band follows Ctrl+arrows, Enter.
xdotool key Return ctrl+Left ctrl+Left ctrl+Left ctrl+Left
screenshot "$WORK/band.png"
xdotool key Return
# The vertex at (0, 0) moves to (0, 2), one undo step each.
xdotool key alt+Down alt+Down
screenshot "$WORK/built.png"
[[ "$(title_of "$WINDOW")" == "Penyunting Verteks *" ]] || fail "the title does not show the changes"
# The band is the highlight colour inverted over the background.
band=$(count_colour "$WORK/band.png" "${BAND:-#df6329}")
after=$(count_colour "$WORK/built.png" "${BAND:-#df6329}")
echo "rubber band pixels while connecting: $band, after: $after"
((band > 40 && after == 0)) || fail "no rubber band that follows the cursor cell"

xdotool key ctrl+s
DIALOG=$(find_window '^Simpan sebagai') || fail "no save dialog"
xdotool windowfocus --sync "$DIALOG" 2>/dev/null || true
sleep 0.5
xdotool type --delay 20 "$WORK/keys.grf"
xdotool key Return
for _ in $(seq 50); do [[ -s "$WORK/keys.grf" ]] && break; sleep 0.2; done
expected=$'NODE 0 2 \nNODE 4 0 Gambir\nCONNECTOR 4 0 0 2'
[[ "$(cat "$WORK/keys.grf")" == "$expected" ]] || fail "saved: $(cat "$WORK/keys.grf")"

xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
sleep 0.3
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.2; done
kill -0 "$APP_PID" 2>/dev/null && fail "Ctrl+Q did not quit a saved graph"
status=0
wait "$APP_PID" || status=$?
((status == 0)) || fail "exit code $status"
echo "keyboard_edit: ok"
