#!/usr/bin/env bash
# F1 opens the help window; Ctrl+Q with unsaved changes asks first: "Batal"
# (Escape) keeps the editor, "Tidak" quits.
source "$(dirname "$0")/common.sh"
start_lintara
xdotool key F1
HELP=$(find_window '^Bantuan Lintara$') || fail "F1 opened no help window"
screenshot "$WORK/help.png"
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
sleep 0.3
xdotool key Insert
sleep 0.3
[[ "$(title_of "$WINDOW")" == "Penyunting Verteks *" ]] || fail "Insert added no vertex"
xdotool key ctrl+q
# The question box carries the plain title; the main window's has the mark.
BOX=$(find_window '^Penyunting Verteks$') || fail "Ctrl+Q asked nothing"
xdotool windowfocus --sync "$BOX" 2>/dev/null || true
sleep 0.2
xdotool key Escape
sleep 1
kill -0 "$APP_PID" 2>/dev/null || fail "Batal did not keep the editor"
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
sleep 0.3
xdotool key ctrl+q
BOX=$(find_window '^Penyunting Verteks$') || fail "the second Ctrl+Q asked nothing"
xdotool windowfocus --sync "$BOX" 2>/dev/null || true
sleep 0.2
xdotool key alt+t
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.2; done
kill -0 "$APP_PID" 2>/dev/null && fail "Tidak did not quit"
status=0
wait "$APP_PID" || status=$?
((status == 0)) || fail "exit code $status"
echo "help_quit_keys: ok"
