/*
 * Drives menus with real input and polls for the thread's menu window. TimerProc is a plain system
 * callback, so each watcher is found through a map keyed by its thread-timer ID. Poll runs the
 * action once, on the first visible "#32768" window of the thread. After giveUpMs it closes a menu
 * that is still open or never appeared. PressKey and the click helpers build SendInput arrays, and
 * PumpUntil runs Application's messages until a condition holds or time runs out.
 */
#include "tests/win/menus/OpenMenu.h"

#include <iterator>
#include <map>
#include <vector>

#include "framework/ui/base/Application.h"

namespace {
// A function-local static, so the map exists before the first watcher's constructor uses it.
std::map<UINT_PTR, OpenMenuWatcher*>& Watchers() {
  static std::map<UINT_PTR, OpenMenuWatcher*> watchers;
  return watchers;
}

BOOL CALLBACK FindVisibleMenu(HWND hwnd, LPARAM lParam) {
  wchar_t name[16] = {};
  GetClassNameW(hwnd, name, 16);
  // Compares the window's class name against the menu class. Returning FALSE stops the enumeration
  // at the first visible match.
  if (wcscmp(name, L"#32768") == 0 && IsWindowVisible(hwnd)) {
    *reinterpret_cast<HWND*>(lParam) = hwnd;
    return FALSE;
  }
  return TRUE;
}

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT Key(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return in;
}
}  // namespace

HWND FindMenuWindow() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), &FindVisibleMenu, reinterpret_cast<LPARAM>(&found));
  return found;
}

HMENU MenuOfWindow(HWND menuWindow) {
  return reinterpret_cast<HMENU>(SendMessageW(menuWindow, 0x01E1 /* MN_GETHMENU */, 0, 0));
}

OpenMenuWatcher::OpenMenuWatcher(TAction action, DWORD giveUpMs)
    : action_(std::move(action)), giveUpMs_(giveUpMs), start_(GetTickCount()) {
  // A timer with no window gets its ID from the system, and that ID keys the map. It ticks every
  // 30 ms, and the menu loop dispatches it.
  timer_ = SetTimer(nullptr, 0, 30, &OpenMenuWatcher::TimerProc);
  Watchers()[timer_] = this;
}

OpenMenuWatcher::~OpenMenuWatcher() {
  KillTimer(nullptr, timer_);
  Watchers().erase(timer_);
}

void CALLBACK OpenMenuWatcher::TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  auto it = Watchers().find(id);
  // A tick for a watcher already destroyed finds no entry and does nothing.
  if (it == Watchers().end()) return;
  try {
    it->second->Poll();
  } catch (...) {
    // Exceptions must not cross the system callback, so they go to Application's handler when one
    // exists.
    if (Application) Application->HandleException(nullptr);
  }
}

void OpenMenuWatcher::Poll() {
  HWND window = FindMenuWindow();
  if (!fired_ && window) {
    fired_ = true;
    // The clock restarts at the action, so for a menu that stays open, giveUpMs counts from the
    // moment it fired.
    start_ = GetTickCount();
    action_(window, MenuOfWindow(window));
    return;
  }
  // Gives up once time has passed and either a menu is still open or none ever appeared. Unsigned
  // subtraction of the tick counts stays right across wraparound.
  if (GetTickCount() - start_ > giveUpMs_ && (window || !fired_)) {
    gaveUp_ = true;
    EndMenu();
    KillTimer(nullptr, timer_);
  }
}

namespace {
void ClickWith(POINT screen, DWORD downFlag, DWORD upFlag) {
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  INPUT move{};
  move.type = INPUT_MOUSE;
  // Absolute coordinates span 0 to 65535 across the screen, rounded to nearest. For example, x 960
  // on a 1920-wide screen gives (62914560+960)/1920 = 32768.
  move.mi.dx = static_cast<LONG>((screen.x * 65536 + w / 2) / w);
  move.mi.dy = static_cast<LONG>((screen.y * 65536 + h / 2) / h);
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  INPUT down = move, up = move;
  down.mi.dwFlags |= downFlag;
  up.mi.dwFlags |= upFlag;
  Send({move, down, up});
}
}  // namespace

void ClickAt(POINT screen) { ClickWith(screen, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); }

void RightClickAt(POINT screen) { ClickWith(screen, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); }

void PressKey(WORD vk, std::initializer_list<WORD> held) {
  std::vector<INPUT> inputs;
  for (WORD h : held) inputs.push_back(Key(h, false));
  inputs.push_back(Key(vk, false));
  inputs.push_back(Key(vk, true));
  // Held keys are released in reverse order of pressing.
  for (auto it = std::rbegin(held); it != std::rend(held); ++it) inputs.push_back(Key(*it, true));
  Send(inputs);
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > timeoutMs) return false;
    // Waits up to 50 ms for any input before pumping, so the loop does not spin. The timeout is
    // checked before each wait.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    Application->ProcessMessages();
  }
  return true;
}
