#pragma once
// TTimer: calls OnTimer every Interval milliseconds while Enabled. It runs on a hidden window of
// its own, so that every message loop of the thread ticks it: the application's, a modal form's,
// a message box's and the system's menu tracking, which dispatch posted WM_TIMER messages to any
// window of the thread.
#include <windows.h>

#include "framework/ui/base/Component.h"

class TTimer : public TComponent {
  KORVEL_CLASS(TTimer)
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // The window the timer runs on; created with the timer.
  HWND Handle() const { return window_; }

  TNotifyEvent OnTimer;

  void Loaded() override;

 protected:
  virtual void Timer();

 private:
  static LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void UpdateTimer();
  HWND window_ = nullptr;
  unsigned interval_ = 1000;
  bool enabled_ = true;
  bool running_ = false;
};
