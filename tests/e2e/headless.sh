#!/usr/bin/env bash
# Runs a Windows program that opens no window and checks itself (the host's
# own checks, the companion library's load test) under Wine on the shared
# prefix, and passes when it exits 0 having printed the line PASSED:
#
#   headless.sh EXE PASSED [ARG...]
#
# No X server; the prefix's lock keeps it apart from the other Wine tests.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

exe=${1:?usage: headless.sh EXE PASSED [ARG...]}
passed=${2:?usage: headless.sh EXE PASSED [ARG...]}
shift 2
unset DISPLAY WAYLAND_DISPLAY
e2e_begin_headless
[ -f "$exe" ] || e2e_die "no program at $exe"
name=$(basename "$exe")
E2E_STARTED_WINE=1
output=$("$E2E_WINE" "$exe" "$@" 2>&1 {E2E_LOCK_FD}>&-)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || e2e_fail "$name exited with status $status"
grep -qxF "$passed" <<<"${output//$'\r'/}" || e2e_fail "$name did not report \"$passed\""
e2e_end
