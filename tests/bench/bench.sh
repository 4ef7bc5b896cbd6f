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
