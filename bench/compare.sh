#!/usr/bin/env bash
# Whole-process comparison on two mazes (default 1000 x 1000), one whose edge
# lines come in file order (make_maze --edges=file) and one whose edge lines
# are shuffled (--edges=shuffled:1): CPU time (user + system), wall time and
# peak memory (maximum resident set) of
#   lintara-cli search MAZE --json   against floor_search MAZE
#   lintara-cli save MAZE OUT        against floor_search --save MAZE OUT
# and, for scale, bgl_search (the same search with the Boost Graph Library).
# floor_search is the floor: a minimal single-threaded mmap + hand parser +
# CSR + BFS program that prints the same bytes (checked here). The runs are
# interleaved, so a busy machine slows all programs alike; the ratios are of
# median CPU times.
#
#   bench/compare.sh [BUILD_DIR]      (default build/bench)
#   RUNS=5 runs each; SIDE=1000 for SIDE x SIDE mazes.
#
# BUILD_DIR is configured and built (Release, with the benchmarks) when it
# lacks the programs. Needs GNU time (/usr/bin/time, Debian package time).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
runs=${RUNS:-5}
side=${SIDE:-1000}

cli=$build/src/cli/lintara-cli
bgl=$build/bench/bgl_search
floor=$build/bench/floor_search
gen=$build/bench/make_maze

if [[ ! -x /usr/bin/time ]]; then
  echo "compare.sh: /usr/bin/time is missing (apt-get install time)" >&2
  exit 1
fi
if [[ ! -x $cli || ! -x $bgl || ! -x $gen || ! -x $floor ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINTARA_BENCH=ON -DLINTARA_TESTS=OFF
  cmake --build "$build" --target lintara-cli bgl_search floor_search make_maze -j "$(nproc)"
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One run: appends "cpu-seconds wall-seconds kilobytes" to $tmp/$1.runs.
measure() {
  local name=$1
  shift
  /usr/bin/time -f "%U %S %e %M" -o "$tmp/one" "$@" >"$tmp/$name.out"
  awk '{printf "%.2f %s %s\n", $1 + $2, $3, $4}' "$tmp/one" >>"$tmp/$name.runs"
}

# median of a column of numbers
median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
col() { cut -d' ' -f"$2" "$tmp/$1.runs" | median; }

# One maze: makes it if needed, checks the bytes, runs every program in turn.
compare() {
  local order=$1 maze=$build/bench/maze$side-${1%%:*}.grf
  if [[ ! -f $maze ]]; then
    "$gen" "$side" "$side" "$maze" 1 "--edges=$order"
  fi
  rm -f "$tmp"/*.runs
  # Each program once to bring the file into the page cache and to check that
  # the floor gives the same bytes; then all in turn.
  "$cli" search "$maze" --json >"$tmp/lintara.json"
  "$floor" "$maze" >"$tmp/floor.json"
  cmp -s "$tmp/lintara.json" "$tmp/floor.json" || { echo "compare.sh: floor_search prints other bytes" >&2; exit 1; }
  "$cli" save "$maze" "$tmp/lintara.grf"
  "$floor" --save "$maze" "$tmp/floor.grf"
  cmp -s "$tmp/lintara.grf" "$tmp/floor.grf" || { echo "compare.sh: floor_search --save writes other bytes" >&2; exit 1; }
  "$bgl" "$maze" >/dev/null
  rm -f "$tmp"/*.json "$tmp"/*.grf
  for ((i = 0; i < runs; i++)); do
    measure search "$cli" search "$maze" --json
    measure floor "$floor" "$maze"
    measure save "$cli" save "$maze" "$tmp/out.grf"
    measure floorsave "$floor" --save "$maze" "$tmp/out.grf"
    measure bgl "$bgl" "$maze"
  done

  vertices=$(grep -c -E '^(NODE|START|FINISH) ' "$maze")
  echo "$(basename "$maze"): $(du -hL "$maze" | cut -f1), $vertices vertices, $runs runs each (interleaved), $(nproc) CPUs"
  printf '%-32s %10s %10s %12s %10s\n' "program" "CPU s" "wall s" "peak RSS MB" "bytes/vtx"
  row() {
    awk -v l="$1" -v c="$(col "$2" 1)" -v w="$(col "$2" 2)" -v k="$(col "$2" 3)" -v n="$vertices" \
      'BEGIN {printf "%-32s %10.2f %10.2f %12.1f %10.0f\n", l, c, w, k / 1024, k * 1024 / n}'
  }
  row "lintara-cli search --json" search
  row "floor_search" floor
  row "lintara-cli save" save
  row "floor_search --save" floorsave
  row "bgl_search" bgl
  echo
  awk -v a="$(col search 1)" -v b="$(col floor 1)" -v c="$(col save 1)" -v d="$(col floorsave 1)" -v g="$(col bgl 1)" \
    'BEGIN {printf "search --json / floor: %.2fx   save / floor: %.2fx   bgl_search / floor: %.2fx   (goal: at most 1.3x)\n", a / b, c / d, g / b}'
  echo "bgl_search: $(head -n1 "$tmp/bgl.out")"
}

compare file
echo
compare shuffled:1
