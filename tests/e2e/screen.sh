#!/usr/bin/env bash
# One topic screen's picture panel under real clicks: screen.sh ROW.
# The screen of topic row ROW is entered from the contacts screen by a click
# on that row; then each overview box opens its detail view, and every way
# back that the model knows for that view (a click on the detail picture, on
# a picture's border, on the part of a box below the picture) brings the
# overview back. What each view must show, and where, comes from the model
# (WANDREL_VIEWS, written by describe_views): at every step the screenshot
# must show the right picture, pixel for pixel where no box lies over it
# (read from the committed bitmap in WANDREL_ASSETS), every box of the view
# drawn whole (its red frame, 2 pixels wide and centred on its outline,
# around a white label with black text), no frame of the other boxes, and
# the status line's text: shorter in a detail view ("Click the picture to go
# back") than in the overview.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/views.sh"

ROW=${1:?usage: screen.sh ROW}

e2e_begin
e2e_open_wandrel
[ "$ROW" = 1 ] || e2e_enter_row "$ROW"
SHOT="$E2E_TMP/entry.png"
e2e_shot "$SHOT"
expect_view overview "entry"
overview_end=$(status_end)

# Every way into every detail view and back out of it, each from the
# overview.
mapfile -t opens < <(view_lines overview | grep '^open ')
for open in "${opens[@]}"; do
  read -r _ ox oy detail <<<"$open"
  mapfile -t backs < <(view_lines "$detail" | grep '^back ')
  for back in "${backs[@]}"; do
    read -r _ bx by what <<<"$back"
    click "$ox" "$oy" "click on the box that opens $detail"
    expect_view "$detail" "$detail"
    e2e_expect_range "$(status_end)" 0 $((overview_end - 30)) "$detail: right end of the status text"
    click "$bx" "$by" "click on the $what in $detail"
    expect_view overview "back by the $what from $detail"
    e2e_expect_range "$(status_end)" $((overview_end - 10)) "$overview_end" "back by the $what from $detail: right end of the status text"
  done
done
note_evidence

e2e_end "${evidence:-$SHOT}"
