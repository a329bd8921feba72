#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own prefix (created on first use),
# with the Simplified-Chinese locale and a display (a private Xvfb when none is set).
#   KORVEL_WINEPREFIX  prefix directory (default: <repo>/build/wineprefix)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine-env.sh"
korvel_wine_env
# Simplified Chinese (code page 936) for the program only, not for this shell.
exec env LC_ALL=zh_CN.UTF-8 wine "$@"
