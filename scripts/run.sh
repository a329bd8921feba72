#!/usr/bin/env bash
# The run command: installs what is missing, builds, and starts the tweak console under Wine.
# On $DISPLAY when one is set; otherwise on a virtual display, where it waits for the window,
# saves a screenshot (build/screenshot.png), says where, and closes the program again.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$repo/scripts/bootstrap.sh"
"$repo/scripts/build.sh"
exe="$repo/build/win/bin/Korvel.exe"

if [ -n "${DISPLAY:-}" ]; then
  exec "$repo/scripts/wine-run.sh" "$exe"
fi

source "$repo/scripts/wine-env.sh"
korvel_wine_env
env LC_ALL=zh_CN.UTF-8 wine "$exe" >/dev/null 2>&1 &
shot="$repo/build/screenshot.png"
# The main window's caption tells that it is up.
for _ in $(seq 1 60); do
  if xwininfo -root -tree 2>/dev/null | grep -q 'Korvel'; then break; fi
  sleep 0.5
done
sleep 2
import -window root "$shot"
echo "The program ran on a virtual display; screenshot: $shot"
wineserver -k >/dev/null 2>&1 || true
