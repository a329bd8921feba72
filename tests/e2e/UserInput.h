#pragma once
// Mouse input as a user gives it: the target's top-level window is brought to the front, the cursor
// moves to the point and the button is pressed through SendInput, so the program receives ordinary
// hardware messages (WM_LBUTTONDOWN, WM_LBUTTONDBLCLK...) through its own message loop.
#include <windows.h>

#include <functional>

#include "framework/core/Types.h"

// One mouse event at a screen point (button flags such as MOUSEEVENTF_LEFTDOWN, or 0 for a move).
INPUT MouseEvent(DWORD buttonFlags, POINT screen);

// Brings `topLevel` to the front and makes it the foreground window; false if it did not become so.
bool BringToFront(HWND topLevel);

// The screen point of `clientPoint` of `window`; Reachable is false when the window under that point
// is not `window` itself (another window lies over it, so a click would land elsewhere).
struct TScreenPoint {
  bool Reachable = false;
  POINT Point = {};
};
TScreenPoint ScreenPointOf(HWND window, POINT clientPoint);
// A point of `clientRect` (client coordinates of `window`) where a click reaches `window`: its centre
// when nothing covers it, else the first uncovered point of a grid over the rectangle.
TScreenPoint ReachablePointIn(HWND window, const RECT& clientRect);

// One or two left clicks at a screen point; false when SendInput did not take every event or the
// cursor did not arrive there.
bool ClickAt(POINT screen);
bool DoubleClickAt(POINT screen);

// Types text into whatever has the keyboard focus, one character at a time.
bool TypeText(const String& text);
// Presses and releases one key (VK_RETURN, VK_ESCAPE...).
bool PressKey(WORD key);

// Polls `done` every 20 ms until it holds or the time is up.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs);
