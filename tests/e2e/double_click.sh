#!/usr/bin/env bash
# Double-clicks on the contacts screen's picture panel, as users give them
# out of habit: each is one click. On the import box it opens the import
# detail view and leaves it open, although the second press lands on the
# detail picture, which a click would take back to the overview. In the
# layout detail view, over the place of the import box, it goes back to the
# overview and no further, although the second press lands on the import
# box, which a click would open. Each view is checked against the model's
# table of views (WANDREL_VIEWS), as screen.sh does.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/views.sh"

ROW=1

# The point of the overview that opens DETAIL, "X Y" in client pixels.
opens() { view_lines overview | awk -v d="$1" '$1 == "open" && $4 == d { print $2, $3; exit }'; }

e2e_begin
e2e_open_wandrel
SHOT="$E2E_TMP/entry.png"
e2e_shot "$SHOT"
expect_view overview "entry"
read -r ix iy <<<"$(opens ImportPanel)"
read -r lx ly <<<"$(opens LayoutPanel)"
read -r bx by _ <<<"$(view_lines ImportPanel | awk '$1 == "back" { print $2, $3; exit }')"
[ -n "$ix" ] && [ -n "$lx" ] && [ -n "$bx" ] || e2e_die "$WANDREL_VIEWS lacks the contacts screen's import and layout points"

click "$ix" "$iy" "double-click on the import box" double
expect_view ImportPanel "after a double-click on the import box"
click "$bx" "$by" "click on the import detail picture"
expect_view overview "back from the import detail view"

click "$lx" "$ly" "click on the layout box"
expect_view LayoutPanel "layout detail view"
click "$ix" "$iy" "double-click on the layout detail picture over the import box" double
expect_view overview "after a double-click on the layout detail picture"
note_evidence

e2e_end "${evidence:-$SHOT}"
