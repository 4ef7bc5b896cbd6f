#!/usr/bin/env bash
# Leaving the welcome screen: Esc does nothing there (no key preview, and a
# button always holds the focus), and Esc while Space holds "Next >" down
# lets go of it unpressed; "Close" shows the return hint, titled "Orvel",
# and once it is confirmed the program ends.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

e2e_begin
e2e_open_wandrel FromDBSetupWiz
shot="$E2E_TMP/close.png"

e2e_key Escape
e2e_settle
if xdotool search --onlyvisible --name '^Orvel Wandrel$' >/dev/null && ! xdotool search --onlyvisible --name '^Orvel$' >/dev/null; then
  e2e_pass "Esc leaves the welcome screen up, with no return hint"
else
  e2e_fail "Esc changed something on the welcome screen"
fi

xdotool keydown space
sleep 0.5
xdotool key Escape
xdotool keyup space
e2e_settle
if [ "$(e2e_shown_windows '^Orvel Wandrel$')" = "$E2E_WIN" ]; then
  e2e_pass "Space on \"Next >\" released after Esc leaves the welcome screen up"
else
  e2e_fail "Space on \"Next >\" released after Esc changed the windows shown"
fi

read -r x y w h <<<"$(e2e_rect_px inner 4680 3735 990 360)"
e2e_click $((x + w / 2)) $((y + h / 2))
if e2e_wait_window '^Orvel$' 10 >/dev/null; then
  e2e_pass "\"Close\" shows the return hint"
  e2e_shot "$shot"
  e2e_key Return
  if e2e_wait_exit 10; then
    e2e_pass "the program ends once the hint is confirmed"
  else
    e2e_fail "the program still runs 10 s after the hint was confirmed"
  fi
else
  e2e_shot "$shot"
  e2e_fail "\"Close\" showed no window titled \"Orvel\""
fi

e2e_end "$shot"
