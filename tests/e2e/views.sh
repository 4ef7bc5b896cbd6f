# Checks of what a topic screen's view shows, against the model's table of
# views (WANDREL_VIEWS, written by describe_views; see its head for the
# lines), and clicks that wait for the screen to change. Sourced after
# lib.sh by the scripts that walk the screens; ROW names the topic row of
# the screen that is up.

: "${WANDREL_VIEWS:?WANDREL_VIEWS must name the table of views}"
: "${WANDREL_ASSETS:?WANDREL_ASSETS must name the folder of the pictures}"

RED=255,0,0
WHITE=255,255,255
BLACK=0,0,0

# The lines of one view, without ROW and VIEW.
view_lines() { awk -v r="$ROW" -v v="$1" '$1 == r && $2 == v { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' "$WANDREL_VIEWS"; }

# Reads SHOT once and fills COUNT[key] (see e2e_count_many) for the boxes,
# the absent frames and the border of VIEW, and for the status line.
read_view() {
  local view=$1 kind name lx ly lw lh fx fy fw fh x y w h
  declare -gA COUNT=()
  {
    while read -r kind name lx ly lw lh fx fy fw fh; do
      case "$kind" in
        box)
          read -r x y w h <<<"$(client "$fx" "$fy" "$fw" "$fh")"
          read -r lx ly <<<"$(client "$lx" "$ly")"
          echo "$name:left $((x - 1)) $((y + 3)) 3 $((h - 6)) $RED"
          echo "$name:right $((x + w - 2)) $((y + 3)) 3 $((h - 6)) $RED"
          echo "$name:top $((x + 3)) $((y - 1)) $((w - 6)) 3 $RED"
          echo "$name:bottom $((x + 3)) $((y + h - 2)) $((w - 6)) 3 $RED"
          echo "$name:ring $((x + 2)) $((y + 2)) $((w - 4)) $((h - 4)) !$WHITE $lx $ly $lw $lh"
          echo "$name:white $lx $ly $lw $lh $WHITE"
          echo "$name:text $lx $ly $lw $lh dark"
          echo "$name:red $lx $ly $lw $lh $RED"
          ;;
        absent) echo "$name:absent $(client "$lx" "$ly" "$lw" "$lh") $RED" ;;
        border)
          read -r x y w h <<<"$(client "$name" "$lx" "$ly" "$lw")"
          echo "border:line $x $y $w $h $BLACK $((x + 1)) $((y + 1)) $((w - 2)) $((h - 2))"
          ;;
      esac
    done < <(view_lines "$view")
    echo "status $(e2e_rect_px outer $((E2E_PANEL_LEFT + 135)) 150 4605 285) $RED"
  } >"$E2E_TMP/questions.txt"
  while read -r key rest; do
    COUNT[$key]=$rest
  done < <(e2e_count_many "$SHOT" "$E2E_CLIENT_X" "$E2E_CLIENT_Y" "$E2E_CLIENT_W" "$E2E_CLIENT_H" <"$E2E_TMP/questions.txt")
}

# Client pixels to screen pixels: "X Y" or "X Y W H".
client() { echo "$((E2E_CLIENT_X + $1)) $((E2E_CLIENT_Y + $2))${3:+ $3 $4}"; }

n_of() { local c=${COUNT[$1]}; echo "${c%% *}"; }

# Right end of the status line's red text in the view read last.
status_end() { local right; read -r _ _ right _ <<<"${COUNT[status]}"; echo "$right"; }

# The status line of the view read last shows TEXT: its red pixels are as
# many, and reach as far each way, as the text drawn in the tour's bitmap
# font (the table's "text" lines, measured from the label's corner).
expect_status() {
  local text=$1 how=$2 want n l r t b x y
  want=$(awk -v text="$text" '$1 == 0 && $2 == "text" { line = $0; for (i = 1; i <= 7; i++) sub(/^[^ ]+ /, "", line); if (line == text) print $3, $4, $5, $6, $7 }' "$WANDREL_VIEWS")
  [ -n "$want" ] || e2e_die "no measure of the status text \"$text\" in $WANDREL_VIEWS"
  read -r n l r t b <<<"$want"
  read -r x y _ <<<"$(e2e_rect_px outer $((E2E_PANEL_LEFT + 135)) 150 4605 285)"
  local expected="$n $((x + l)) $((x + r)) $((y + t)) $((y + b))"
  if [ "${COUNT[status]}" = "$expected" ]; then
    e2e_pass "$how: the status line reads \"$text\""
  else
    e2e_fail "$how: the status line should read \"$text\" (red pixels, left, right, top, bottom: $expected); it shows ${COUNT[status]}"
  fi
}

expect_box() {
  local name=$1 lw=$2 lh=$3 fw=$4 fh=$5 how=$6 edge n len
  for edge in left right top bottom; do
    n=$(n_of "$name:$edge")
    case "$edge" in left | right) len=$((fh - 6)) ;; *) len=$((fw - 6)) ;; esac
    [ "$n" -ge $((2 * len)) ] || e2e_fail "$how: $name box, $edge edge of its frame: $n red pixels, expected at least $((2 * len))"
  done
  n=$(n_of "$name:ring")
  [ "$n" -eq 0 ] || e2e_fail "$how: $name box, $n pixels inside its frame around the label are not white"
  e2e_expect_range "$(n_of "$name:white")" $((lw * lh / 2)) $((lw * lh)) "$how: $name box, white pixels of its label"
  e2e_expect_range "$(n_of "$name:text")" 30 $((lw * lh / 2)) "$how: $name box, text pixels of its label"
  e2e_expect_range "$(n_of "$name:red")" 0 0 "$how: $name box, red pixels on its label"
}

# The picture's part that nothing lies over is the committed bitmap's,
# pixel for pixel.
expect_picture() {
  local name=$1 px=$2 py=$3 cx=$4 cy=$5 cw=$6 ch=$7 how=$8 x y
  read -r x y <<<"$(client $((px + cx)) $((py + cy)))"
  e2e_expect_picture "$SHOT" "$name" "$x" "$y" "$cx" "$cy" "$cw" "$ch" "$how"
}

expect_view() {
  local view=$1 how=$2 kind name a b c d e f g h picture
  read_view "$view"
  while read -r kind name a b c d e f g h; do
    case "$kind" in
      box) expect_box "$name" "$c" "$d" "$g" "$h" "$how" ;;
      absent)
        local len=$((c > d ? c : d))
        [ "$(n_of "$name:absent")" -lt $((len / 2)) ] || e2e_fail "$how: the frame of the $name box is still drawn"
        ;;
      picture) picture="$name $a $b" ;;
      clear) expect_picture $picture "$name" "$a" "$b" "$c" "$how" ;;
      border)
        local want=$((2 * b + 2 * c - 4))
        e2e_expect_range "$(n_of border:line)" "$want" "$want" "$how: black pixels of the picture's one-pixel border"
        ;;
    esac
  done < <(view_lines "$view")
}

STEP=0
evidence=
failed_before=0

# Keeps the first screenshot after which a check failed.
note_evidence() {
  [ -n "$evidence" ] || [ "$E2E_FAILURES" -eq "$failed_before" ] || evidence=$SHOT
  failed_before=$E2E_FAILURES
}

# Clicks a client point, or double-clicks it with "double" as the fourth
# argument, and waits for the screen to change; SHOT is then the new
# screenshot.
click() {
  local x=$1 y=$2 what=$3 how=${4:-single} before="$E2E_TMP/before.png"
  note_evidence
  STEP=$((STEP + 1))
  SHOT="$E2E_TMP/step-$STEP.png"
  e2e_shot "$before"
  if [ "$how" = double ]; then
    e2e_double_click $((E2E_CLIENT_X + x)) $((E2E_CLIENT_Y + y))
  else
    e2e_click_client "$x" "$y"
  fi
  e2e_wait_change "$before" 10 || e2e_fail "$what: nothing changed on the screen"
  e2e_shot "$SHOT"
}


# Walks every view of every topic screen as a user does, from the welcome
# screen that is up: "Next >", then every topic row in turn from the screen
# before it; on each screen every detail view opened by a click on its box
# and closed by a click on its picture. After each step calls VISIT with
# what is up: "entered" when a screen has come up, then for each detail view
# "DETAIL" and "back DETAIL". ROW names the screen that is up and SHOT holds
# what the screen showed after the step.
walk_tour() {
  local visit=$1 open ox oy detail bx by
  e2e_press_next
  for ROW in 1 2 3 4 5 6 7 8 9 10; do
    [ "$ROW" = 1 ] || e2e_enter_row "$ROW"
    STEP=$((STEP + 1))
    SHOT="$E2E_TMP/step-$STEP.png"
    e2e_shot "$SHOT"
    "$visit" entered
    mapfile -t opens < <(view_lines overview | grep '^open ')
    for open in "${opens[@]}"; do
      read -r _ ox oy detail <<<"$open"
      read -r _ bx by _ <<<"$(view_lines "$detail" | grep '^back .* picture$')"
      click "$ox" "$oy" "row $ROW: click on the box that opens $detail"
      "$visit" "$detail"
      click "$bx" "$by" "row $ROW: click on the picture of $detail"
      "$visit" "back $detail"
    done
    note_evidence
  done
}
