#!/usr/bin/env bash
# Whole-process comparison on the 1000 x 1000 maze: wall time and peak
# memory (maximum resident set) of `lintara-cli search` against bgl_search,
# the same search written with the Boost Graph Library.
#
#   bench/compare.sh [BUILD_DIR]      (default build/bench; RUNS=5 runs each)
#
# BUILD_DIR is configured and built (Release, with the benchmarks) when it
# lacks the programs. Needs GNU time (/usr/bin/time, Debian package time).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
runs=${RUNS:-5}

cli=$build/src/cli/lintara-cli
bgl=$build/bench/bgl_search
gen=$build/bench/make_maze
maze=$build/bench/maze1000.grf

if [[ ! -x /usr/bin/time ]]; then
  echo "compare.sh: /usr/bin/time is missing (apt-get install time)" >&2
  exit 1
fi
if [[ ! -x $cli || ! -x $bgl || ! -x $gen ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINTARA_BENCH=ON -DLINTARA_TESTS=OFF
  cmake --build "$build" --target lintara-cli bgl_search make_maze -j "$(nproc)"
fi
if [[ ! -f $maze ]]; then
  "$gen" 1000 1000 "$maze" 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One run: appends "seconds kilobytes" to $tmp/$1.
measure() {
  local name=$1
  shift
  /usr/bin/time -f "%e %M" -o "$tmp/one" "$@" >"$tmp/$name.out"
  cat "$tmp/one" >>"$tmp/$name.runs"
}

# Both programs once to bring the file into the page cache, then in turn.
"$cli" search "$maze" >/dev/null
"$bgl" "$maze" >/dev/null
for ((i = 0; i < runs; i++)); do
  measure lintara "$cli" search "$maze"
  measure bgl "$bgl" "$maze"
done

# best, median and worst of a column of numbers
stats() { sort -g | awk '{v[NR] = $1} END {printf "%s %s %s\n", v[1], v[int((NR + 1) / 2)], v[NR]}'; }

echo "$(basename "$maze"): $(du -h "$maze" | cut -f1), $runs runs each, $(nproc) CPUs"
printf '%-22s %8s %8s %8s %12s\n' "program" "best s" "median s" "worst s" "peak RSS MB"
for name in lintara bgl; do
  read -r best median worst < <(cut -d' ' -f1 "$tmp/$name.runs" | stats)
  read -r _ kb _ < <(cut -d' ' -f2 "$tmp/$name.runs" | stats)
  label=$([[ $name == lintara ]] && echo "lintara-cli search" || echo "bgl_search")
  awk -v l="$label" -v b="$best" -v m="$median" -v w="$worst" -v k="$kb" \
    'BEGIN {printf "%-22s %8s %8s %8s %12.1f\n", l, b, m, w, k / 1024}'
done
echo
echo "lintara-cli: $(grep -m1 'Shortest path\|No path\|No search' "$tmp/lintara.out")"
echo "bgl_search:  $(head -n1 "$tmp/bgl.out")"
