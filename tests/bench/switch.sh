#!/usr/bin/env bash
# Topic and detail switches and full repaints of the real program
# (paint_bench.exe, built from win32/paint_bench.cpp) beside the least a
# switch between two windows can cost (switch_minimal.exe), both under Wine
# in a private Xvfb, in one run: the two programs take turns, ROUNDS times,
# and each figure is the median of the rounds' medians.
#
#   tests/bench/switch.sh [ROUNDS]     (default 5)
#
# Goals: every switch within one 60 Hz frame (16.7 ms) and within 1.5 times
# the minimal program's switch; every full repaint under 2 ms. The minimal
# program's figures for windows that hold what a topic screen holds as
# windows of its own show what those windows cost by themselves.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
rounds=${1:-5}

source tests/bench/bench.sh
bench="$root/build/windows-x64/paint_bench.exe"
minimal="$root/build/windows-x64/tests/bench/switch_minimal.exe"

# Runs a program in Wine's virtual desktop and prints what it printed.
run() {
  "$E2E_WINE" explorer "/desktop=bench,${E2E_DESKTOP_W}x${E2E_DESKTOP_H}" "$1" 2>/dev/null {E2E_LOCK_FD}>&- | tr -d '\r'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A figures
order=()
for round in $(seq 1 "$rounds"); do
  echo "round $round of $rounds" >&2
  while read -r line; do
    what=${line% *}
    [ -n "${figures[$what]+x}" ] || order+=("$what")
    figures[$what]+="${line##* } "
  done < <(run "$bench"; run "$minimal")
done

printf '\nUnder %s in Xvfb, median of %d rounds, in ms:\n' "$("$E2E_WINE" --version 2>/dev/null)" "$rounds"
base=$(tr ' ' '\n' <<<"${figures[minimal switch]}" | grep . | median)
for what in "${order[@]}"; do
  m=$(tr ' ' '\n' <<<"${figures[$what]}" | grep . | median)
  case "$what" in
    repaint* | "minimal repaint"*) goal="under 2" ;;
    minimal*) goal="" ;;
    *) goal=$(awk -v b="$base" 'BEGIN { g = 1.5 * b; if (g > 16.7) g = 16.7; printf "under %.3f", g }') ;;
  esac
  printf '%-28s %8.3f   %s\n' "$what" "$m" "$goal"
done
