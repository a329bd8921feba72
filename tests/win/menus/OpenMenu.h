#pragma once
// Acting on a menu while the system tracks it: a thread timer (which the menu loop dispatches)
// waits for the thread's visible menu window ("#32768") and runs an action with it once. A menu
// that does not appear, or stays open long after the action, is closed with EndMenu and reported,
// so a test fails instead of hanging. Real input helpers (SendInput) for clicks and keys.
#include <windows.h>

#include <functional>
#include <initializer_list>

class OpenMenuWatcher {
 public:
  using TAction = std::function<void(HWND menuWindow, HMENU menu)>;
  explicit OpenMenuWatcher(TAction action, DWORD giveUpMs = 10000);
  ~OpenMenuWatcher();
  OpenMenuWatcher(const OpenMenuWatcher&) = delete;
  OpenMenuWatcher& operator=(const OpenMenuWatcher&) = delete;

  bool Fired() const { return fired_; }
  // True when the watcher had to close the menu itself.
  bool GaveUp() const { return gaveUp_; }

 private:
  static void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD);
  void Poll();
  TAction action_;
  DWORD giveUpMs_;
  DWORD start_;
  UINT_PTR timer_ = 0;
  bool fired_ = false;
  bool gaveUp_ = false;
};

// The visible menu window of this thread, or null.
HWND FindMenuWindow();
// The menu a menu window shows.
HMENU MenuOfWindow(HWND menuWindow);
// Moves the cursor to a screen point and clicks the left button there.
void ClickAt(POINT screen);
// The same with the right button.
void RightClickAt(POINT screen);
// Presses and releases a key while the `held` keys (VK_MENU, VK_CONTROL, VK_SHIFT) are down.
void PressKey(WORD vk, std::initializer_list<WORD> held = {});
// Runs the thread's messages until `done` is true or the time is up; returns `done`.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);
