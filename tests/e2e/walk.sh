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

# What each step of the walk must show (see walk_tour in views.sh).
visit() {
  local name=${SCREENS[$((ROW - 1))]} entry=$ENTRY back=$ENTRY
  [ "$ROW" = 1 ] && entry=$CONTACTS_ENTRY back=$CONTACTS_BACK
  case "$1" in
    entered)
      e2e_expect_highlight "$SHOT" "$ROW" "$name"
      expect_view overview "$name, entered"
      expect_status "$entry" "$name, entered"
      keep "$name-overview"
      ;;
    back\ *)
      expect_view overview "$name, $1"
      expect_status "$back" "$name, $1"
      ;;
    *)
      expect_view "$1" "$name, $1"
      expect_status "$DETAIL" "$name, $1"
      keep "$name-$1"
      ;;
  esac
}

e2e_begin
e2e_open_wandrel FromDBSetupWiz
SHOT="$E2E_TMP/welcome.png"
e2e_shot "$SHOT"
keep Cover
walk_tour visit

e2e_key Escape
e2e_expect_hint_then_end "$E2E_TMP/hint.png" "Esc on the last screen"
[ -f "$E2E_TMP/hint.png" ] && cp "$E2E_TMP/hint.png" "$VIEWS_DIR/$(printf %02d $((SAVED + 1)))-return-hint.png"
e2e_log "every view's screenshot is in $VIEWS_DIR"

e2e_end "${evidence:-$SHOT}"
