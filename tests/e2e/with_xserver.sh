#!/usr/bin/env bash
# Runs a command under an X server of its own: Xvfb picks a free display
# and says which once it takes connections (-displayfd), and the server is
# waited for until it has gone, so that the next test's server never meets
# this one's socket or lock file on their way out.
set -euo pipefail
dir=$(mktemp -d)
xpid=
finish() {
  if [[ -n $xpid ]]; then
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap finish EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$dir/display" 2>"$dir/xvfb.log" &
xpid=$!
# The number is written, with a newline, when the server is ready.
for _ in $(seq 400); do
  [[ $(wc -l <"$dir/display") -ge 1 ]] && break
  if ! kill -0 "$xpid" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
display=$(head -n 1 "$dir/display")
[[ -n $display ]] || { echo "Xvfb gave no display within 20 s" >&2; cat "$dir/xvfb.log" >&2; exit 1; }

status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
