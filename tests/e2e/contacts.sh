#!/usr/bin/env bash
# The contacts screen's picture panel under real clicks: the text of each
# overview box opens that box's detail view, and a click on the detail
# picture brings the overview back; so does a click on the part of the
# synchronise detail box that reaches below the picture. Each view is read
# from the information boxes' pixels: a box is its red frame, 2 pixels wide
# and centred on the frame's outline, around a white interior that holds the
# label with its black text.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

RED=255,0,0
WHITE=255,255,255
TEXT=dark

# Boxes: label left top width height, then frame left top width height
# (twips in the picture panel, every one a whole number of pixels).
declare -A BOX=(
  [layout overview]="2940 2040 2685 480  2865 1980 2835 570"
  [import overview]="2940 2850 2685 480  2865 2790 2835 570"
  [synchronise overview]="2940 3630 2685 480  2865 3585 2835 570"
  [layout detail]="2595 2220 2685 735  2490 2115 2880 870"
  [import detail]="1905 3390 3135 885  1800 3315 3330 1020"
  [synchronise detail]="1395 3750 3765 1290  1260 3645 3975 1440"
)
BOXES=(layout import synchronise)

# A panel rectangle in screen pixels, "X Y W H".
panel_px() { e2e_rect_px outer $((E2E_PANEL_LEFT + $1)) "$2" "$3" "$4"; }

# Reads SHOT once and fills COUNT[key] with "N LEFT RIGHT TOP BOTTOM" (see
# e2e_count_many). Keys, for each box (its name with "_" for the blank):
# "box:left" and so on, the red pixels in the band of three pixels around
# that edge of the frame's outline, less 3 pixels at each corner;
# "box:ring", the pixels inside the frame and outside the label that are
# not white; "box:white", "box:text" and "box:red", the label's pixels of
# each kind. "status": the red pixels of the status line (panel 135, 150,
# 4605 x 285).
read_view() {
  local name key x y w h lx ly lw lh ll lt lww lhh fl ft fw fh rest
  declare -gA COUNT=()
  {
    for name in "${!BOX[@]}"; do
      read -r ll lt lww lhh fl ft fw fh <<<"${BOX[$name]}"
      read -r x y w h <<<"$(panel_px "$fl" "$ft" "$fw" "$fh")"
      read -r lx ly lw lh <<<"$(panel_px "$ll" "$lt" "$lww" "$lhh")"
      key=${name// /_}
      echo "$key:left $((x - 1)) $((y + 3)) 3 $((h - 6)) $RED"
      echo "$key:right $((x + w - 2)) $((y + 3)) 3 $((h - 6)) $RED"
      echo "$key:top $((x + 3)) $((y - 1)) $((w - 6)) 3 $RED"
      echo "$key:bottom $((x + 3)) $((y + h - 2)) $((w - 6)) 3 $RED"
      echo "$key:ring $((x + 2)) $((y + 2)) $((w - 4)) $((h - 4)) !$WHITE $lx $ly $lw $lh"
      echo "$key:white $lx $ly $lw $lh $WHITE"
      echo "$key:text $lx $ly $lw $lh $TEXT"
      echo "$key:red $lx $ly $lw $lh $RED"
    done
    echo "status $(panel_px 135 150 4605 285) $RED"
  } >"$E2E_TMP/questions.txt"
  while read -r key rest; do
    COUNT[$key]=$rest
  done < <(e2e_count_many "$SHOT" $((E2E_CLIENT_X + E2E_PANEL_LEFT / 15)) "$E2E_CLIENT_Y" \
    $((E2E_CLIENT_W - E2E_PANEL_LEFT / 15)) "$E2E_CLIENT_H" <"$E2E_TMP/questions.txt")
}

# The box's place in screen pixels, for the messages: "frame label" sizes.
box_where() {
  local ll lt lww lhh fl ft fw fh x y w h
  read -r ll lt lww lhh fl ft fw fh <<<"${BOX[$1]}"
  read -r x y w h <<<"$(panel_px "$fl" "$ft" "$fw" "$fh")"
  echo "${w}x${h}+${x}+${y}"
}

# Pixel count of a question about a box ("layout detail", "left").
n_of() { local c=${COUNT[${1// /_}:$2]}; echo "${c%% *}"; }

# The box is shown: every edge band holds two red pixels across (its
# frame is drawn whole), the frame's interior around the label is white,
# and the label is mostly white, with text and no red.
expect_box() {
  local name=$1 how=$2 edge n len ll lt lww lhh fl ft fw fh x y w h lx ly lw lh
  read -r ll lt lww lhh fl ft fw fh <<<"${BOX[$name]}"
  read -r x y w h <<<"$(panel_px "$fl" "$ft" "$fw" "$fh")"
  read -r lx ly lw lh <<<"$(panel_px "$ll" "$lt" "$lww" "$lhh")"
  for edge in left right top bottom; do
    n=$(n_of "$name" "$edge")
    case "$edge" in left | right) len=$((h - 6)) ;; *) len=$((w - 6)) ;; esac
    if [ "$n" -ge $((2 * len)) ]; then
      e2e_pass "$how: $name box, $edge edge of its frame ${w}x${h}+${x}+${y} red"
    else
      e2e_fail "$how: $name box, $edge edge of its frame ${w}x${h}+${x}+${y}: $n red pixels, expected at least $((2 * len))"
    fi
  done
  n=$(n_of "$name" ring)
  if [ "$n" -eq 0 ]; then
    e2e_pass "$how: $name box, frame interior around the label white"
  else
    e2e_fail "$how: $name box, frame interior around the label ${lw}x${lh}+${lx}+${ly}: $n pixels not white"
  fi
  e2e_expect_range "$(n_of "$name" white)" $((lw * lh / 2)) $((lw * lh)) "$how: $name box, white pixels of its label ${lw}x${lh}+${lx}+${ly}"
  e2e_expect_range "$(n_of "$name" text)" 30 $((lw * lh / 2)) "$how: $name box, text pixels of its label"
  e2e_expect_range "$(n_of "$name" red)" 0 0 "$how: $name box, red pixels on its label"
}

# The box is not shown: its frame's left edge (detail boxes) or right edge
# (overview boxes) holds less red than half a line would. Those edges lie
# where no frame of another box that may be shown can cross them whole.
expect_no_box() {
  local name=$1 how=$2 edge=$3 n ll lt lww lhh fl ft fw fh x y w h
  read -r ll lt lww lhh fl ft fw fh <<<"${BOX[$name]}"
  read -r x y w h <<<"$(panel_px "$fl" "$ft" "$fw" "$fh")"
  n=$(n_of "$name" "$edge")
  if [ "$n" -lt $(((h - 6) / 2)) ]; then
    e2e_pass "$how: $name box gone ($n red pixels at its frame's $edge edge, ${w}x${h}+${x}+${y})"
  else
    e2e_fail "$how: $name box still drawn ($n red pixels at its frame's $edge edge, ${w}x${h}+${x}+${y})"
  fi
}

expect_overview() {
  local how=$1 box
  read_view
  for box in "${BOXES[@]}"; do
    expect_box "$box overview" "$how"
    expect_no_box "$box detail" "$how" left
  done
}

expect_detail() {
  local shown=$1 how=$2 box
  read_view
  for box in "${BOXES[@]}"; do
    expect_no_box "$box overview" "$how" right
    if [ "$box" = "$shown" ]; then
      expect_box "$box detail" "$how"
    else
      expect_no_box "$box detail" "$how" left
    fi
  done
}

# Right end of the status line's red text in the view read last.
status_end() { local right; read -r _ _ right _ <<<"${COUNT[status]}"; echo "$right"; }

# Clicks a point of the panel (twips) and waits for the screen to change.
# Sets SHOT to the new screenshot.
click_panel() {
  local x=$1 y=$2 what=$3 before="$E2E_TMP/before.png"
  note_evidence
  STEP=$((STEP + 1))
  SHOT="$E2E_TMP/step-$STEP.png"
  e2e_shot "$before"
  e2e_click_client $(((E2E_PANEL_LEFT + x) / 15)) $((y / 15))
  e2e_wait_change "$before" 10 || e2e_fail "$what: nothing changed on the screen"
  e2e_shot "$SHOT"
}

# Keeps the first screenshot after which a check failed.
note_evidence() {
  [ -n "$evidence" ] || [ "$E2E_FAILURES" -eq "$failed_before" ] || evidence=$SHOT
  failed_before=$E2E_FAILURES
}

# The centre of a box's label, in panel twips.
label_centre() {
  local l t w h
  read -r l t w h _ <<<"${BOX[$1]}"
  echo "$((l + w / 2)) $((t + h / 2))"
}

STEP=0
evidence=
failed_before=0
e2e_begin
e2e_open_wandrel
SHOT="$E2E_TMP/start.png"
e2e_shot "$SHOT"
expect_overview "first display"
overview_end=$(status_end)

# The picture, away from every box: 300, 1000 in the panel (the pictures
# lie at 90, 510, 5985 x 4140).
for box in "${BOXES[@]}"; do
  read -r x y <<<"$(label_centre "$box overview")"
  click_panel "$x" "$y" "click on the $box overview box"
  expect_detail "$box" "$box detail view"
  # "Click the picture to go back" is 9 characters shorter than the
  # overview's status text.
  e2e_expect_range "$(status_end)" 0 $((overview_end - 30)) "$box detail view: right end of the status text"

  click_panel 300 1000 "click on the $box detail picture"
  expect_overview "back from the $box detail view"
  e2e_expect_range "$(status_end)" $((overview_end - 10)) "$overview_end" "back from the $box detail view: right end of the status text"
done

# The synchronise detail box reaches below the picture (which ends at 4650):
# a click on that part, at 3000, 4900 in the panel, goes back too.
read -r x y <<<"$(label_centre "synchronise overview")"
click_panel "$x" "$y" "click on the synchronise overview box"
expect_detail synchronise "synchronise detail view, again"
click_panel 3000 4900 "click on the synchronise detail box below the picture"
expect_overview "back through the synchronise detail box below the picture"
note_evidence

e2e_end "${evidence:-$SHOT}"
