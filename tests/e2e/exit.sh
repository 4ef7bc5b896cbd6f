#!/usr/bin/env bash
# Ending the tour from a topic screen, one start each: Esc after a start
# from the setup wizard shows the return hint, a message box titled "Orvel",
# and Enter on it ends the program; Esc after a plain start ends it at once,
# with no message box; the close box in the title bar ends it the same way,
# after the return hint when the tour was started from the setup wizard.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

# Starts the tour; after a start from the setup wizard goes on to the
# contacts screen with a real click on "Next >". Sets E2E_WIN to the
# contacts screen's window.
open_contacts_screen() {
  local cover
  e2e_open_wandrel "$@"
  [ $# -gt 0 ] || return 0
  cover=$E2E_WIN
  read -r x y w h <<<"$(e2e_rect_px inner 5805 3735 990 360)"
  e2e_click $((x + w / 2)) $((y + h / 2))
  E2E_WIN=$(e2e_wait_replaced "$cover" '^Orvel Wandrel$' 10) || e2e_die "\"Next >\" did not bring up the contacts screen"
  e2e_settle
}

# After a start from the setup wizard: the return hint comes up and the
# program waits on it; Enter on it ends the program.
expect_hint_then_end() {
  local how=$1 hint
  if hint=$(e2e_wait_window '^Orvel$' 10); then
    e2e_pass "$how: the return hint, titled \"Orvel\", is shown"
    e2e_settle
    e2e_shot "$shot"
    if kill -0 "$E2E_WINE_PID" 2>/dev/null; then
      e2e_pass "$how: the program waits while the return hint is up"
    else
      e2e_fail "$how: the program ended before the return hint was answered"
    fi
    e2e_key Return
    if e2e_wait_exit 10; then
      e2e_pass "$how: Enter on the return hint ends the program"
    else
      e2e_fail "$how: the program still runs 10 s after Enter on the return hint (window $hint)"
      e2e_shot "$shot"
    fi
  else
    e2e_shot "$shot"
    e2e_fail "$how: no window titled \"Orvel\" came up"
  fi
}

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

open_contacts_screen FromDBSetupWiz
e2e_key Escape
expect_hint_then_end "Esc after a start from the setup wizard"

open_contacts_screen
e2e_key Escape
expect_end_without_hint "Esc after a plain start"

open_contacts_screen
e2e_click_close_box "$E2E_WIN"
expect_end_without_hint "the close box after a plain start"

open_contacts_screen FromDBSetupWiz
e2e_click_close_box "$E2E_WIN"
expect_hint_then_end "the close box after a start from the setup wizard"

e2e_end "$shot"
