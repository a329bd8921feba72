// The timer ticks in every message loop of the thread: the application's, a modal form's and the
// system's menu tracking. Each wait has a watchdog on a raw thread timer that ends the loop and
// fails the test, so a timer that does not tick fails instead of hanging.
#include <gtest/gtest.h>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/base/Timer.h"

namespace {

struct Watchdog {
  static inline bool fired = false;
  static inline HWND form = nullptr;
  explicit Watchdog(HWND modalForm) {
    fired = false;
    form = modalForm;
    id = SetTimer(nullptr, 0, 5000, &Watchdog::Fire);
  }
  ~Watchdog() { KillTimer(nullptr, id); }
  static void CALLBACK Fire(HWND, UINT, UINT_PTR, DWORD) {
    fired = true;
    EndMenu();
    if (TCustomForm* f = Screen.FindForm(form)) f->SetModalResult(mrAbort);
  }
  UINT_PTR id;
};

TEST(TimerTest, TicksInsideAModalLoopWhileADisabledTimerStaysSilent) {
  TForm* form = new TForm(Application);
  form->SetBounds(50, 50, 200, 120);
  TTimer ticking(nullptr), disabled(nullptr);
  int ticks = 0, silentTicks = 0;
  disabled.SetInterval(1);
  disabled.SetEnabled(false);
  disabled.OnTimer = [&](TObject*) { ++silentTicks; };
  ticking.SetInterval(10);
  ticking.OnTimer = [&](TObject*) {
    if (++ticks == 5) form->SetModalResult(mrOk);
  };
  form->HandleNeeded();
  Watchdog watchdog(form->Handle());
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_FALSE(Watchdog::fired);
  EXPECT_GE(ticks, 5);
  EXPECT_EQ(silentTicks, 0);
  delete form;
}

TEST(TimerTest, TicksWhileAPopupMenuIsTracked) {
  TForm* form = new TForm(Application);
  form->SetBounds(50, 50, 200, 120);
  form->Show();
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 1, L"一");
  AppendMenuW(menu, MF_STRING, 2, L"二");
  TTimer timer(nullptr);
  timer.SetInterval(10);
  int ticks = 0;
  bool menuOpen = false;
  timer.OnTimer = [&](TObject*) {
    // Counted only while the menu window is up: the tracking loop is the one dispatching.
    HWND menuWindow = FindWindowW(L"#32768", nullptr);
    menuOpen = menuWindow && IsWindowVisible(menuWindow);
    if (menuOpen && ++ticks == 5) EndMenu();
  };
  Watchdog watchdog(nullptr);
  SetForegroundWindow(form->Handle());
  TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, 80, 80, 0, form->Handle(), nullptr);
  EXPECT_FALSE(Watchdog::fired);
  EXPECT_GE(ticks, 5);
  DestroyMenu(menu);
  delete form;
}

TEST(TimerTest, IntervalAndEnabledCanChangeWhileRunning) {
  TTimer timer(nullptr);
  int ticks = 0;
  timer.SetInterval(5000);
  timer.OnTimer = [&](TObject* sender) {
    EXPECT_EQ(sender, &timer);
    if (++ticks == 3) timer.SetEnabled(false);
  };
  timer.SetInterval(10);  // takes effect at once, not after the old five seconds
  Watchdog watchdog(nullptr);
  while (timer.Enabled() && !Watchdog::fired) Application->HandleMessage();
  EXPECT_FALSE(Watchdog::fired);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
