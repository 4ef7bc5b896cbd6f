#!/usr/bin/env bash
# Ending the tour from a topic screen, one start each: Esc after a start
# from the setup wizard shows the return hint, a message box titled "Orvel",
# and Enter on it ends the program; Esc after a plain start ends it at once,
# with no message box; the close box in the title bar ends it the same way,
# after the return hint when the tour was started from the setup wizard.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

# After a plain start: the program ends within 10 s and no message box
# comes up meanwhile (one would hold the program up until answered).
expect_end_without_hint() {
  local how=$1 deadline
  deadline=$((SECONDS + 10))
  while kill -0 "$E2E_WINE_PID" 2>/dev/null; do
    if [ -n "$(e2e_shown_windows '^Orvel$')" ]; then
      e2e_shot "$shot"
      e2e_fail "$how: a window titled \"Orvel\" came up"
      return
    fi
    if [ $SECONDS -ge $deadline ]; then
      e2e_shot "$shot"
      e2e_fail "$how: the program still runs after 10 s"
      return
    fi
    sleep 0.1
  done
  wait "$E2E_WINE_PID" 2>/dev/null
  e2e_pass "$how: the program ended with no message box"
}

e2e_begin
shot="$E2E_TMP/exit.png"

e2e_open_contacts_screen FromDBSetupWiz
e2e_key Escape
e2e_expect_hint_then_end "$shot" "Esc after a start from the setup wizard"

e2e_open_contacts_screen
e2e_key Escape
expect_end_without_hint "Esc after a plain start"

e2e_open_contacts_screen
e2e_click_close_box "$E2E_WIN"
expect_end_without_hint "the close box after a plain start"

e2e_open_contacts_screen FromDBSetupWiz
e2e_click_close_box "$E2E_WIN"
e2e_expect_hint_then_end "$shot" "the close box after a start from the setup wizard"

e2e_end "$shot"
