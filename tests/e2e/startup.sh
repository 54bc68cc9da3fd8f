#!/usr/bin/env bash
# Started with an example file, the window appears, shows the graph, and
# closes through Keluar with exit code 0.
source "$(dirname "$0")/common.sh"
EXAMPLE=${1:?example graph}
start_lintara "$EXAMPLE"
screenshot "$WORK/shot.png"
# Edges in the highlight colour and the discs in white must be on screen.
highlight=$(count_colour "$WORK/shot.png" "${HIGHLIGHT:-#308cc6}")
white=$(count_colour "$WORK/shot.png" white)
echo "highlight pixels: $highlight, white pixels: $white"
((highlight > 40)) || fail "no edges on the screenshot"
((white > 500)) || fail "no vertices on the screenshot"
quit_lintara
echo "startup: ok"
