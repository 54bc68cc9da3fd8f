#!/usr/bin/env bash
# The editor's command line: --help and --version print and end the program
# without a window; an unknown option is wrong usage; of several files the
# first is opened and the rest named as not opened; a GraphML given on the
# command line comes in as a new unsaved graph.
source "$(dirname "$0")/common.sh"

out=$("$LINTARA" --help 2>/dev/null) || fail "--help exited with $?"
[[ $out == Usage:*--version* ]] || fail "--help printed: $out"
[[ $("$LINTARA" --version 2>/dev/null) =~ ^lintara\ [0-9]+\.[0-9]+ ]] || fail "--version"
status=0
"$LINTARA" --no-such-option >/dev/null 2>&1 || status=$?
((status == 2)) || fail "an unknown option exited with $status"
[[ -z $(xdotool search --onlyvisible --name 'Penyunting Verteks' 2>/dev/null) ]] || fail "a window was left open"

cat >"$WORK/k.graphml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <graph edgedefault="undirected"><node id="a"/><node id="b"/><edge source="a" target="b"/></graph>
</graphml>
XML
cp "$WORK/k.graphml" "$WORK/original.graphml"
"$LINTARA" "$WORK/k.graphml" "$WORK/other.grf" >"$WORK/app.log" 2>&1 &
APP_PID=$!
# Imported: unsaved from the start, so the title carries the mark.
WINDOW=$(find_window '^Penyunting Verteks \*$') || fail "no unsaved window for the GraphML"
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
sleep 0.5
grep -q "other.grf" "$WORK/app.log" || fail "the second file was not named: $(cat "$WORK/app.log")"
quit_lintara discard
cmp -s "$WORK/k.graphml" "$WORK/original.graphml" || fail "the GraphML changed"
echo "command line: ok"
