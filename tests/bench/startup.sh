#!/usr/bin/env bash
# Start-up time of wandrel.exe beside the smallest Win32 program
# (minimal.exe, built from minimal.c), both under Wine in a private Xvfb:
# from launching the program to its first window being shown (mapped), and
# to that window being painted (a pixel of its client area that only the
# program's own paint gives has its colour). Runs interleave the programs;
# each figure is the median of the runs.
#
#   tests/bench/startup.sh [RUNS]     (default 7)
#
# BENCH_KEEP=FILE saves the screen when a run fails to paint in time.
#
# Wine's server is kept running between runs, as Windows would be: what is
# measured is the program's own start, not Wine's. Pixels are read every
# ~0.1 s (one ImageMagick call), so "painted" is known to about 0.1 s.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
runs=${1:-7}

source tests/bench/bench.sh
wandrel="$root/build/windows-x64/wandrel.exe"
minimal="$root/build/windows-x64/tests/bench/minimal.exe"
[ -f "$minimal" ] || { echo "no $minimal: is tests/bench part of the windows-x64 build?" >&2; exit 1; }

# label | program | argument | window title | client point | colour there
# once painted: minimal's own background; on the welcome screen, SSPanel1
# right of the texts and above "Next >"; on the contacts screen, its picture
# panel below the overview picture. The panels are painted after their
# windows, so their colour means that the whole window has been painted.
targets=(
  "minimal.exe|$minimal||^Minimal\$|235 143|192,192,192"
  "wandrel.exe FromDBSetupWiz|$wandrel|FromDBSetupWiz|^Orvel Wandrel\$|460 240|255,255,192"
  "wandrel.exe|$wandrel||^Orvel Wandrel\$|604 333|255,255,192"
)

now_ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }

# One run: prints "shown painted" in milliseconds after the launch.
measure() {
  local exe=$1 argument=$2 title=$3 point=$4 colour=$5 start shown painted id px py deadline
  start=$(now_ms)
  if [ -n "$argument" ]; then e2e_start "$exe" "$argument"; else e2e_start "$exe"; fi
  deadline=$((SECONDS + 60))
  until id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) && [ -n "$id" ]; do
    [ $SECONDS -lt $deadline ] || { echo "no window '$title' after 60 s" >&2; return 1; }
    sleep 0.01
  done
  shown=$(($(now_ms) - start))
  local seen= x y
  read -r x y <<<"$point"
  until [ "$seen" = "$colour" ]; do
    [ $SECONDS -lt $deadline ] || {
      echo "'$title' not painted after 60 s: $seen at $px,$py, not $colour" >&2
      [ -z "${BENCH_KEEP:-}" ] || e2e_shot "$BENCH_KEEP"
      return 1
    }
    # The window may move after it is shown (the contacts screen is shown
    # at the welcome screen's place, then centred): look where it is now.
    e2e_client_origin "$id" || continue
    px=$((E2E_CLIENT_X + x)) py=$((E2E_CLIENT_Y + y))
    seen=$(import -silent -window root -crop "1x1+$px+$py" -depth 8 txt:- 2>/dev/null |
           awk -F'[,: ()]+' '!/^#/ { print $3 "," $4 "," $5 }')
  done
  painted=$(($(now_ms) - start))
  bench_end "$exe"
  e2e_wait_no_window "$title" 10 || true
  echo "$shown $painted"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "warming up (one run each, not counted)..." >&2
for target in "${targets[@]}"; do
  IFS='|' read -r label exe argument title point colour <<<"$target"
  measure "$exe" "$argument" "$title" "$point" "$colour" >/dev/null
done

declare -A shown_runs painted_runs
for run in $(seq 1 "$runs"); do
  echo "run $run of $runs" >&2
  for target in "${targets[@]}"; do
    IFS='|' read -r label exe argument title point colour <<<"$target"
    result=$(measure "$exe" "$argument" "$title" "$point" "$colour") || exit 1
    read -r shown painted <<<"$result"
    shown_runs[$label]+="$shown "
    painted_runs[$label]+="$painted "
  done
done

printf '\nStart-up under %s in Xvfb (1024 x 768 Wine desktop), median of %d runs, in ms:\n' "$("$E2E_WINE" --version 2>/dev/null)" "$runs"
printf '%-28s %8s %8s %10s   %s\n' program shown painted "painted/" "painted, every run"
printf '%-28s %8s %8s %10s\n' "" "" "" "minimal"
base=
for target in "${targets[@]}"; do
  IFS='|' read -r label _ <<<"$target"
  s=$(tr ' ' '\n' <<<"${shown_runs[$label]}" | grep . | median)
  p=$(tr ' ' '\n' <<<"${painted_runs[$label]}" | grep . | median)
  [ -n "$base" ] || base=$p
  printf '%-28s %8d %8d %10s   %s\n' "$label" "$s" "$p" "$(awk -v a="$p" -v b="$base" 'BEGIN { printf "%.2f", a / b }')" "${painted_runs[$label]}"
done
