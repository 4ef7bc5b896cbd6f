#!/usr/bin/env bash
# Makes the Wine prefix that every Wine test of one architecture (WANDREL_ARCH)
# in one build tree shares, once: a fresh prefix takes about twenty seconds,
# too long to make one per test.
# A prefix is complete once the stamp below exists: it is written after
# wineboot has ended and wineserver has put the registry on disk. Wine
# itself leaves no such mark (it writes .update-timestamp before it sets the
# prefix up), so a prefix without the stamp, half made by a run that was
# stopped, is made again.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix to make}"
stamp="$WINEPREFIX/.wandrel-prefix-complete"
source "$(dirname "$0")/lib.sh"
e2e_require_wine

# Debian's Wine 8 looks for its own fonts in the wrong folder
# (/usr/share/fonts instead of /usr/share/wine/fonts), so "MS Sans Serif"
# falls back on DejaVu Sans, some 10 % wider (texts wrap where they would
# not on Windows), and the caption buttons lose their Marlett glyphs. Wine
# looks in the prefix's Fonts folder first: the fonts go there.
install_wine_fonts() {
  local from=/usr/share/wine/fonts to="$WINEPREFIX/drive_c/windows/Fonts"
  [ -d "$from" ] || { echo "no Wine fonts in $from (package fonts-wine)" >&2; return 1; }
  mkdir -p "$to"
  cp -n "$from"/* "$to"/
}

if [ -f "$stamp" ]; then
  install_wine_fonts
  exit 0
fi

export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and Wine would offer to fetch them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# wineboot must not open its "updating the configuration" window on the
# user's screen.
unset DISPLAY WAYLAND_DISPLAY

case "$WINEPREFIX" in
  */wineprefix*) rm -rf "$WINEPREFIX" ;;
  *) [ ! -e "$WINEPREFIX" ] || { echo "refusing to replace $WINEPREFIX: not a build-tree prefix" >&2; exit 1; } ;;
esac
mkdir -p "$(dirname "$WINEPREFIX")"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "$E2E_WINE" wineboot -i >"$log" 2>&1; then
  cat "$log" >&2
  echo "wineboot failed for $WINEPREFIX" >&2
  exit 1
fi
wineserver -w
install_wine_fonts
[ -f "$WINEPREFIX/system.reg" ] || { cat "$log" >&2; echo "wineboot left no registry in $WINEPREFIX" >&2; exit 1; }
touch "$stamp"
