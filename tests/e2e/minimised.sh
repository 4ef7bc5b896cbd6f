#!/usr/bin/env bash
# A screen that the user minimised is seen whole when the tour shows it
# again. Plain start; a click on the contacts screen's minimise box; Tab,
# then Space: the keys still reach the minimised window, and the lookup
# screen comes up whole at the place where the contacts screen stood before
# it was minimised. On it, a click on "Getting contacts into Orvel" brings
# the contacts screen back at the lookup screen's place: one whole window of
# 640 x 420 pixels, not the minimised caption it was when it was hidden.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

e2e_begin
e2e_open_wandrel
left=$E2E_X
top=$E2E_Y

e2e_click_minimise_box "$E2E_WIN"
deadline=$((SECONDS + 10))
until e2e_window_geometry "$E2E_WIN" && [ "$E2E_W" -lt "$E2E_SCREEN_W" ]; do
  [ $SECONDS -lt $deadline ] || e2e_die "the contacts screen was not minimised by a click on its minimise box"
  sleep 0.1
done
e2e_pass "the contacts screen is minimised to a ${E2E_W}x${E2E_H} caption"
e2e_settle

e2e_key Tab
e2e_key space
e2e_expect_screen 2 "Tab then Space on the minimised contacts screen" "$left" "$top"

read -r x y <<<"$(e2e_row_point label 1)"
e2e_click_client $((x / 15)) $((y / 15))
e2e_expect_screen 1 "click on \"Getting contacts into Orvel\" on the lookup screen" "$left" "$top"

e2e_end "${E2E_EVIDENCE:-$E2E_SHOT}"
