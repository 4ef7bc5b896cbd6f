#!/usr/bin/env bash
# Resident memory of wandrel.exe beside the smallest Win32 program
# (minimal.exe, built from minimal.c), both under Wine in a private Xvfb:
# the resident size of the program's own process (VmRSS) once its first
# screen is up and painted, and, for wandrel.exe started from the setup
# wizard, again after every view of every screen has been shown once,
# walked with real clicks as a user walks the tour (walk_tour, the same
# walk as the end-to-end test walk.sh). Each figure is the median of the
# runs, in MB (10^6 bytes).
#
#   tests/bench/memory.sh [RUNS]     (default 3)
#
# WANDREL_EXE=FILE measures another x86_64 build of the program instead.
#
# Goal: after every view, within 4 MB of the first screen's figure.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
runs=${1:-3}

source tests/bench/bench.sh
# Where every view's boxes and pictures lie, as the model has it.
wandrel_build native e2e_views
export WANDREL_VIEWS="$root/build/native/tests/e2e/views.txt" WANDREL_ASSETS="$root/assets"
export WANDREL_EXE=${WANDREL_EXE:-$root/build/windows-x64/wandrel.exe}
source tests/e2e/views.sh
minimal="$root/build/windows-x64/tests/bench/minimal.exe"
[ -f "$minimal" ] || { echo "no $minimal: is tests/bench part of the windows-x64 build?" >&2; exit 1; }

# Resident size of the one running EXE, in kB, once the screen is still.
rss_kb() {
  local pids
  e2e_settle
  pids=$(bench_pids "$1")
  [ "$(wc -w <<<"$pids")" = 1 ] || e2e_die "expected one process running $1, found: ${pids:-none}"
  awk '/^VmRSS:/ { print $2 }' "/proc/$pids/status"
}

mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }'; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# The median of one figure's runs, in kB.
median_kb() { tr ' ' '\n' <<<"${kb[$1]}" | grep . | median; }

# The walk only clicks; what each view shows is walk.sh's to check.
nothing() { :; }

declare -A kb
order=("minimal.exe" "wandrel.exe, contacts screen" "wandrel.exe FromDBSetupWiz, welcome screen"
  "wandrel.exe FromDBSetupWiz, after every view")
for run in $(seq 1 "$runs"); do
  echo "run $run of $runs" >&2
  e2e_start "$minimal"
  e2e_wait_window '^Minimal$' 30 >/dev/null || e2e_die "minimal.exe showed no window"
  k=$(rss_kb "$minimal") && kb[${order[0]}]+="$k "
  bench_end "$minimal"
  e2e_wait_no_window '^Minimal$' 10 || true

  e2e_open_wandrel
  k=$(rss_kb "$WANDREL_EXE") && kb[${order[1]}]+="$k "
  bench_end "$WANDREL_EXE"
  e2e_wait_no_window '^Orvel Wandrel$' 10 || true

  e2e_open_wandrel FromDBSetupWiz
  k=$(rss_kb "$WANDREL_EXE") && kb[${order[2]}]+="$k "
  walk_tour nothing
  k=$(rss_kb "$WANDREL_EXE") && kb[${order[3]}]+="$k "
  bench_end "$WANDREL_EXE"
  e2e_wait_no_window '^Orvel Wandrel$' 10 || true
done
[ "$E2E_FAILURES" -eq 0 ] || e2e_die "the walk did not go as planned; the figures would mean nothing"

printf '\nResident memory under %s in Xvfb (1024 x 768 Wine desktop), median of %d runs:\n' \
  "$("$E2E_WINE" --version 2>/dev/null)" "$runs"
printf '%-46s %8s   %s\n' program MB "kB, every run"
for what in "${order[@]}"; do
  printf '%-46s %8s   %s\n' "$what" "$(mb "$(median_kb "$what")")" "${kb[$what]}"
done
after=$(median_kb "${order[3]}")
for first in "${order[2]}" "${order[1]}"; do
  printf 'after every view, beyond the %s: %s MB (goal: within 4)\n' "${first#*, }" "$(mb $((after - $(median_kb "$first"))))"
done
