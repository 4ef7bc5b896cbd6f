#!/usr/bin/env bash
# Makes the Wine prefix that every Wine test of one build tree shares, once:
# a fresh prefix takes about ten seconds, too long to make one per test.
# A prefix is complete once the stamp below exists: it is written after
# wineboot has ended and wineserver has put the registry on disk. Wine
# itself leaves no such mark (it writes .update-timestamp before it sets the
# prefix up), so a prefix without the stamp, half made by a run that was
# stopped, is made again.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix to make}"
stamp="$WINEPREFIX/.wandrel-prefix-complete"
[ -f "$stamp" ] && exit 0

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
if ! wine wineboot -i >"$log" 2>&1; then
  cat "$log" >&2
  echo "wineboot failed for $WINEPREFIX" >&2
  exit 1
fi
wineserver -w
[ -f "$WINEPREFIX/system.reg" ] || { cat "$log" >&2; echo "wineboot left no registry in $WINEPREFIX" >&2; exit 1; }
touch "$stamp"
