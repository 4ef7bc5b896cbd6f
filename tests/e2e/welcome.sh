#!/usr/bin/env bash
# The welcome screen after a start from the setup wizard, as Wine shows it:
# window place and size, the pale yellow panel, the five texts, the two
# buttons and the picture, each checked at the place its layout gives in
# twips. Needs WINEPREFIX (made by the wine_prefix fixture) and WANDREL_EXE.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

GREY=192,192,192
YELLOW=255,255,192
# Text: black, its edges smoothed by Wine (see e2e_match).
TEXT=dark

e2e_begin
e2e_open_wandrel FromDBSetupWiz
shot="$E2E_TMP/welcome.png"
e2e_shot "$shot"

count=$(xdotool search --onlyvisible --name '^Orvel Wandrel$' | wc -l)
e2e_expect_near "$count" 1 0 "shown windows captioned \"Orvel Wandrel\""

# Edges in client pixels, from the layout in twips. SSPanel1's labels are
# placed relative to the panel, which starts at 2205, -15.
client_w=$((7065 / 15))
client_h=$((4290 / 15))
panel_left=$(e2e_px_floor 2205)
labels_left=$(e2e_px_floor $((2205 + 250)))
label3_top=$(e2e_px_floor $((1455 - 15)))
label3_bottom=$(e2e_px_ceil $((1455 + 345 - 15)))
label5_bottom=$(e2e_px_ceil $((2790 + 270 - 15)))
other_labels_right=0
for w in 4170 4320 4275 3735; do
  r=$(e2e_px_ceil $((2205 + 250 + w)))
  [ "$r" -le "$other_labels_right" ] || other_labels_right=$r
done
buttons_top=$(e2e_px_floor 3735)
buttons_bottom=$(e2e_px_ceil $((3735 + 360)))
close_right=$(e2e_px_ceil $((4680 + 990)))
next_left=$(e2e_px_floor 5805)
next_right=$(e2e_px_ceil $((5805 + 990)))
image_right=$(e2e_px_ceil $((-30 + 2175)))
image_top=$(e2e_px_floor 180)
right_margin=$((other_labels_right > next_right ? other_labels_right : next_right))

# --- Window: client 7065 x 4290 twips, centred by its outer size.
e2e_expect_near "$E2E_CLIENT_W" "$client_w" 0 "client width"
e2e_expect_near "$E2E_CLIENT_H" "$client_h" 0 "client height"
e2e_expect_near "$E2E_X" $(((E2E_DESKTOP_W - E2E_W) / 2)) 1 "left of the outer window (outer width $E2E_W)"
e2e_expect_near "$E2E_Y" $(((E2E_DESKTOP_H - E2E_H) / 2)) 1 "top of the outer window (outer height $E2E_H)"
cx=$E2E_CLIENT_X
cy=$E2E_CLIENT_Y

# --- SSPanel1 at 2205, -15, 7200 x 5925: far larger than the client area,
# so the window cuts it at its right and bottom edges. Its 3-D border is
# free in width; up to 8 pixels of it are allowed before the yellow starts
# (its top border lies mostly above the client area).
inner=$((panel_left + 8))
top=8
e2e_expect_colour "$shot" $((cx + image_right)) "$cy" $((panel_left - image_right)) "$client_h" "$GREY" \
  "window background between Image1 and SSPanel1"
e2e_expect_no_colour "$shot" $((cx + panel_left)) $((cy + top)) 1 $((buttons_top - top)) "$GREY" \
  "left edge of SSPanel1 at x = $panel_left"
# Yellow where no text and no button lies, up to both cut edges.
e2e_expect_colour "$shot" $((cx + inner)) $((cy + top)) $((labels_left - inner)) $((client_h - top)) "$YELLOW" \
  "SSPanel1 left of the labels, down to the bottom edge"
e2e_expect_colour "$shot" $((cx + right_margin)) $((cy + top)) $((client_w - right_margin)) $((label3_top - top)) "$YELLOW" \
  "SSPanel1 right of the labels above Label3, to the right edge"
e2e_expect_colour "$shot" $((cx + right_margin)) $((cy + label3_bottom)) $((client_w - right_margin)) $((client_h - label3_bottom)) "$YELLOW" \
  "SSPanel1 right of the labels and buttons below Label3"
e2e_expect_colour "$shot" $((cx + inner)) $((cy + label5_bottom)) $((client_w - inner)) $((buttons_top - label5_bottom)) "$YELLOW" \
  "SSPanel1 between Label5 and the buttons"
e2e_expect_colour "$shot" $((cx + inner)) $((cy + buttons_bottom)) $((client_w - inner)) $((client_h - buttons_bottom)) "$YELLOW" \
  "SSPanel1 below the buttons, to the bottom edge"
e2e_expect_colour "$shot" $((cx + close_right)) $((cy + buttons_top)) $((next_left - close_right)) $((buttons_bottom - buttons_top)) "$YELLOW" \
  "SSPanel1 between the buttons"
# Just outside the client area: Wine's frame, not the panel.
e2e_expect_no_colour "$shot" $((cx + client_w)) $((cy + top)) 1 $((client_h - top)) "$YELLOW" \
  "right frame beside the client area"
e2e_expect_no_colour "$shot" $((cx + inner)) $((cy + client_h)) $((client_w - inner)) 1 "$YELLOW" \
  "bottom frame below the client area"

# --- The five labels: black text inside each rectangle, none outside any.
# name left top width height (twips, relative to SSPanel1) and whether the
# text wraps onto more than one line.
labels=(
  "Label5 250 2790 4170 270 single"
  "Label4 250 1710 4320 945 wrapped"
  "Label3 250 1455 5295 345 single"
  "Label2 250 660 4275 615 wrapped"
  "Label1 250 270 3735 420 single"
)
rects=()
for row in "${labels[@]}"; do
  read -r name l t w h lines <<<"$row"
  read -r x y rw rh <<<"$(e2e_rect_px outer "$l" "$t" "$w" "$h" 2205 -15)"
  rects+=("$x $y $((x + rw)) $((y + rh))")
  e2e_expect_some_colour "$shot" "$x" "$y" "$rw" "$rh" "$TEXT" 30 "$name text"
  # The text starts at the label's top left corner: within the glyphs' own
  # left bearing and the font's internal leading of it.
  read -r first_x first_y <<<"$(e2e_region "$shot" "$x" "$y" "$rw" "$rh" | e2e_match "$TEXT" |
    awk 'NR == 1 || $1 < mx { mx = $1 } NR == 1 || $2 < my { my = $2 } END { print mx - 0, my - 0 }')"
  e2e_expect_range "$((first_x - x))" 0 4 "$name text: pixels between the label's left edge and its text"
  e2e_expect_range "$((first_y - y))" 0 6 "$name text: pixels between the label's top edge and its text"
  if [ "$lines" = wrapped ]; then
    # A wrapped text reaches the label's lowest third (lines of 13 pixels).
    e2e_expect_some_colour "$shot" "$x" $((y + rh * 2 / 3)) "$rw" $((rh - rh * 2 / 3)) "$TEXT" 10 "$name wraps onto its lower lines"
  fi
done
# Every text pixel of the panel above the buttons lies in a label.
stray=$(e2e_region "$shot" $((cx + panel_left)) "$cy" $((client_w - panel_left)) "$buttons_top" | e2e_match "$TEXT" |
  awk -v r="$(printf '%s;' "${rects[@]}")" '
    BEGIN { n = split(r, rs, ";") }
    {
      for (i = 1; i < n; i++) {
        split(rs[i], q, " ")
        if ($1 >= q[1] && $1 < q[3] && $2 >= q[2] && $2 < q[4]) next
      }
      print $1 "," $2
    }' | head -n 5)
if [ -z "$stray" ]; then
  e2e_pass "no text pixel on SSPanel1 outside the five labels"
else
  e2e_fail "text pixels on SSPanel1 outside every label, at: $(tr '\n' ' ' <<<"$stray")"
fi

# --- The buttons: exactly at their places over the panel. The ring of
# pixels around each is panel yellow, nothing inside is, and the caption
# is drawn in black. "Next >" holds the focus: Wine draws the focus as a
# dotted rectangle 2 pixels inside the button's edge; "Close" has none.
buttons=(
  "Command1 4680 3735 990 360 0"
  "Command11 5805 3735 990 360 1"
)
for row in "${buttons[@]}"; do
  read -r name l t w h focused <<<"$row"
  read -r x y bw bh <<<"$(e2e_rect_px outer "$l" "$t" "$w" "$h")"
  e2e_expect_colour "$shot" $((x - 1)) $((y - 1)) $((bw + 2)) 1 "$YELLOW" "$name: panel above"
  e2e_expect_colour "$shot" $((x - 1)) $((y + bh)) $((bw + 2)) 1 "$YELLOW" "$name: panel below"
  e2e_expect_colour "$shot" $((x - 1)) "$y" 1 "$bh" "$YELLOW" "$name: panel to the left"
  e2e_expect_colour "$shot" $((x + bw)) "$y" 1 "$bh" "$YELLOW" "$name: panel to the right"
  e2e_expect_no_colour "$shot" "$x" "$y" "$bw" "$bh" "$YELLOW" "$name: push button face and edges"
  e2e_expect_some_colour "$shot" $((x + 4)) $((y + 4)) $((bw - 8)) $((bh - 8)) "$TEXT" 10 "$name caption"
  # The focused button also wears the default frame, which moves the dotted
  # focus line a pixel further in: look along its top edge at either depth.
  dots=$(e2e_region "$shot" $((x + 4)) $((y + 2)) $((bw - 8)) 2 | e2e_match "$TEXT" | wc -l)
  if [ "$focused" = 1 ] && [ "$dots" -lt 10 ]; then
    e2e_fail "$name should hold the focus: no dotted focus rectangle ($dots dots)"
  elif [ "$focused" = 0 ] && [ "$dots" -gt 0 ]; then
    e2e_fail "$name should not hold the focus, yet shows a focus rectangle ($dots dots)"
  else
    e2e_pass "$name: focus $([ "$focused" = 1 ] && echo shown || echo absent) ($dots dots)"
  fi
done

# --- Image1 at -30, 180: its picture starts 12 pixels down and is cut at
# the left and bottom edges; nothing is drawn above it.
read -r x y iw ih <<<"$(e2e_rect_px inner 0 180 $((-30 + 2175)) $((4290 - 180)))"
e2e_expect_colour "$shot" "$cx" "$cy" "$image_right" "$image_top" "$GREY" "window background above Image1"
drawn=$(e2e_region "$shot" "$x" "$y" "$iw" "$ih" | e2e_match -v "$GREY" | wc -l)
if [ "$drawn" -ge 100 ]; then
  e2e_pass "Image1 shows a picture ($drawn pixels that are not window grey)"
else
  e2e_fail "Image1 area ${iw}x${ih}+${x}+${y} shows no picture ($drawn pixels that are not window grey)"
fi

e2e_end "$shot"
