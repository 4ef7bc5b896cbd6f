# Sourced by the benchmarks from the project's root: installs and builds
# what is missing, then starts a private Xvfb and a wineserver that stays up
# between runs in the benchmarks' own prefix, as Windows would be: what is
# timed is the program's own work, not Wine's start.
source tools/deps.sh
wandrel_install_missing
wandrel_build windows-x64

export WINEPREFIX="$PWD/build/wineprefix-bench"
bash tests/e2e/prefix.sh
source tests/e2e/lib.sh
e2e_begin
E2E_STARTED_WINE=1
wineserver -p {E2E_LOCK_FD}>&-

# Prints the process id of each run of EXE that this script started: the
# process in this script's process group whose command is that file (Wine's
# desktop and launcher are other processes).
bench_pids() {
  local group
  group=$(ps -o pgid= -p $$ | tr -d ' ')
  ps -eo pid=,pgid=,args= | awk -v g="$group" -v e="$1" '$2 == g && $3 == e { print $1 }'
}

# Ends the program of one run (Wine's desktop and launcher end with it).
bench_end() {
  local pid
  for pid in $(bench_pids "$1"); do
    kill -KILL "$pid" 2>/dev/null || true
  done
  wait "$E2E_WINE_PID" 2>/dev/null || true
}
