#!/usr/bin/env bash
# Moving between topic screens with real input. The contacts screen is first
# dragged by its title bar to another place; then each click on a topic row
# (its label or its button) and each Tab + Enter must bring up that topic's
# screen exactly where the screen being left stood, with that topic's row
# highlighted, and leave it the only window shown. Space, held on a button,
# presses it when it comes up.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

e2e_begin
e2e_open_wandrel

# --- Drag the contacts screen 150 pixels left and 100 up by its caption.
start_x=$E2E_X
start_y=$E2E_Y
grab_x=$((E2E_X + E2E_W / 2))
grab_y=$((E2E_Y + E2E_FRAME_SIDE + 8))
e2e_drag "$grab_x" "$grab_y" $((grab_x - 150)) $((grab_y - 100))
if e2e_wait_place "$E2E_WIN" $((start_x - 150)) $((start_y - 100)) 5; then
  e2e_pass "the contacts screen was dragged to $E2E_X,$E2E_Y"
  e2e_settle
else
  E2E_EVIDENCE="$E2E_TMP/drag.png"
  e2e_shot "$E2E_EVIDENCE"
  e2e_fail "dragging the caption from $grab_x,$grab_y by -150,-100 left the window at $E2E_X,$E2E_Y, not $((start_x - 150)),$((start_y - 100))"
fi

# --- Clicks: kind of target, row.
steps=(
  "label 6"
  "button 10"
  "label 2"
  "button 1"
)
for step in "${steps[@]}"; do
  read -r kind row <<<"$step"
  e2e_client_origin "$E2E_WIN"
  left=$E2E_X
  top=$E2E_Y
  read -r x y <<<"$(e2e_row_point "$kind" "$row")"
  e2e_click_client $((x / 15)) $((y / 15))
  e2e_expect_screen "$row" "click on the $kind of row $row" "$left" "$top"
done

# --- Keyboard: the own row's button holds the focus on entry, Tab moves it
# to the next row's button and Enter presses that button. From the
# contacts screen to the lookup screen, then on to the scheduling screen,
# which has no default button.
for row in 2 3; do
  e2e_client_origin "$E2E_WIN"
  left=$E2E_X
  top=$E2E_Y
  e2e_key Tab
  e2e_key Return
  e2e_expect_screen "$row" "Tab then Enter on the screen of row $((row - 1))" "$left" "$top"
done

# --- Space held on the next row's button presses it only when it comes up:
# from the scheduling screen on to the calendar screen.
e2e_client_origin "$E2E_WIN"
left=$E2E_X
top=$E2E_Y
e2e_key Tab
xdotool keydown space
sleep 1
if [ "$(e2e_shown_windows '^Orvel Wandrel$')" = "$E2E_WIN" ]; then
  e2e_pass "Space held on the button of row 4: the scheduling screen stays up"
else
  e2e_fail "Space held on the button of row 4 changed the windows shown before it came up"
fi
xdotool keyup space
e2e_expect_screen 4 "Tab then Space on the screen of row 3" "$left" "$top"

e2e_end "${E2E_EVIDENCE:-$E2E_SHOT}"
