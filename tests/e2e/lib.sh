# End-to-end helpers: run a Windows program under Wine in a private Xvfb,
# drive it with xdotool and read what it shows from ImageMagick screenshots.
# Sourced by the test scripts (and by tools/run and the start-up benchmark).
# A test script, registered with wandrel_e2e_test() in CMakeLists.txt:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_begin                          # trap, lock on the prefix, Xvfb
#   e2e_open_wandrel FromDBSetupWiz    # start, wait for "Orvel Wandrel"
#   e2e_shot "$E2E_TMP/a.png"          # E2E_CLIENT_X/Y: client origin
#   e2e_expect_colour "$E2E_TMP/a.png" X Y W H 255,255,192 "what it is"
#   read -r x y w h <<<"$(e2e_rect_px outer 5805 3735 990 360)"
#   e2e_click $((x + w / 2)) $((y + h / 2))      # or e2e_key Escape
#   e2e_wait_no_window '^Orvel Wandrel$' || e2e_fail "still shown"
#   e2e_end "$E2E_TMP/a.png"           # status: 0 unless a check failed
#
# Places are screen pixels; layouts are in twips (e2e_rect_px converts).
# Everything that the helpers start is ended by the EXIT trap: the programs
# through `wineserver -k` for the test's own WINEPREFIX, Xvfb by its process
# id. Nothing is ever ended by name.

# WANDREL_ARCH names the build under test, x86_64 (the default) or i686,
# and so the Wine loader that runs it. Each has a prefix of its own: with
# wine32 installed the `wine` command starts 64-bit programs through the
# 32-bit loader too (under qemu here, see tools/wine32.sh), about a second
# slower each, so x86_64 programs are started with the 64-bit loader itself.
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/wine32.sh"
case "${WANDREL_ARCH:=x86_64}" in
  x86_64) E2E_WINE=/usr/lib/wine/wine64 ;;
  i686) E2E_WINE=$WANDREL_WINE32 ;;
  *) printf 'ERROR: WANDREL_ARCH is "%s", not x86_64 or i686\n' "$WANDREL_ARCH" >&2; exit 1 ;;
esac
# The status that CTest reports as a skipped test (SKIP_RETURN_CODE).
E2E_SKIP=77

# Wine's virtual desktop: the size the program sees as its display.
E2E_DESKTOP_W=1024
E2E_DESKTOP_H=768

# What xwininfo reports for a Wine top-level window inside the virtual
# desktop is the OUTER window: Wine draws the frame and the caption into the
# same X window as the client area (measured with a window whose client area
# was created 471 x 286: its X window is 477 x 311). For a fixed single border
# with a caption Wine's frame is 3 pixels on the left, right and bottom, and
# 3 + 19 pixels at the top. So:
#   client left = X window left + 3, client top = X window top + 22,
#   client size = X window size - (6, 25).
E2E_FRAME_SIDE=3
E2E_FRAME_TOP=22
E2E_FRAME_BOTTOM=3

E2E_FAILURES=0
E2E_STEP=0
E2E_EVIDENCE=
E2E_XVFB_PID=
E2E_WINE_PID=
E2E_STARTED_WINE=
E2E_LOCK_FD=

e2e_log() { printf '%s\n' "$*" >&2; }

# Records a failed check and goes on, so that one run reports every fault.
e2e_fail() {
  E2E_FAILURES=$((E2E_FAILURES + 1))
  printf 'FAIL: %s\n' "$*" >&2
}

e2e_pass() { printf 'ok: %s\n' "$*" >&2; }

e2e_die() {
  printf 'ERROR: %s\n' "$*" >&2
  exit 1
}

# ---------------------------------------------------------------- set-up --

# Scratch folder, exit trap and the private X server. Needs WINEPREFIX.
e2e_begin() {
  e2e_begin_headless
  e2e_start_xvfb
}

# The same without an X server, for Wine programs that open no window.
e2e_begin_headless() {
  e2e_require_wine
  [ -n "${WINEPREFIX:-}" ] || e2e_die "WINEPREFIX is not set"
  [ -f "$WINEPREFIX/system.reg" ] || e2e_die "no Wine prefix at $WINEPREFIX (the wine_prefix fixture makes it)"
  export WINEPREFIX
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/wandrel-e2e.XXXXXX")
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  # A prefix has one wineserver, and e2e_cleanup ends it: a run from
  # another ctest or tools/run on the same prefix waits for its turn. The
  # programs started here do not inherit the lock (each closes E2E_LOCK_FD),
  # so it ends with this script.
  exec {E2E_LOCK_FD}>>"$WINEPREFIX/.wandrel-lock"
  if ! flock -n "$E2E_LOCK_FD"; then
    e2e_log "waiting for another run on $WINEPREFIX to end"
    flock -w 600 "$E2E_LOCK_FD" || e2e_die "$WINEPREFIX stayed in use for 10 minutes"
  fi
}

# Ends the script as skipped where the i686 build cannot run: 32-bit Wine
# needs an i386 handler in binfmt_misc, and only root can make one. Where
# wine32 is installed, makes the handler again if a reboot lost it, for the
# x86_64 build too: making its prefix runs 32-bit Windows programs as well.
e2e_require_wine() {
  local why
  if [ "$WANDREL_ARCH" = i686 ]; then
    why=$(wandrel_wine32_ready 2>&1) && return 0
    printf 'SKIP: the i686 build cannot run here: %s\n' "$why"
    exit "$E2E_SKIP"
  fi
  [ ! -x "$WANDREL_WINE32" ] || wandrel_binfmt_i386 2>/dev/null || true
}

# Ends what this script started, and nothing else.
e2e_cleanup() {
  local status=$?
  if [ -n "$E2E_STARTED_WINE" ]; then
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
  fi
  if [ -n "$E2E_XVFB_PID" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
  fi
  [ -n "${E2E_TMP:-}" ] && rm -rf "$E2E_TMP"
  return $status
}

# Starts a private Xvfb and points DISPLAY at it. Xvfb picks a free display
# number itself and writes it out once it takes connections: a number picked
# here could be taken by a test starting at the same moment, whose server
# then dies while this one's check reaches the other's, and both tests would
# drive one desktop.
e2e_start_xvfb() {
  local n tries
  Xvfb -displayfd 3 -screen 0 "${E2E_DESKTOP_W}x${E2E_DESKTOP_H}x24" -nolisten tcp \
    3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 {E2E_LOCK_FD}>&- &
  E2E_XVFB_PID=$!
  for tries in $(seq 1 200); do
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
    if read -r n <"$E2E_TMP/display" && [ -n "$n" ]; then
      export DISPLAY=":$n"
      return 0
    fi
    sleep 0.05
  done
  e2e_die "Xvfb did not start: $(tr '\n' ' ' <"$E2E_TMP/xvfb.log")"
}

# Starts EXE in Wine's virtual desktop (1024 x 768, frames drawn by Wine)
# with the remaining arguments. Wine joins the arguments with blanks into the
# program's command line, quoting those that hold a blank or are empty (an
# empty argument reaches the program as the two characters ""), so pass no
# argument at all for an empty argument text.
e2e_start() {
  local exe=$1
  shift
  [ -f "$exe" ] || e2e_die "no program at $exe"
  E2E_STARTED_WINE=1
  "$E2E_WINE" explorer "/desktop=wandrel,${E2E_DESKTOP_W}x${E2E_DESKTOP_H}" "$exe" "$@" >"$E2E_TMP/wine.log" 2>&1 {E2E_LOCK_FD}>&- &
  E2E_WINE_PID=$!
}

# ------------------------------------------------------------- windows --

# Starts WANDREL_EXE with the arguments, waits for its first shown window
# captioned "Orvel Wandrel" and lets its first paint finish. Sets E2E_WIN
# and the client place (e2e_client_origin).
e2e_open_wandrel() {
  : "${WANDREL_EXE:?WANDREL_EXE must name the wandrel.exe to run}"
  e2e_start "$WANDREL_EXE" "$@"
  E2E_WIN=$(e2e_wait_window '^Orvel Wandrel$' 30) || e2e_die "no window captioned \"Orvel Wandrel\" appeared"
  e2e_settle
  e2e_client_origin "$E2E_WIN"
}

# Waits until the program has painted whatever just changed: until two
# screenshots 0.3 s apart are the same (at most TIMEOUT seconds, default 10).
# A fixed pause would be too short on a loaded machine.
e2e_settle() {
  local timeout=${1:-10} deadline previous="$E2E_TMP/settle-a.png" current="$E2E_TMP/settle-b.png"
  deadline=$((SECONDS + timeout))
  sleep 0.3
  e2e_shot "$previous"
  while [ $SECONDS -lt $deadline ]; do
    sleep 0.3
    e2e_shot "$current"
    cmp -s "$previous" "$current" && return 0
    mv "$current" "$previous"
  done
  e2e_log "the screen was still changing after ${timeout}s"
}

# Prints the id of the first shown window whose title matches the regular
# expression, waiting up to TIMEOUT seconds (default 30).
e2e_wait_window() {
  local pattern=$1 timeout=${2:-30} id
  id=$(timeout "$timeout" xdotool search --sync --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
  [ -n "$id" ] || { e2e_log "no shown window matching '$pattern' after ${timeout}s"; return 1; }
  printf '%s\n' "$id"
}

# Waits until no shown window matches the pattern. Returns 1 on timeout.
e2e_wait_no_window() {
  local pattern=$1 timeout=${2:-10} deadline
  deadline=$((SECONDS + timeout))
  while xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# Prints the ids of the shown windows whose title matches the regular
# expression, one a line (nothing when there are none).
e2e_shown_windows() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null
}

# Waits until a window matching the pattern is shown and window OLD no
# longer is: the program has replaced one window by another. Prints the
# first such window's id; returns 1 after TIMEOUT seconds (default 10).
e2e_wait_replaced() {
  local old=$1 pattern=$2 timeout=${3:-10} deadline ids
  deadline=$((SECONDS + timeout))
  while :; do
    ids=$(e2e_shown_windows "$pattern")
    if [ -n "$ids" ] && ! grep -qx "$old" <<<"$ids"; then
      head -n 1 <<<"$ids"
      return 0
    fi
    [ $SECONDS -lt $deadline ] || { e2e_log "window $old still shown, or none matching '$pattern', after ${timeout}s"; return 1; }
    sleep 0.1
  done
}

# Waits until the screen differs from the screenshot BEFORE (taken just
# before an input), then until it is still (e2e_settle). Returns 1 when
# nothing changed within TIMEOUT seconds (default 10): a settle alone could
# return before a slow program had even begun to paint.
e2e_wait_change() {
  local before=$1 timeout=${2:-10} deadline now="$E2E_TMP/change.png"
  deadline=$((SECONDS + timeout))
  while :; do
    e2e_shot "$now"
    if ! cmp -s "$before" "$now"; then
      e2e_settle
      return 0
    fi
    [ $SECONDS -lt $deadline ] || { e2e_log "the screen did not change within ${timeout}s"; return 1; }
    sleep 0.1
  done
}

# Waits until the window's outer top-left corner is at X, Y (xwininfo);
# returns 1 after TIMEOUT seconds (default 5). Leaves E2E_X/Y/W/H set.
e2e_wait_place() {
  local win=$1 x=$2 y=$3 timeout=${4:-5} deadline
  deadline=$((SECONDS + timeout))
  while :; do
    e2e_window_geometry "$win" && [ "$E2E_X" = "$x" ] && [ "$E2E_Y" = "$y" ] && return 0
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# Waits until the program started by e2e_start has ended (Wine's launcher
# returns when the program and its desktop are gone). Returns 1 on timeout.
e2e_wait_exit() {
  local timeout=${1:-10} deadline
  deadline=$((SECONDS + timeout))
  while kill -0 "$E2E_WINE_PID" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
  wait "$E2E_WINE_PID" 2>/dev/null
  return 0
}

# Sets E2E_X, E2E_Y, E2E_W, E2E_H to the window's outer place on the
# desktop, as xwininfo reports it (xdotool getwindowgeometry misreports
# windows inside Wine's virtual desktop).
e2e_window_geometry() {
  local info
  info=$(xwininfo -id "$1") || return 1
  E2E_X=$(awk '/Absolute upper-left X:/ {print $NF}' <<<"$info")
  E2E_Y=$(awk '/Absolute upper-left Y:/ {print $NF}' <<<"$info")
  E2E_W=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  E2E_H=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
}

# Sets E2E_CLIENT_X/Y (screen place of the client area's top-left pixel)
# and E2E_CLIENT_W/H (client size) from the outer place; see the frame rule
# at the top of this file.
e2e_client_origin() {
  e2e_window_geometry "$1" || return 1
  E2E_CLIENT_X=$((E2E_X + E2E_FRAME_SIDE))
  E2E_CLIENT_Y=$((E2E_Y + E2E_FRAME_TOP))
  E2E_CLIENT_W=$((E2E_W - 2 * E2E_FRAME_SIDE))
  E2E_CLIENT_H=$((E2E_H - E2E_FRAME_TOP - E2E_FRAME_BOTTOM))
}

# ---------------------------------------------------------------- units --

# Twips to pixels at 96 dots per inch, 15 twips a pixel. Layout places are
# not always whole pixels (250 twips is 16.67 pixels), so there are two
# roundings: down for where a rectangle may start, up for where it may end.
e2e_px_floor() {
  local t=$1
  if [ "$t" -ge 0 ]; then echo $((t / 15)); else echo $(((t - 14) / 15)); fi
}
e2e_px_ceil() {
  local t=$1
  if [ "$t" -ge 0 ]; then echo $(((t + 14) / 15)); else echo $((t / 15)); fi
}

# Prints "X Y W H" in screen pixels for a rectangle given in twips relative
# to the client area (or to a container whose client offset in twips is
# given as the 5th and 6th arguments). MODE "outer" covers every pixel the
# rectangle may touch, "inner" only the pixels it surely covers.
e2e_rect_px() {
  local mode=$1 l=$2 t=$3 w=$4 h=$5 ox=${6:-0} oy=${7:-0} x0 y0 x1 y1
  l=$((l + ox)); t=$((t + oy))
  if [ "$mode" = outer ]; then
    x0=$(e2e_px_floor "$l"); y0=$(e2e_px_floor "$t")
    x1=$(e2e_px_ceil $((l + w))); y1=$(e2e_px_ceil $((t + h)))
  else
    x0=$(e2e_px_ceil "$l"); y0=$(e2e_px_ceil "$t")
    x1=$(e2e_px_floor $((l + w))); y1=$(e2e_px_floor $((t + h)))
  fi
  echo "$((E2E_CLIENT_X + x0)) $((E2E_CLIENT_Y + y0)) $((x1 - x0)) $((y1 - y0))"
}

# ------------------------------------------------------- input, pictures --

# Clicks at a screen point / at a point of a window's client area.
e2e_click() { xdotool mousemove --sync "$1" "$2" click 1; }
e2e_click_client() { e2e_click $((E2E_CLIENT_X + $1)) $((E2E_CLIENT_Y + $2)); }
# Double-clicks at a screen point: two clicks 80 ms apart, well within the
# double-click time (500 ms unless the user changed it).
e2e_double_click() { xdotool mousemove --sync "$1" "$2" click --repeat 2 --delay 80 1; }

# Drags with the left button held from one screen point to another, in
# small steps as a hand would: Wine starts moving a window by its title bar
# only once the pointer has moved with the button down.
e2e_drag() {
  local x0=$1 y0=$2 x1=$3 y1=$4 i steps=10
  xdotool mousemove --sync "$x0" "$y0" mousedown 1
  for i in $(seq 1 $steps); do
    sleep 0.05
    xdotool mousemove --sync $((x0 + (x1 - x0) * i / steps)) $((y0 + (y1 - y0) * i / steps))
  done
  sleep 0.05
  xdotool mouseup 1
}

# Where Wine draws a window's title-bar close box (the X): a 16 x 14 pixel
# button whose centre lies 14 pixels in from the outer right edge and 11
# down from the outer top (measured in this desktop's frame, see above).
# Two pixels to its left lie the maximise box, greyed, and the minimise box,
# 16 pixels wide each and touching: the minimise box's centre lies 48
# pixels in from the outer right edge, at the same height.
E2E_CLOSE_BOX_DX=14
E2E_MINIMISE_BOX_DX=48
E2E_CAPTION_BOX_DY=11

# Clicks the close box / the minimise box in the title bar of a window.
e2e_click_close_box() { e2e_click_caption_box "$1" "$E2E_CLOSE_BOX_DX"; }
e2e_click_minimise_box() { e2e_click_caption_box "$1" "$E2E_MINIMISE_BOX_DX"; }
e2e_click_caption_box() {
  e2e_window_geometry "$1" || return 1
  e2e_click $((E2E_X + E2E_W - $2)) $((E2E_Y + E2E_CAPTION_BOX_DY))
}

# Presses keys (xdotool names: Escape, Return, space, Tab, ...).
e2e_key() { xdotool key "$@"; }

# Saves what the whole screen shows as a PNG.
e2e_shot() { import -window root "$1"; }

# Prints "r,g,b" of one pixel of a screenshot.
e2e_pixel() {
  e2e_region "$1" "$2" "$3" 1 1 | awk '{ print $3 }'
}

# Prints one line "x y r,g,b" per pixel of a region of a screenshot, in
# screen coordinates (one ImageMagick call for the whole region).
e2e_region() {
  local file=$1 x=$2 y=$3 w=$4 h=$5
  convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -type TrueColor -depth 8 txt:- |
    awk -v ox="$x" -v oy="$y" -F'[,: ()]+' '
      /^#/ { next }
      { print $1 + ox, $2 + oy, $3 "," $4 "," $5 }'
}

# Answers many questions about one region of a screenshot in a single
# reading of its pixels (e2e_region lists them far more slowly). Reads
# questions from standard input, one a line:
#   KEY X Y W H COLOUR [EX EY EW EH]
# a rectangle in screen pixels, inside the region, less the optional second
# one; COLOUR as for e2e_match, or !COLOUR for every other colour. Prints
# one line a question: "KEY N LEFT RIGHT TOP BOTTOM", N the number of the
# rectangle's pixels of that colour, LEFT and RIGHT the least and greatest x
# among them, TOP and BOTTOM the least and greatest y (all -1 when there
# are none).
e2e_count_many() {
  local file=$1 x=$2 y=$3 w=$4 h=$5 questions
  questions=$(cat)
  convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -type TrueColor -depth 8 -compress none ppm:- |
    awk -v ox="$x" -v oy="$y" -v q="$questions" "$E2E_AWK_IS"'
      # Plain PPM: "P3", width, height, maximum, then r g b for each pixel,
      # row by row, with line breaks anywhere.
      {
        for (i = 1; i <= NF; i++) {
          if (++token <= 4) { if (token == 2) width = $i; continue }
          v[++k] = $i
          if (k == 3) { px[n % width + ox, int(n / width) + oy] = v[1] "," v[2] "," v[3]; n++; k = 0 }
        }
      }
      END {
        lines = split(q, qs, "\n")
        for (j = 1; j <= lines; j++) {
          f = split(qs[j], a, " ")
          if (f < 6) continue
          spec = a[6]; negate = sub(/^!/, "", spec)
          ex0 = f >= 10 ? a[7] : 0; ey0 = f >= 10 ? a[8] : 0
          ex1 = f >= 10 ? a[7] + a[9] : 0; ey1 = f >= 10 ? a[8] + a[10] : 0
          count = 0; left = right = top = bottom = -1
          for (yy = a[3]; yy < a[3] + a[5]; yy++)
            for (xx = a[2]; xx < a[2] + a[4]; xx++) {
              if (xx >= ex0 && xx < ex1 && yy >= ey0 && yy < ey1) continue
              if (!((xx, yy) in px)) continue
              if (is(px[xx, yy], spec) == negate) continue
              count++
              if (left < 0 || xx < left) left = xx
              if (xx > right) right = xx
              if (top < 0) top = yy
              bottom = yy
            }
          print a[1], count, left, right, top, bottom
        }
      }'
}

# ---------------------------------------------------------------- checks --

# A colour is "r,g,b", matched exactly, or "dark": every channel below 100.
# Wine smooths the edges of text, so a text is told by its dark core pixels
# rather than by pure black alone.
E2E_AWK_IS='function is(c, spec,  v) {
  if (spec != "dark") return c == spec
  split(c, v, ",")
  return v[1] < 100 && v[2] < 100 && v[3] < 100
}'

# Filters e2e_region lines: those of the colour, or with -v all others.
e2e_match() {
  if [ "$1" = -v ]; then
    awk -v s="$2" "$E2E_AWK_IS"' !is($3, s)'
  else
    awk -v s="$1" "$E2E_AWK_IS"' is($3, s)'
  fi
}

# Every pixel of the region has the colour.
e2e_expect_colour() {
  local file=$1 x=$2 y=$3 w=$4 h=$5 colour=$6 what=$7 wrong
  wrong=$(e2e_region "$file" "$x" "$y" "$w" "$h" | e2e_match -v "$colour" | head -n 3)
  if [ -z "$wrong" ]; then
    e2e_pass "$what: ${w}x${h}+${x}+${y} all $colour"
  else
    e2e_fail "$what: ${w}x${h}+${x}+${y} should be all $colour; first others: $(tr '\n' ';' <<<"$wrong")"
  fi
}

# No pixel of the region has the colour.
e2e_expect_no_colour() {
  local file=$1 x=$2 y=$3 w=$4 h=$5 colour=$6 what=$7 found
  found=$(e2e_region "$file" "$x" "$y" "$w" "$h" | e2e_match "$colour" | head -n 3)
  if [ -z "$found" ]; then
    e2e_pass "$what: ${w}x${h}+${x}+${y} holds no $colour"
  else
    e2e_fail "$what: ${w}x${h}+${x}+${y} should hold no $colour; found at: $(tr '\n' ';' <<<"$found")"
  fi
}

# The part CW x CH at CX, CY of the committed picture NAME (in
# WANDREL_ASSETS) shows at the screen point X, Y, pixel for pixel.
e2e_expect_picture() {
  local shot=$1 name=$2 x=$3 y=$4 cx=$5 cy=$6 cw=$7 ch=$8 how=$9 differ
  : "${WANDREL_ASSETS:?WANDREL_ASSETS must name the folder of the pictures}"
  convert "$shot" -crop "${cw}x${ch}+${x}+${y}" +repage "$E2E_TMP/seen.png"
  convert "$WANDREL_ASSETS/$name.bmp" -crop "${cw}x${ch}+${cx}+${cy}" +repage "$E2E_TMP/drawn.png"
  differ=$(compare -metric AE "$E2E_TMP/seen.png" "$E2E_TMP/drawn.png" null: 2>&1)
  if [ "$differ" = 0 ]; then
    e2e_pass "$how: $name at $x,$y (${cw}x${ch} of it compared)"
  else
    e2e_fail "$how: $name should show at ${cw}x${ch}+${x}+${y}; $differ pixels differ from the bitmap"
  fi
}

# Prints how many pixels of the region have the colour.
e2e_count_colour() {
  e2e_region "$1" "$2" "$3" "$4" "$5" | e2e_match "$6" | wc -l
}

# At least MIN pixels of the region have the colour.
e2e_expect_some_colour() {
  local file=$1 x=$2 y=$3 w=$4 h=$5 colour=$6 min=$7 what=$8 n
  n=$(e2e_count_colour "$file" "$x" "$y" "$w" "$h" "$colour")
  if [ "$n" -ge "$min" ]; then
    e2e_pass "$what: ${w}x${h}+${x}+${y} holds $n pixels of $colour"
  else
    e2e_fail "$what: ${w}x${h}+${x}+${y} holds $n pixels of $colour, expected at least $min"
  fi
}

# Compares two whole numbers, allowing TOLERANCE either way.
e2e_expect_near() {
  local actual=$1 expected=$2 tolerance=$3 what=$4 d
  d=$((actual - expected))
  [ $d -lt 0 ] && d=$((-d))
  if [ $d -le "$tolerance" ]; then
    e2e_pass "$what: $actual (expected $expected)"
  else
    e2e_fail "$what: $actual, expected $expected (±$tolerance)"
  fi
}

# A whole number within LOW..HIGH.
e2e_expect_range() {
  local actual=$1 low=$2 high=$3 what=$4
  if [ "$actual" -ge "$low" ] && [ "$actual" -le "$high" ]; then
    e2e_pass "$what: $actual (within $low..$high)"
  else
    e2e_fail "$what: $actual, expected $low..$high"
  fi
}

# ------------------------------------------------------ topic screens --

# Every topic screen frames its own row with a red rectangle, 1 pixel wide,
# at a place of its own (left top width height, twips in the client area),
# listed here by row. It is the only red in the left column, which ends
# where the picture panel starts (3345 twips), so the one red rectangle there
# tells which screen is up.
E2E_HIGHLIGHTS=(
  ""
  "450 900 2415 315"
  "450 1245 2415 330"
  "450 1620 2025 315"
  "450 1995 2445 315"
  "435 2325 1410 330"
  "450 2715 1830 315"
  "450 3075 2370 315"
  "450 3435 2475 315"
  "450 3810 2790 315"
  "450 4155 1365 315"
)
E2E_PANEL_LEFT=3345

# Every entry gives a topic screen the outer size of 9600 x 6300 twips.
E2E_SCREEN_W=$((9600 / 15))
E2E_SCREEN_H=$((6300 / 15))

# After an input on the screen up in E2E_WIN, whose outer place was LEFT,
# TOP: the screen of ROW replaces it at that place, whole, and is the only
# window of the tour shown. Sets E2E_WIN to the new screen's window and
# E2E_SHOT to the screenshot it was read from; E2E_EVIDENCE keeps the first
# such screenshot that failed a check.
e2e_expect_screen() {
  local row=$1 how=$2 left=$3 top=$4 next failures=$E2E_FAILURES
  E2E_STEP=$((E2E_STEP + 1))
  E2E_SHOT="$E2E_TMP/step-$E2E_STEP.png"
  if next=$(e2e_wait_replaced "$E2E_WIN" '^Orvel Wandrel$' 10); then
    e2e_settle
    e2e_shot "$E2E_SHOT"
    E2E_WIN=$next
    e2e_client_origin "$E2E_WIN"
    e2e_expect_near "$E2E_X" "$left" 0 "$how: left of the new screen, where the old one stood"
    e2e_expect_near "$E2E_Y" "$top" 0 "$how: top of the new screen, where the old one stood"
    e2e_expect_near "$E2E_W" "$E2E_SCREEN_W" 0 "$how: outer width"
    e2e_expect_near "$E2E_H" "$E2E_SCREEN_H" 0 "$how: outer height"
    e2e_expect_highlight "$E2E_SHOT" "$row" "$how"
    e2e_expect_near "$(e2e_shown_windows '^Orvel Wandrel$' | wc -l)" 1 0 "$how: shown windows captioned \"Orvel Wandrel\""
  else
    e2e_shot "$E2E_SHOT"
    e2e_fail "$how: the screen was not replaced by another window captioned \"Orvel Wandrel\""
  fi
  [ -n "$E2E_EVIDENCE" ] || [ "$E2E_FAILURES" -eq "$failures" ] || E2E_EVIDENCE=$E2E_SHOT
}

# Client point (twips) of topic row N's button, or of its label: the buttons
# are 210 twips square at 210, 930 + 360 (N - 1); the labels start at 500
# and are at least 255 twips high, from within 15 twips of the button's top.
e2e_row_point() {
  local kind=$1 n=$2 x
  [ "$kind" = button ] && x=$((210 + 105)) || x=$((500 + 300))
  echo "$x $((930 + 360 * (n - 1) + 105))"
}

# The screenshot shows the topic screen of ROW (1 to 10) in the window whose
# client place e2e_client_origin last set: the left column holds the red
# outline of that row's highlight, whole, and no other red pixel.
e2e_expect_highlight() {
  local file=$1 row=$2 what=$3 x y w h column all on top bottom outline
  read -r x y w h <<<"$(e2e_rect_px outer ${E2E_HIGHLIGHTS[$row]})"
  column="$E2E_CLIENT_X $E2E_CLIENT_Y $((E2E_PANEL_LEFT / 15)) $E2E_CLIENT_H"
  outline=$((2 * w + 2 * h - 4))
  {
    read -r _ all _ _ top bottom
    read -r _ on _
  } < <(e2e_count_many "$file" $column <<EOF
all $column 255,0,0
outline $x $y $w $h 255,0,0 $((x + 1)) $((y + 1)) $((w - 2)) $((h - 2))
EOF
  )
  if [ "$on" -eq "$outline" ] && [ "$all" -eq "$on" ]; then
    e2e_pass "$what: row $row highlighted, ${w}x${h}+${x}+${y}"
  else
    e2e_fail "$what: row $row's highlight ${w}x${h}+${x}+${y} should be the only red in the left column; $on of its $outline pixels are red, $((all - on)) red pixels lie elsewhere (red from y = $top to $bottom)"
  fi
}

# ------------------------------------------------------ starts and ends --

# Starts the tour; after a start from the setup wizard goes on to the
# contacts screen with a real click on "Next >". Sets E2E_WIN to the
# contacts screen's window.
e2e_open_contacts_screen() {
  e2e_open_wandrel "$@"
  [ $# -gt 0 ] || return 0
  e2e_press_next
}

# A real click on "Next >" of the welcome screen, which is up in E2E_WIN:
# the contacts screen replaces it. Sets E2E_WIN and the client place.
e2e_press_next() {
  local x y w h
  read -r x y w h <<<"$(e2e_rect_px inner 5805 3735 990 360)"
  e2e_click $((x + w / 2)) $((y + h / 2))
  E2E_WIN=$(e2e_wait_replaced "$E2E_WIN" '^Orvel Wandrel$' 10) || e2e_die "\"Next >\" did not bring up the contacts screen"
  e2e_settle
  e2e_client_origin "$E2E_WIN"
}

# A real click on the label of topic row ROW of the screen up in E2E_WIN:
# that row's screen replaces it. Sets E2E_WIN and the client place.
e2e_enter_row() {
  local row=$1 x y
  read -r x y <<<"$(e2e_row_point label "$row")"
  e2e_click_client $((x / 15)) $((y / 15))
  E2E_WIN=$(e2e_wait_replaced "$E2E_WIN" '^Orvel Wandrel$' 10) || e2e_die "row $row did not bring up its screen"
  e2e_settle
  e2e_client_origin "$E2E_WIN"
}

# After a start from the setup wizard: the return hint comes up and the
# program waits on it; Enter on it ends the program.
# SHOT is where to keep the screen for the record.
e2e_expect_hint_then_end() {
  local shot=$1 how=$2 hint
  if hint=$(e2e_wait_window '^Orvel$' 10); then
    e2e_pass "$how: the return hint, titled \"Orvel\", is shown"
    e2e_settle
    e2e_shot "$shot"
    if kill -0 "$E2E_WINE_PID" 2>/dev/null; then
      e2e_pass "$how: the program waits while the return hint is up"
    else
      e2e_fail "$how: the program ended before the return hint was answered"
    fi
    e2e_key Return
    if e2e_wait_exit 10; then
      e2e_pass "$how: Enter on the return hint ends the program"
    else
      e2e_fail "$how: the program still runs 10 s after Enter on the return hint (window $hint)"
      e2e_shot "$shot"
    fi
  else
    e2e_shot "$shot"
    e2e_fail "$how: no window titled \"Orvel\" came up"
  fi
}

# Keeps the screenshot of a failed run (of every run with E2E_KEEP_SHOTS
# set) in E2E_ARTIFACTS, then returns the test's status.
e2e_end() {
  local shot=${1:-}
  if [ -n "$shot" ] && [ -f "$shot" ] && [ -n "${E2E_ARTIFACTS:-}" ] &&
     { [ "$E2E_FAILURES" -gt 0 ] || [ -n "${E2E_KEEP_SHOTS:-}" ]; }; then
    mkdir -p "$E2E_ARTIFACTS"
    cp "$shot" "$E2E_ARTIFACTS/"
    e2e_log "screenshot kept at $E2E_ARTIFACTS/$(basename "$shot")"
  fi
  if [ "$E2E_FAILURES" -gt 0 ]; then
    e2e_log "$E2E_FAILURES check(s) failed"
    return 1
  fi
  return 0
}
