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

# --- Window: client 7065 x 4290 twips, centred by its outer size.
e2e_expect_near "$E2E_CLIENT_W" 471 0 "client width"
e2e_expect_near "$E2E_CLIENT_H" 286 0 "client height"
e2e_expect_near "$E2E_X" $(((E2E_DESKTOP_W - E2E_W) / 2)) 1 "left of the outer window (outer width $E2E_W)"
e2e_expect_near "$E2E_Y" $(((E2E_DESKTOP_H - E2E_H) / 2)) 1 "top of the outer window (outer height $E2E_H)"
cx=$E2E_CLIENT_X
cy=$E2E_CLIENT_Y

# --- SSPanel1 at 2205, -15, 7200 x 5925: far larger than the client area,
# so the window cuts it at its right and bottom edges. Its 3-D border is
# free in width; up to 8 pixels of it are allowed before the yellow starts.
panel_x=$((2205 / 15))
inner=$((panel_x + 8))
# Between the picture (ends at 2145 twips, 143 px) and the panel: window.
e2e_expect_colour "$shot" $((cx + 143)) "$cy" 4 286 "$GREY" "window background between picture and panel"
e2e_expect_no_colour "$shot" $((cx + panel_x)) $((cy + 8)) 1 240 "$GREY" "left edge of SSPanel1 at x = $panel_x"
# Yellow places no text and no button covers, reaching both cut edges.
e2e_expect_colour "$shot" $((cx + inner)) $((cy + 8)) $((163 - inner)) 241 "$YELLOW" "SSPanel1 left of the labels"
e2e_expect_colour "$shot" $((cx + 455)) $((cy + 8)) 16 88 "$YELLOW" "SSPanel1 right of the labels, to the right edge"
e2e_expect_colour "$shot" $((cx + 455)) $((cy + 120)) 16 129 "$YELLOW" "SSPanel1 right of the labels, lower part"
e2e_expect_colour "$shot" $((cx + inner)) $((cy + 204)) $((471 - inner)) 45 "$YELLOW" "SSPanel1 between Label5 and the buttons"
e2e_expect_colour "$shot" $((cx + inner)) $((cy + 273)) $((471 - inner)) 13 "$YELLOW" "SSPanel1 below the buttons, to the bottom edge"
e2e_expect_colour "$shot" $((cx + 378)) $((cy + 249)) 9 24 "$YELLOW" "SSPanel1 between the buttons"
# Just outside the client area: Wine's frame, not the panel.
e2e_expect_no_colour "$shot" $((cx + 471)) $((cy + 8)) 1 278 "$YELLOW" "right frame beside the client area"
e2e_expect_no_colour "$shot" $((cx + inner)) $((cy + 286)) $((471 - inner)) 1 "$YELLOW" "bottom frame below the client area"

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
stray=$(e2e_region "$shot" $((cx + panel_x)) "$cy" $((471 - panel_x)) 249 | e2e_match "$TEXT" |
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
  dots=$(e2e_region "$shot" $((x + 4)) $((y + 2)) $((bw - 8)) 1 | e2e_match "$TEXT" | wc -l)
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
read -r x y iw ih <<<"$(e2e_rect_px inner 0 180 2145 4110)"
e2e_expect_colour "$shot" "$cx" "$cy" 143 12 "$GREY" "window background above Image1"
drawn=$(e2e_region "$shot" "$x" "$y" "$iw" "$ih" | e2e_match -v "$GREY" | wc -l)
if [ "$drawn" -ge 100 ]; then
  e2e_pass "Image1 shows a picture ($drawn pixels that are not window grey)"
else
  e2e_fail "Image1 area ${iw}x${ih}+${x}+${y} shows no picture ($drawn pixels that are not window grey)"
fi

e2e_end "$shot"
