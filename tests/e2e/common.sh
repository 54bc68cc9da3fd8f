# Shared steps of the end-to-end tests: the real lintara under an X server
# (with_xserver.sh gives each test its own), driven with xdotool and looked at
# through screenshots.
set -euo pipefail

LINTARA=${LINTARA:?path of the lintara program}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# Settings and recovery copies of the test's own, never the user's.
export XDG_CONFIG_HOME="$WORK/config" XDG_STATE_HOME="$WORK/state"
APP_PID=

fail() {
  echo "FAIL: $*" >&2
  # What the program itself said, for a failure seen only in CI.
  if [[ -s "$WORK/app.log" ]]; then
    echo "--- lintara's output (last 40 lines):" >&2
    tail -n 40 "$WORK/app.log" >&2
  fi
  [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null || true
  exit 1
}

# The first visible window whose name matches the pattern, waited for up to
# 20 s. A search that meets a window as it closes (a menu's, say) fails with
# BadWindow, so it is asked again rather than waited on with --sync.
find_window() {
  local found
  for _ in $(seq 100); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    if [[ -n $found ]]; then
      echo "$found"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# Starts lintara with the given arguments and waits for its main window.
start_lintara() {
  "$LINTARA" "$@" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  WINDOW=
  for _ in $(seq 100); do
    WINDOW=$(xdotool search --onlyvisible --name '^Penyunting Verteks$' 2>/dev/null | head -n 1) || true
    [[ -n $WINDOW ]] && break
    kill -0 "$APP_PID" 2>/dev/null || fail "lintara ended before its window showed"
    sleep 0.2
  done
  [[ -n $WINDOW ]] || fail "no window titled Penyunting Verteks"
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
  sleep 0.5
}

# The window's geometry: sets WX, WY, WW, WH.
window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$WINDOW" | sed 's/^X=/WX=/; s/^Y=/WY=/; s/^WIDTH=/WW=/; s/^HEIGHT=/WH=/')"
}

# The _NET_WM_NAME of a window, as the window manager shows it.
title_of() {
  xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

screenshot() {
  sleep 0.5
  import -window root "$1"
}

# How many pixels of the image have exactly this colour.
count_colour() {
  convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}

# Chooses Keluar from the Arsip menu and expects the program to end with 0.
# With "discard" as argument, answers the unsaved-changes question with
# "Tidak" (No).
quit_lintara() {
  window_geometry
  xdotool mousemove $((WX + 18)) $((WY + 10)) click 1
  sleep 0.5
  xdotool key Up Return
  if [[ "${1:-}" == discard ]]; then
    # The question box carries the plain title; the main window's has the
    # unsaved mark. Wait for the box rather than for a fixed time.
    local box
    box=$(find_window '^Penyunting Verteks$') || fail "no unsaved-changes question"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    sleep 0.2
    xdotool key alt+t
  fi
  local status=0
  for _ in $(seq 50); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$APP_PID" 2>/dev/null && fail "lintara did not close"
  wait "$APP_PID" || status=$?
  [[ $status -eq 0 ]] || fail "exit code $status"
}
