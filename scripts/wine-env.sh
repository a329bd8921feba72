# Shared by the scripts that talk to Wine: sourced, defines korvel_wine_env.
korvel_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

korvel_display() {
  # Use the caller's display, else one private Xvfb per prefix, started once and reused.
  [ -n "${DISPLAY:-}" ] && return 0
  local num_file="$WINEPREFIX.display"
  if [ -f "$num_file" ]; then
    local num; num=$(cat "$num_file")
    if [ -e "/tmp/.X11-unix/X$num" ] && xdpyinfo -display ":$num" >/dev/null 2>&1; then
      export DISPLAY=":$num"; return 0
    fi
  fi
  local num=$(( 90 + RANDOM % 400 ))
  while [ -e "/tmp/.X11-unix/X$num" ] || [ -e "/tmp/.X$num-lock" ]; do num=$((num + 1)); done
  setsid Xvfb ":$num" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 < /dev/null &
  for _ in $(seq 1 50); do
    xdpyinfo -display ":$num" >/dev/null 2>&1 && break
    sleep 0.1
  done
  echo "$num" > "$num_file"
  export DISPLAY=":$num"
}

# Bump when the prefix settings below change, so existing prefixes get them too.
korvel_prefix_version=2

korvel_prefix_init() {
  # wineboot once per prefix; Mono and Gecko are declined so it never waits on a dialog.
  [ "$(cat "$WINEPREFIX/.korvel-ready" 2>/dev/null)" = "$korvel_prefix_version" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ "$(cat "$WINEPREFIX/.korvel-ready" 2>/dev/null)" = "$korvel_prefix_version" ] && exit 0
    WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
    # The dialogs name Windows fonts that Wine lacks; map them onto the installed CJK font.
    local fonts='HKCU\Software\Wine\Fonts\Replacements'
    for f in "宋体" "SimSun" "MS Sans Serif" "Microsoft Sans Serif" "Tahoma"; do
      wine reg add "$fonts" /v "$f" /t REG_SZ /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
    done
    # Windows live on a Wine virtual desktop: frames and activation as under a window manager
    # (plain Xvfb has none, and Wine then waits about 2 s whenever a top-level window hides).
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1280x1000 /f >/dev/null 2>&1
    # A crashing test ends instead of waiting for a debugger that nobody answers.
    for view in /reg:64 /reg:32; do
      wine reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /f $view >/dev/null 2>&1
    done
    wineserver -w
    echo "$korvel_prefix_version" > "$WINEPREFIX/.korvel-ready"
  ) 9>"$WINEPREFIX.lock"
}

korvel_wine_env() {
  export WINEPREFIX="${KORVEL_WINEPREFIX:-$korvel_repo/build/wineprefix}"
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

  korvel_display
  korvel_prefix_init
}

korvel_start_desktop() {
  # The virtual desktop's process is started by the first program that needs it and keeps that
  # program's output handles open; under CTest the first test would then never seem to end.
  # Start it here, detached, and wait until its window is there.
  setsid env LC_ALL=zh_CN.UTF-8 wine explorer.exe /desktop=Default,1280x1000 </dev/null >/dev/null 2>&1 &
  for _ in $(seq 1 100); do
    xwininfo -root -tree 2>/dev/null | grep -q 'Default - Wine desktop' && return 0
    sleep 0.2
  done
  echo "the Wine desktop did not start" >&2
  return 1
}
