#!/usr/bin/env bash
# The worked example stepped with the keys: F6 shows START alone in the
# frontier colour, F10 twice moves the frontier to the next vertices of the
# path, Shift+F10 moves it back, and Escape ends with the green path of
# "Cari!" and no frontier.
source "$(dirname "$0")/common.sh"
EXAMPLE=${1:?example graph}
FRONTIER='#ff8000'
PATH_GREEN='#008000'

# Where the frontier's discs end (X Y): the middle of the lowest row of
# frontier pixels, which the labels never cover.
frontier_foot() {
  local w h x y
  read -r w h x y < <(convert "$1" -fill black +opaque "$FRONTIER" -trim -format '%w %h %X %Y\n' info: | tr -d '+')
  # The first and last frontier pixel of that row.
  read -r x w < <(convert "$1" -crop "10000x1+0+$((y + h - 1))" +repage txt:- |
    awk -F'[,:]' -v c="${FRONTIER^^}" 'index($0, c) { if (lo == "") lo = $1; hi = $1 } END { print lo, hi - lo + 1 }')
  echo "$((x + w / 2)) $((y + h))"
}

start_lintara "$EXAMPLE"
step() {
  xdotool key "$1"
  screenshot "$WORK/$2.png"
}
step F6 start
step F10 one
step F10 two
step shift+F10 back
step Escape done

read -r x0 y0 < <(frontier_foot "$WORK/start.png")
read -r x1 y1 < <(frontier_foot "$WORK/one.png")
read -r x2 y2 < <(frontier_foot "$WORK/two.png")
read -r x3 y3 < <(frontier_foot "$WORK/back.png")
echo "frontier at ($x0, $y0), ($x1, $y1), ($x2, $y2), back ($x3, $y3)"
# START (1, 1), then (4, 1), then (4, 5): 3 cells right, then 4 cells down.
((x1 - x0 == 3 * 18 && y1 == y0)) || fail "F10 did not move the frontier to (4, 1)"
((x2 == x1 && y2 - y1 == 4 * 18)) || fail "the second F10 did not move the frontier to (4, 5)"
((x3 == x1 && y3 == y1)) || fail "Shift+F10 did not step back to (4, 1)"
orange=$(count_colour "$WORK/done.png" "$FRONTIER")
green=$(count_colour "$WORK/done.png" "$PATH_GREEN")
echo "after Escape: frontier pixels $orange, path pixels $green"
((orange == 0)) || fail "the frontier is still shown after Escape"
((green > 100)) || fail "no path after Escape"
quit_lintara
echo "stepping: ok"
