#!/usr/bin/env bash
# Crash recovery with the real program: an editor killed with kill -9 after
# an edit leaves a recovery copy; a second editor started while the first
# lives is not offered it; the next start offers it, "Ya" brings the edit
# back under the file's name and Ctrl+S writes it there; "Buang" deletes a
# copy and leaves none.
source "$(dirname "$0")/common.sh"
STATE="$XDG_STATE_HOME/lintara"
cp "${1:?example graph}" "$WORK/graph.grf"
vertices() { grep -c '^NODE\|^START\|^FINISH' "$1"; }
before=$(vertices "$WORK/graph.grf")

# The visible windows of a process titled "Penyunting Verteks" (the main
# window while nothing is unsaved, and the question box).
plain_windows() { xdotool search --onlyvisible --pid "$1" --name '^Penyunting Verteks$' 2>/dev/null || true; }
copies() { find "$STATE" -name '*.recovery' 2>/dev/null | wc -l; }

# Adds a vertex with the popup near the bottom right of the main window.
add_vertex() {
  window_geometry
  xdotool mousemove $((WX + WW - 60)) $((WY + WH - 60)) click 3
  sleep 0.5
  xdotool key Down Return
}

# Waits up to 10 s for the number of recovery copies to become $1.
wait_copies() {
  for _ in $(seq 50); do
    [[ $(copies) -eq $1 ]] && return 0
    sleep 0.2
  done
  fail "expected $1 recovery copies, found $(copies): $(ls -la "$STATE" 2>&1)"
}

# Kills the editor as a crash would.
kill_lintara() {
  kill -9 "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
}

# Starts lintara and waits for the question box beside its main window.
start_with_question() {
  "$LINTARA" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  WINDOW= BOX=
  local found=
  for _ in $(seq 100); do
    found=$(plain_windows "$APP_PID")
    [[ $(echo "$found" | grep -c .) -ge 2 ]] && break
    sleep 0.2
  done
  [[ $(echo "$found" | grep -c .) -ge 2 ]] || fail "no recovery question at start"
  # The box is the narrower of the two.
  local id width widest=0
  for id in $found; do
    width=$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^WIDTH=//p')
    if ((width > widest)); then
      widest=$width
      WINDOW=$id
    fi
  done
  for id in $found; do
    if [[ $id != "$WINDOW" ]]; then BOX=$id; fi
  done
  xdotool windowfocus --sync "$BOX" 2>/dev/null || xdotool windowfocus "$BOX"
  sleep 0.3
}

# 1. An edit, a copy within the delay, and a second editor that is not
#    offered it while the first lives.
start_lintara "$WORK/graph.grf"
FIRST_PID=$APP_PID
add_vertex
wait_copies 1
start_lintara
sleep 2
[[ $(plain_windows "$APP_PID" | grep -c .) -eq 1 ]] || fail "the second editor was offered a living editor's copy"
quit_lintara
APP_PID=$FIRST_PID
kill_lintara
[[ $(copies) -eq 1 ]] || fail "kill -9 did not leave the copy"

# 2. The next start offers it; "Ya" (Enter) restores it, unsaved, and Ctrl+S
#    writes it into the file.
start_with_question
screenshot "$WORK/question.png"
# LINTARA_E2E_SHOTS: a folder to keep the screenshot in, to look at.
if [[ -n "${LINTARA_E2E_SHOTS:-}" ]]; then cp "$WORK/question.png" "$LINTARA_E2E_SHOTS/"; fi
xdotool key Return
sleep 1
[[ "$(title_of "$WINDOW")" == "Penyunting Verteks *" ]] || fail "the restored graph is not unsaved: $(title_of "$WINDOW")"
xdotool windowfocus "$WINDOW" 2>/dev/null || true
xdotool key ctrl+s
sleep 1
after=$(vertices "$WORK/graph.grf")
echo "vertex lines before: $before, after recovery and save: $after"
((after == before + 1)) || fail "the saved file does not hold the recovered vertex"
wait_copies 0
quit_lintara

# 3. "Buang" deletes the copy: nothing is left.
start_lintara "$WORK/graph.grf"
add_vertex
wait_copies 1
kill_lintara
start_with_question
xdotool key alt+b
sleep 1
[[ $(plain_windows "$APP_PID" | grep -c .) -eq 1 ]] || fail "the question is still there"
wait_copies 0
[[ -z "$(find "$STATE" -name '*.grf')" ]] || fail "Buang left a start graph: $(ls "$STATE")"
((after == $(vertices "$WORK/graph.grf"))) || fail "Buang changed the file"
quit_lintara
echo "recovery: ok"
