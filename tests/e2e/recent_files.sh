#!/usr/bin/env bash
# "Buka terbaru" across restarts: files opened by earlier runs are offered,
# newest first; the one chosen opens (a vertex added and Ctrl+S land in it);
# a file deleted since is reported and leaves the list in the settings.
source "$(dirname "$0")/common.sh"
printf 'NODE 1 1 A\n' >"$WORK/a.grf"
printf 'NODE 2 2 B\n' >"$WORK/b.grf"
for f in a b; do
  start_lintara "$WORK/$f.grf"
  quit_lintara
done
settings="$XDG_CONFIG_HOME/lintara/lintara.conf"
grep -q "b.grf, .*a.grf" "$settings" || fail "the list was not kept: $(cat "$settings")"

# Arsip > Buka terbaru > the second item (a.grf).
open_recent() {
  window_geometry
  xdotool mousemove $((WX + 18)) $((WY + 10)) click 1
  sleep 0.5
  xdotool key Down Down Down Right
  sleep 0.5
  screenshot "$WORK/menu-$1.png"
  xdotool key "$1"
  sleep 0.5
}
start_lintara
open_recent 2
xdotool mousemove 0 0
xdotool key ctrl+Right ctrl+Right Insert ctrl+s
sleep 1
[[ "$(cat "$WORK/a.grf")" == $'NODE 1 1 A\nNODE 2 0 ' ]] || fail "a.grf was not opened from the list: $(cat "$WORK/a.grf")"
grep -q "a.grf, .*b.grf" "$settings" || fail "a.grf did not come first: $(cat "$settings")"

rm "$WORK/b.grf"
open_recent 2
# The box has the main window's title: wait for a second window of it.
BOX=
for _ in $(seq 50); do
  BOX=$(xdotool search --onlyvisible --name '^Penyunting Verteks$' 2>/dev/null | grep -vx "$WINDOW" | head -n 1) || true
  [[ -n $BOX ]] && break
  sleep 0.2
done
[[ -n $BOX ]] || fail "no box for the missing file"
xdotool windowfocus --sync "$BOX" 2>/dev/null || true
xdotool key Return
sleep 0.5
grep -q "b.grf" "$settings" && fail "the missing file stayed in the list: $(cat "$settings")"
grep -q "a.grf" "$settings" || fail "a.grf left the list"
quit_lintara
echo "recent_files: ok"
