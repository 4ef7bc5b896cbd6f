#!/usr/bin/env bash
# The two starts. Without an argument the contacts screen comes up centred
# on the desktop by its outer size, 9600 twips wide, with its own row
# framed. After a start from the setup wizard the welcome screen comes up
# instead, and a real click on its "Next >" brings the contacts screen up
# centred as if it were 9600 x 6330 twips, the welcome screen gone.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

YELLOW=255,255,192

# The topic screens' frame: outer width 9600 twips, client height 5925.
outer_w=$((9600 / 15))
client_w=$((outer_w - 2 * E2E_FRAME_SIDE))
client_h=$((5925 / 15))
outer_h=$((client_h + E2E_FRAME_TOP + E2E_FRAME_BOTTOM))

# The contacts screen as the window WIN shows it in SHOT, its outer
# top-left corner expected at LEFT, TOP.
expect_contacts_screen() {
  local win=$1 shot=$2 left=$3 top=$4 how=$5 x y w h
  e2e_client_origin "$win"
  e2e_expect_near "$E2E_X" "$left" 0 "$how: left of the outer window"
  e2e_expect_near "$E2E_Y" "$top" 0 "$how: top of the outer window"
  e2e_expect_near "$E2E_W" "$outer_w" 0 "$how: outer width"
  e2e_expect_near "$E2E_H" "$outer_h" 0 "$how: outer height"
  e2e_expect_near "$E2E_CLIENT_W" "$client_w" 0 "$how: client width"
  e2e_expect_near "$E2E_CLIENT_H" "$client_h" 0 "$how: client height"
  e2e_expect_highlight "$shot" 1 "$how"
  # The strip of 256 colours behind the client area's top-left corner,
  # where no control lies over it.
  e2e_expect_picture "$shot" ContactsBackground "$E2E_CLIENT_X" "$E2E_CLIENT_Y" 0 0 147 19 "$how: background strip"
  # The picture panel, pale yellow below the overview picture (which ends
  # at 510 + 4140 in the panel) and above the title (from 5430).
  read -r x y w h <<<"$(e2e_rect_px inner $((E2E_PANEL_LEFT + 90)) 4650 5985 $((5430 - 4650)))"
  e2e_expect_colour "$shot" "$x" "$y" "$w" "$h" "$YELLOW" "$how: picture panel"
  e2e_expect_near "$(e2e_shown_windows '^Orvel Wandrel$' | wc -l)" 1 0 "$how: shown windows captioned \"Orvel Wandrel\""
}

e2e_begin

# --- No argument.
e2e_open_wandrel
shot="$E2E_TMP/plain.png"
e2e_shot "$shot"
expect_contacts_screen "$E2E_WIN" "$shot" $(((E2E_DESKTOP_W - outer_w) / 2)) $(((E2E_DESKTOP_H - outer_h) / 2)) "start without argument"
e2e_key Escape
e2e_wait_exit 10 || e2e_die "the program still runs 10 s after Esc on the contacts screen"

# --- From the setup wizard.
e2e_open_wandrel FromDBSetupWiz
cover=$E2E_WIN
e2e_expect_near "$E2E_CLIENT_W" $((7065 / 15)) 0 "setup wizard start: the welcome screen's client width"
e2e_expect_near "$E2E_CLIENT_H" $((4290 / 15)) 0 "setup wizard start: the welcome screen's client height"
e2e_expect_near "$E2E_X" $(((E2E_DESKTOP_W - E2E_W) / 2)) 1 "setup wizard start: left of the welcome screen"
e2e_expect_near "$E2E_Y" $(((E2E_DESKTOP_H - E2E_H) / 2)) 1 "setup wizard start: top of the welcome screen"

read -r x y w h <<<"$(e2e_rect_px inner 5805 3735 990 360)"
e2e_click $((x + w / 2)) $((y + h / 2))
if contacts=$(e2e_wait_replaced "$cover" '^Orvel Wandrel$' 10); then
  e2e_settle
  shot="$E2E_TMP/next.png"
  e2e_shot "$shot"
  # Centred as a window of 9600 x 6330 twips (640 x 422 pixels) would be.
  expect_contacts_screen "$contacts" "$shot" $(((E2E_DESKTOP_W - 9600 / 15) / 2)) $(((E2E_DESKTOP_H - 6330 / 15) / 2)) "after \"Next >\""
else
  shot="$E2E_TMP/next.png"
  e2e_shot "$shot"
  e2e_fail "\"Next >\" did not replace the welcome screen by another window captioned \"Orvel Wandrel\""
fi

e2e_end "$shot"
