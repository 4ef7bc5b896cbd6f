#!/usr/bin/env bash
# Runs the Windows host's own checks (host_tests.exe, named by the first
# argument) under Wine on the shared prefix. It opens no window, so no X
# server; the prefix's lock keeps it apart from the other Wine tests.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

exe=${1:?usage: host_tests.sh HOST_TESTS_EXE}
[ -f "$exe" ] || e2e_die "no program at $exe"
unset DISPLAY WAYLAND_DISPLAY
e2e_begin_headless
E2E_STARTED_WINE=1
output=$(wine "$exe" 2>&1 {E2E_LOCK_FD}>&-)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || e2e_fail "host_tests.exe exited with status $status"
grep -qx 'host tests passed' <<<"${output//$'\r'/}" || e2e_fail "host_tests.exe did not report \"host tests passed\""
e2e_end
