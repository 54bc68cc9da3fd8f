#!/usr/bin/env bash
# Start-up of the editor as a whole process: from starting `lintara FILE` to
# its first frame on the screen, measured RUNS times under Xvfb.
#
#   bench/startup.sh LINTARA FILE [RUNS] [DISPLAY]
#
# The editor, started with LINTARA_FIRST_FRAME_CLOCK set, writes the wall
# clock once its window has painted its first frame; this script takes the
# clock just before starting it. Prints every run in seconds, then the median.
# Needs Xvfb (package xvfb). Starts its own X server on DISPLAY (default :77)
# and stops it at the end.
set -euo pipefail
LINTARA=${1:?path of the lintara program}
FILE=${2:?graph file to open}
RUNS=${3:-5}
DISP=${4:-:77}

WORK=$(mktemp -d)
XVFB_PID=
LINTARA_PID=
cleanup() {
    [[ -n $LINTARA_PID ]] && kill "$LINTARA_PID" 2>/dev/null || true
    if [[ -n $XVFB_PID ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb "$DISP" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
    kill -0 "$XVFB_PID" 2>/dev/null || { cat "$WORK/xvfb.log" >&2; exit 1; }
    xdpyinfo -display "$DISP" >/dev/null 2>&1 && break
    sleep 0.05
done

times=()
for run in $(seq "$RUNS"); do
    log="$WORK/run$run.log"
    start=$(date +%s.%N)
    DISPLAY=$DISP QT_QPA_PLATFORM=xcb LINTARA_FIRST_FRAME_CLOCK=1 "$LINTARA" "$FILE" 2>"$log" &
    LINTARA_PID=$!
    frame=
    for _ in $(seq 600); do
        frame=$(sed -n 's/^first frame //p' "$log")
        [[ -n $frame ]] && break
        kill -0 "$LINTARA_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill "$LINTARA_PID" 2>/dev/null || true
    wait "$LINTARA_PID" 2>/dev/null || true
    LINTARA_PID=
    if [[ -z $frame ]]; then
        echo "run $run: no first frame within 30 s" >&2
        cat "$log" >&2
        exit 1
    fi
    t=$(awk -v a="$start" -v b="$frame" 'BEGIN { printf "%.3f", b - a }')
    echo "run $run: $t s"
    times+=("$t")
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "median: %s s\n", v[int((NR + 1) / 2)] }'
