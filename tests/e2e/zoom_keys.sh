#!/usr/bin/env bash
# "Perkecil" (Ctrl+-) shows the graph smaller; "Ukuran asli" (Ctrl+0) brings
# back the picture of the 18-pixel cells pixel for pixel; "Tampilkan semua"
# (Ctrl+Shift+F) shows every vertex.
source "$(dirname "$0")/common.sh"
EXAMPLE=${1:?example graph}
start_lintara "$EXAMPLE"
window_geometry
# Keep the pointer off the client area: the status bar shows its cell.
xdotool mousemove 0 $((WY + WH + 20))
screenshot "$WORK/actual.png"
xdotool key ctrl+minus
screenshot "$WORK/smaller.png"
changed=$(compare -metric AE "$WORK/actual.png" "$WORK/smaller.png" null: 2>&1 || true)
echo "pixels changed by Ctrl+-: $changed"
((changed > 1000)) || fail "Ctrl+- did not zoom out"
white_actual=$(count_colour "$WORK/actual.png" white)
white_smaller=$(count_colour "$WORK/smaller.png" white)
((white_smaller < white_actual)) || fail "the discs did not get smaller ($white_smaller, $white_actual)"

xdotool key ctrl+0
screenshot "$WORK/back.png"
back=$(compare -metric AE "$WORK/actual.png" "$WORK/back.png" null: 2>&1 || true)
echo "pixels that differ after Ctrl+0: $back"
[[ "$back" == 0 ]] || fail "Ctrl+0 did not restore the picture"

xdotool key ctrl+shift+f
screenshot "$WORK/all.png"
highlight=$(count_colour "$WORK/all.png" "${HIGHLIGHT:-#308cc6}")
echo "highlight pixels when all is shown: $highlight"
((highlight > 40)) || fail "no edges after Tampilkan semua"
quit_lintara
echo "zoom_keys: ok"
