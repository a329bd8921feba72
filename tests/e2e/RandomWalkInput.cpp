/*
 * Turns a seeded random generator into user events and plays them through SendInput. Next picks
 * one event for a window: it measures the window's area on the screen, draws a number from 0 to 99
 * that chooses between mouse and keyboard and picks the gesture, and aims a mouse event anywhere
 * in the area or at a control the caller lists. Send expands an event into a fixed sequence of
 * low-level inputs, pausing after each, and returns how many went out.
 */
#include "tests/e2e/RandomWalkInput.h"

#include <algorithm>
#include <initializer_list>

#include "framework/core/Text.h"
#include "tests/e2e/UserInput.h"

namespace {
// Keys with no Alt: Alt+F4 or Alt+Space reaching the main window (a dialog may close between
// choosing the event and sending it) would end the program instead of exercising it.
constexpr WORD kKeys[] = {VK_RETURN, VK_ESCAPE, VK_TAB,  VK_SPACE, VK_UP,   VK_DOWN,   VK_LEFT, VK_RIGHT,
                          VK_HOME,   VK_END,    VK_PRIOR, VK_NEXT, VK_BACK, VK_DELETE, VK_F2,   VK_F1};
// Typed characters: digits and signs (number inputs), letters, a blank and Chinese characters of
// the GBK code page (the texts are stored in the ANSI code page).
constexpr wchar_t kChars[] = L"0123456789--+abcXYZ 信息公司名";

// A short pause after each event of a gesture, at the pace of a quick hand.
constexpr DWORD kPauseMs = 2;

// Sends one input per call so that each is followed by the pause; returns 0 at the first input
// SendInput refuses, otherwise the number of inputs.
int SendAll(std::initializer_list<INPUT> events) {
  for (INPUT event : events) {
    if (SendInput(1, &event, sizeof(INPUT)) != 1) return 0;
    Sleep(kPauseMs);
  }
  return static_cast<int>(events.size());
}

INPUT KeyEvent(WORD key, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// With KEYEVENTF_UNICODE the character travels in wScan and wVk stays 0, so characters the
// keyboard layout lacks, such as the Chinese ones, are typed as well.
INPUT CharEvent(wchar_t c, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = c;
  input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
  return input;
}

// The point step/steps of the way from a to b, with integer division on each axis: from (0,0) to
// (90,30), step 1 of 3 gives (30,10).
POINT Between(POINT a, POINT b, int step, int steps) {
  return {a.x + (b.x - a.x) * step / steps, a.y + (b.y - a.y) * step / steps};
}

// Clips to the primary screen; a rect wholly off it comes back empty, which callers test with
// IsRectEmpty.
RECT OnScreen(RECT rect) {
  const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT inside = {};
  IntersectRect(&inside, &rect, &screen);
  return inside;
}
}  // namespace

std::string TWalkEvent::Describe() const {
  const std::string at = "(" + std::to_string(At.x) + "," + std::to_string(At.y) + ")";
  switch (Kind) {
    case Click: return "click at " + at;
    case DoubleClick: return "double-click at " + at;
    case RightClick: return "right click at " + at;
    case Drag: return "drag from " + at + " to (" + std::to_string(To.x) + "," + std::to_string(To.y) + ")";
    case Turn: return "wheel " + std::to_string(Wheel) + " at " + at;
    case Press: return std::string(Shift ? "shift+" : "") + "key 0x" + StringToUtf8(IntToHex(Key, 2));
    case Type: return "type U+" + StringToUtf8(IntToHex(Char, 4));
  }
  return "?";
}

// Right and bottom edges are excluded; std::max keeps the distribution's range valid for an empty
// rect, so left 10 and right 10 always give x 10.
POINT RandomWalkInput::PointIn(const RECT& rect) {
  return {Uniform(rect.left, std::max(rect.left, rect.right - 1)), Uniform(rect.top, std::max(rect.top, rect.bottom - 1))};
}

TWalkEvent RandomWalkInput::Next(HWND window, TWalkTarget target,
                                 const std::function<std::vector<RECT>()>& hotRects) {
  RECT area = {};
  // Main window: client area only, mapped to screen coordinates; MapWindowPoints with a count of 2
  // converts both corners of the RECT.
  if (target == TWalkTarget::MainWindow) {
    GetClientRect(window, &area);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
  } else {
    GetWindowRect(window, &area);
  }
  // Off-screen parts are cut away; an area left empty turns every event into a keyboard event.
  area = OnScreen(area);
  auto aim = [&] {
    // Half of the time the event aims at a control; hotRects is called only then, and an empty
    // list or an off-screen rect falls back to the whole area.
    if (Uniform(0, 1) == 0) {
      const std::vector<RECT> hot = hotRects();
      if (!hot.empty()) {
        const RECT rect = OnScreen(hot[static_cast<size_t>(Uniform(0, static_cast<int>(hot.size()) - 1))]);
        if (!IsRectEmpty(&rect)) return PointIn(rect);
      }
    }
    return PointIn(area);
  };

  TWalkEvent event;
  // 0–64 is a mouse event when the area is not empty: Click 0–29, DoubleClick 30–41, RightClick
  // 42–45, Drag 46–54, Turn 55–64; 65–99 goes to the keyboard.
  const int roll = Uniform(0, 99);
  const bool mouse = !IsRectEmpty(&area) && roll < 65;
  if (mouse) {
    event.At = aim();
    if (roll < 30) {
      event.Kind = TWalkEvent::Click;
    } else if (roll < 42) {
      event.Kind = TWalkEvent::DoubleClick;
    } else if (roll < 46) {
      event.Kind = TWalkEvent::RightClick;
    } else if (roll < 55) {
      event.Kind = TWalkEvent::Drag;
      // Short drags: they stay within the window and rarely carry a dialog off the screen.
      event.To = {std::clamp<LONG>(event.At.x + Uniform(-60, 60), area.left, area.right - 1),
                  std::clamp<LONG>(event.At.y + Uniform(-40, 40), area.top, area.bottom - 1)};
    } else {
      event.Kind = TWalkEvent::Turn;
      event.Wheel = Uniform(0, 1) ? Uniform(1, 3) : -Uniform(1, 3);
    }
    return event;
  }
  // Menus get only key presses; elsewhere one keyboard event in three types a character.
  if (target != TWalkTarget::Menu && Uniform(0, 2) == 0) {
    event.Kind = TWalkEvent::Type;
    // std::size counts the literal's terminating null, so the top index is size - 2 to keep it
    // out.
    event.Char = kChars[Uniform(0, static_cast<int>(std::size(kChars)) - 2)];
    return event;
  }
  event.Kind = TWalkEvent::Press;
  event.Key = kKeys[Uniform(0, static_cast<int>(std::size(kKeys)) - 1)];
  event.Shift = event.Key == VK_TAB && Uniform(0, 1) == 0;
  return event;
}

int RandomWalkInput::Send(const TWalkEvent& e) {
  switch (e.Kind) {
    case TWalkEvent::Click:
      return SendAll({MouseEvent(0, e.At), MouseEvent(MOUSEEVENTF_LEFTDOWN, e.At), MouseEvent(MOUSEEVENTF_LEFTUP, e.At)});
    case TWalkEvent::DoubleClick:
      return SendAll({MouseEvent(0, e.At), MouseEvent(MOUSEEVENTF_LEFTDOWN, e.At), MouseEvent(MOUSEEVENTF_LEFTUP, e.At),
                      MouseEvent(MOUSEEVENTF_LEFTDOWN, e.At), MouseEvent(MOUSEEVENTF_LEFTUP, e.At)});
    case TWalkEvent::RightClick:
      return SendAll({MouseEvent(0, e.At), MouseEvent(MOUSEEVENTF_RIGHTDOWN, e.At), MouseEvent(MOUSEEVENTF_RIGHTUP, e.At)});
    case TWalkEvent::Drag:
      return SendAll({MouseEvent(0, e.At), MouseEvent(MOUSEEVENTF_LEFTDOWN, e.At), MouseEvent(0, Between(e.At, e.To, 1, 3)),
                      MouseEvent(0, Between(e.At, e.To, 2, 3)), MouseEvent(0, e.To), MouseEvent(MOUSEEVENTF_LEFTUP, e.To)});
    case TWalkEvent::Turn: {
      INPUT wheel = MouseEvent(MOUSEEVENTF_WHEEL, e.At);
      // mouseData is unsigned, so a negative count is stored as its bit pattern: -2 × WHEEL_DELTA
      // (120) is -240, sent as 0xFFFFFF10.
      wheel.mi.mouseData = static_cast<DWORD>(e.Wheel * WHEEL_DELTA);
      return SendAll({MouseEvent(0, e.At), wheel});
    }
    case TWalkEvent::Press:
      if (e.Shift)
        return SendAll({KeyEvent(VK_SHIFT, false), KeyEvent(e.Key, false), KeyEvent(e.Key, true), KeyEvent(VK_SHIFT, true)});
      return SendAll({KeyEvent(e.Key, false), KeyEvent(e.Key, true)});
    case TWalkEvent::Type:
      return SendAll({CharEvent(e.Char, false), CharEvent(e.Char, true)});
  }
  return 0;
}
