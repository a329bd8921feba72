#!/usr/bin/env bash
# Installs, on a Debian machine, whatever the build, the program and the tests need and is missing.
# Safe to run again: it only calls apt-get when something is absent.
set -euo pipefail

need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

packages=(
  cmake make g++ clang libclang-rt-14-dev googletest python3
  g++-mingw-w64-i686-posix
  wine wine32:i386 wine64
  fonts-wine xvfb xauth x11-utils imagemagick locales
  fonts-wqy-microhei
)
for p in "${packages[@]}"; do have_pkg "$p" || need+=("$p"); done

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

# Wine takes its code page (936) and the encoding of file names from the Simplified-Chinese UTF-8
# locale; without it Chinese file names cannot be created.
make_locale() {
  locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$' && return 0
  $SUDO localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
}

if [ ${#need[@]} -eq 0 ]; then
  make_locale
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
echo "bootstrap: installing ${need[*]}" >&2
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
make_locale
