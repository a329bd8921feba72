#!/usr/bin/env bash
# The release package on a machine that has never seen the program: a new Wine prefix in a
# temporary directory (wineboot'ed, nothing of the test prefix's settings), on the display the
# other Wine tests use (or a private one), then check_package.py. Cleans up after itself: the
# prefix's wineserver, the private display if it started one, the temporary directory.
#   run_check.sh ZIP BUILT_EXE SKIN_CONTAINER SKINPACK SCREENSHOT_DIR
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/wine-env.sh"

work=$(mktemp -d /tmp/korvel-package.XXXXXX)
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
# Declined Mono and Gecko: wineboot would otherwise wait on their install dialogs.
export WINEDLLOVERRIDES="mscoree,mshtml="
had_display=${DISPLAY:-}
korvel_display

cleanup() {
  timeout 20 wineserver -k >/dev/null 2>&1
  timeout 20 wineserver -w >/dev/null 2>&1
  if [ -z "$had_display" ] && [ -f "$WINEPREFIX.display" ]; then
    num=$(cat "$WINEPREFIX.display")
    pid=$(tr -dc 0-9 < "/tmp/.X$num-lock" 2>/dev/null)
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

python3 "$here/check_package.py" --work "$work" --zip "$1" --built-exe "$2" --skin "$3" --skinpack "$4" --shots "$5"
