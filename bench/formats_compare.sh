#!/usr/bin/env bash
# Whole-process comparison of the other graph formats on a maze (default
# 1000 x 1000): processor time (user + system) and peak memory (maximum
# resident set) of
#   lintara-cli convert MAZE.grf OUT.FMT   (export)  against lintara-cli save MAZE.grf OUT.grf
#   lintara-cli convert MAZE.FMT OUT.grf   (import)  against the same save (reading the .grf)
#   lintara-cli convert MAZE.dot OUT.grf             against agread_floor MAZE.dot (Graphviz's
#                                                    agread and agclose alone)
# for GraphML, CSV, JSON and DOT, and the imports also against
#   lintara-cli-full save MAZE.grf OUT.grf         (the program the imports run in)
# The runs are interleaved, so a busy machine
# slows all programs alike; the ratios are of median processor times.
#
#   bench/formats_compare.sh [BUILD_DIR]      (default build/bench)
#   RUNS=3 runs each; SIDE=1000 for a SIDE x SIDE maze.
#
# Goals: export at most 3x save (GraphML), 2x (CSV, JSON); import at most 4x
# (GraphML), 3x (CSV, JSON); DOT import at most 1.3x agread_floor; the peak
# memory of any import at most 2x that of save.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
runs=${RUNS:-3}
side=${SIDE:-1000}

cli=$build/src/cli/lintara-cli
full=$build/src/cli/lintara-cli-full
floor=$build/bench/agread_floor
gen=$build/bench/make_maze
maze=$build/bench/maze$side.grf

if [[ ! -x /usr/bin/time ]]; then
  echo "formats_compare.sh: /usr/bin/time is missing (apt-get install time)" >&2
  exit 1
fi
if [[ ! -x $cli || ! -x $full || ! -x $gen || ! -x $floor ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINTARA_BENCH=ON -DLINTARA_TESTS=OFF
  cmake --build "$build" --target lintara-cli lintara-cli-full agread_floor make_maze -j 2
fi
if [[ ! -f $maze ]]; then
  "$gen" "$side" "$side" "$maze" 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
formats=(graphml csv json dot)

# One run: appends "cpu-seconds kilobytes" to $tmp/$1.runs.
measure() {
  local name=$1
  shift
  /usr/bin/time -f "%U %S %M" -o "$tmp/one" "$@" >/dev/null 2>"$tmp/$name.err"
  awk '{printf "%.2f %s\n", $1 + $2, $3}' "$tmp/one" >>"$tmp/$name.runs"
}

# The maze in each format, once.
for f in "${formats[@]}"; do
  "$cli" convert "$maze" "$tmp/maze.$f" 2>/dev/null
done
for ((i = 0; i < runs; i++)); do
  measure save "$cli" save "$maze" "$tmp/out.grf"
  measure full-save "$full" save "$maze" "$tmp/out.grf"
  for f in "${formats[@]}"; do
    measure "export-$f" "$cli" convert "$maze" "$tmp/out.$f"
    measure "import-$f" "$cli" convert "$tmp/maze.$f" "$tmp/back.grf"
  done
  measure agread "$floor" "$tmp/maze.dot"
done

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
col() { cut -d' ' -f"$2" "$tmp/$1.runs" | median; }

echo "$(basename "$maze"): $(du -hL "$maze" | cut -f1), $runs runs each (interleaved), $(nproc) CPUs"
printf '%-34s %8s %10s %10s %8s %8s\n' "program" "CPU s" "ratio" "goal" "peak MB" "x save"
row() {  # label, name, base name, goal
  awk -v l="$1" -v c="$(col "$2" 1)" -v b="$(col "$3" 1)" -v g="$4" -v k="$(col "$2" 2)" -v s="$(col save 2)" \
    'BEGIN {printf "%-34s %8.2f %9.2fx %10s %8.0f %7.2fx\n", l, c, c / b, g, k / 1024, k / s}'
}
row "lintara-cli save" save save "1x"
row "lintara-cli-full save" full-save full-save "1x"
row "agread_floor (agread + agclose)" agread agread "1x"
for f in "${formats[@]}"; do
  case $f in graphml) g=3x ;; dot) g=- ;; *) g=2x ;; esac
  row "export $f (/ save)" "export-$f" save "$g"
done
for f in "${formats[@]}"; do
  case $f in graphml) g=4x ;; dot) g=- ;; *) g=3x ;; esac
  row "import $f (/ save)" "import-$f" save "$g"
done
row "import dot (/ agread_floor)" import-dot agread "1.3x"
# The imports run in the full program (Qt, Graphviz, the formats), whose own
# .grf read and write is the other yardstick.
for f in graphml csv json; do
  case $f in graphml) g=4x ;; *) g=3x ;; esac
  row "import $f (/ full save)" "import-$f" full-save "$g"
done
