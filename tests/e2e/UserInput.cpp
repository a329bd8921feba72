#include "tests/e2e/UserInput.h"

// Every event carries the point: under Wine a button event without coordinates may take a cursor
// position from before the last move, and the click lands where the cursor was.
INPUT MouseEvent(DWORD buttonFlags, POINT screen) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = buttonFlags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  // Normalised 0..65535 coordinates of the pixel's centre, so that truncating them back (as Wine
  // does) and rounding them both give the pixel itself.
  const LONG width = GetSystemMetrics(SM_CXSCREEN);
  const LONG height = GetSystemMetrics(SM_CYSCREEN);
  input.mi.dx = static_cast<LONG>((2LL * screen.x + 1) * 32768 / width);
  input.mi.dy = static_cast<LONG>((2LL * screen.y + 1) * 32768 / height);
  return input;
}

namespace {
bool MoveTo(POINT screen) {
  INPUT move = MouseEvent(0, screen);
  if (SendInput(1, &move, sizeof(INPUT)) != 1) return false;
  return WaitUntil(
      [&] {
        POINT at = {};
        return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
      },
      1000);
}

// One event at a time with a pause after each, at the pace of a quick hand, so that the program
// handles each button event before the next one arrives.
bool Send(std::initializer_list<INPUT> events) {
  for (INPUT event : events) {
    if (SendInput(1, &event, sizeof(INPUT)) != 1) return false;
    Sleep(40);
  }
  return true;
}
}  // namespace

bool BringToFront(HWND topLevel) {
  return WaitUntil(
      [&] {
        SetForegroundWindow(topLevel);
        BringWindowToTop(topLevel);
        return GetForegroundWindow() == topLevel;
      },
      2000);
}

TScreenPoint ScreenPointOf(HWND window, POINT clientPoint) {
  TScreenPoint result;
  result.Point = clientPoint;
  ClientToScreen(window, &result.Point);
  result.Reachable = WindowFromPoint(result.Point) == window;
  return result;
}

TScreenPoint ReachablePointIn(HWND window, const RECT& clientRect) {
  const POINT centre = {(clientRect.left + clientRect.right) / 2, (clientRect.top + clientRect.bottom) / 2};
  TScreenPoint point = ScreenPointOf(window, centre);
  if (point.Reachable) return point;
  for (LONG y = clientRect.top + 2; y < clientRect.bottom - 1; y += 4) {
    for (LONG x = clientRect.left + 2; x < clientRect.right - 1; x += 4) {
      point = ScreenPointOf(window, {x, y});
      if (point.Reachable) return point;
    }
  }
  return point;
}

bool ClickAt(POINT screen) {
  return MoveTo(screen) && Send({MouseEvent(MOUSEEVENTF_LEFTDOWN, screen), MouseEvent(MOUSEEVENTF_LEFTUP, screen)});
}

bool DoubleClickAt(POINT screen) {
  return MoveTo(screen) && Send({MouseEvent(MOUSEEVENTF_LEFTDOWN, screen), MouseEvent(MOUSEEVENTF_LEFTUP, screen),
                                 MouseEvent(MOUSEEVENTF_LEFTDOWN, screen), MouseEvent(MOUSEEVENTF_LEFTUP, screen)});
}

bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (done()) return true;
    if (GetTickCount() - start >= timeoutMs) return false;
    Sleep(20);
  }
}

bool TypeText(const String& text) {
  for (wchar_t c : text) {
    INPUT down{};
    down.type = INPUT_KEYBOARD;
    down.ki.wScan = c;
    down.ki.dwFlags = KEYEVENTF_UNICODE;
    INPUT up = down;
    up.ki.dwFlags |= KEYEVENTF_KEYUP;
    if (!Send({down, up})) return false;
  }
  return true;
}

bool PressKey(WORD key) {
  INPUT down{};
  down.type = INPUT_KEYBOARD;
  down.ki.wVk = key;
  INPUT up = down;
  up.ki.dwFlags = KEYEVENTF_KEYUP;
  return Send({down, up});
}
