#!/usr/bin/env bash
# The whole tour, walked as a user walks it: started from the setup wizard,
# "Next >", then every topic row in turn from the screen before it; on each
# screen every detail view is opened by a click on its box and closed by a
# click on its picture; at the end Esc, and the return hint. At each step
# the screen shows its own row framed, the view's picture and boxes where
# the model puts them (see views.sh) and the status text that the step
# calls for. A screenshot of every view is kept in E2E_ARTIFACTS/views for
# whoever reviews the tour.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/views.sh"

: "${E2E_ARTIFACTS:?E2E_ARTIFACTS must name where the screenshots go}"
VIEWS_DIR="$E2E_ARTIFACTS/views"
rm -rf "$VIEWS_DIR"
mkdir -p "$VIEWS_DIR"

# The contacts screen words its status line apart from the other nine.
CONTACTS_ENTRY="Click an information box for details."
CONTACTS_BACK="Click an information box for details"
ENTRY="Click the information box for details."
DETAIL="Click the picture to go back"

SCREENS=(Form6 LookUp Scheduling CalendarPanel WritingPanel ReportsPanel EnvelopesPanel GroupsPanel EmailPanel
  HelpPanel)
SAVED=0

keep() {
  SAVED=$((SAVED + 1))
  cp "$SHOT" "$VIEWS_DIR/$(printf %02d "$SAVED")-$1.png"
}

# The screen of ROW has just come up: its row framed, its overview, and
# then each detail view in and out.
walk_screen() {
  local name=${SCREENS[$((ROW - 1))]} entry=$ENTRY back=$ENTRY open ox oy detail bx by
  [ "$ROW" = 1 ] && entry=$CONTACTS_ENTRY back=$CONTACTS_BACK
  STEP=$((STEP + 1))
  SHOT="$E2E_TMP/step-$STEP.png"
  e2e_shot "$SHOT"
  e2e_expect_highlight "$SHOT" "$ROW" "$name"
  expect_view overview "$name, entered"
  expect_status "$entry" "$name, entered"
  keep "$name-overview"
  mapfile -t opens < <(view_lines overview | grep '^open ')
  for open in "${opens[@]}"; do
    read -r _ ox oy detail <<<"$open"
    read -r _ bx by _ <<<"$(view_lines "$detail" | grep '^back .* picture$')"
    click "$ox" "$oy" "$name: click on the box that opens $detail"
    expect_view "$detail" "$name, $detail"
    expect_status "$DETAIL" "$name, $detail"
    keep "$name-$detail"
    click "$bx" "$by" "$name: click on the picture of $detail"
    expect_view overview "$name, back from $detail"
    expect_status "$back" "$name, back from $detail"
  done
  note_evidence
}

e2e_begin
e2e_open_wandrel FromDBSetupWiz
SHOT="$E2E_TMP/welcome.png"
e2e_shot "$SHOT"
keep Cover

read -r x y w h <<<"$(e2e_rect_px inner 5805 3735 990 360)"
e2e_click $((x + w / 2)) $((y + h / 2))
E2E_WIN=$(e2e_wait_replaced "$E2E_WIN" '^Orvel Wandrel$' 10) || e2e_die "\"Next >\" did not bring up the contacts screen"
e2e_settle
e2e_client_origin "$E2E_WIN"
ROW=1
walk_screen

for ROW in 2 3 4 5 6 7 8 9 10; do
  read -r x y <<<"$(e2e_row_point label "$ROW")"
  e2e_click_client $((x / 15)) $((y / 15))
  E2E_WIN=$(e2e_wait_replaced "$E2E_WIN" '^Orvel Wandrel$' 10) || e2e_die "row $ROW did not bring up its screen"
  e2e_settle
  e2e_client_origin "$E2E_WIN"
  walk_screen
done

e2e_key Escape
e2e_expect_hint_then_end "$E2E_TMP/hint.png" "Esc on the last screen"
[ -f "$E2E_TMP/hint.png" ] && cp "$E2E_TMP/hint.png" "$VIEWS_DIR/$(printf %02d $((SAVED + 1)))-return-hint.png"
e2e_log "every view's screenshot is in $VIEWS_DIR"

e2e_end "${evidence:-$SHOT}"
