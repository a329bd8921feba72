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
  fonts-wine xvfb xauth x11-utils imagemagick
  fonts-wqy-microhei
)
for p in "${packages[@]}"; do have_pkg "$p" || need+=("$p"); done
[ ${#need[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
echo "bootstrap: installing ${need[*]}" >&2
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
