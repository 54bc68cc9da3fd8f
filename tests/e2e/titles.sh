#!/usr/bin/env bash
# Window titles are exactly the program's own, nothing appended: the main
# window and its message boxes "Penyunting Verteks", the About box "About".
source "$(dirname "$0")/common.sh"

printf 'EDGE 1 1\nNODE 1 1 A\n' >"$WORK/bad.grf"
"$LINTARA" "$WORK/bad.grf" >"$WORK/app.log" 2>&1 &
APP_PID=$!
# The bad line's box comes before the main window.
BOX=$(find_window '^Penyunting Verteks') || fail "no error box"
[[ "$(title_of "$BOX")" == "Penyunting Verteks" ]] || fail "error box titled '$(title_of "$BOX")'"
xdotool windowfocus --sync "$BOX" 2>/dev/null || true
xdotool key Return

sleep 1
WINDOW=$(find_window '^Penyunting Verteks') || fail "no main window"
[[ "$(title_of "$WINDOW")" == "Penyunting Verteks" ]] || fail "main window titled '$(title_of "$WINDOW")'"

# Bantuan is the last menu and "Tentang kami..." its last item.
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
sleep 0.5
xdotool key alt
sleep 0.3
xdotool key Left Return
sleep 0.5
xdotool key Up Return
ABOUT=$(find_window '^About') || fail "no About box"
[[ "$(title_of "$ABOUT")" == "About" ]] || fail "About box titled '$(title_of "$ABOUT")'"
xdotool key Return
sleep 0.5
quit_lintara
echo "titles: ok"
