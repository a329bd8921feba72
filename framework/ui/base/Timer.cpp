/*
 * Implements TTimer on a message-only window whose procedure turns WM_TIMER into calls of Timer.
 * The window class is registered once per process, and each window carries its TTimer pointer in
 * GWLP_USERDATA. UpdateTimer is the single place that stops and restarts the system timer, and it
 * runs whenever Interval or Enabled changes, on construction and on Loaded.
 */
#include "framework/ui/base/Timer.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/base/CallbackBarrier.h"
#include "framework/ui/base/Published.h"

namespace {
const wchar_t kTimerWindowClass[] = L"TTimerWindow";
constexpr UINT_PTR kTimerId = 1;

void RegisterTimerWindowClass(WNDPROC procedure) {
  // The static initializer runs once per process; a failed registration is remembered, so every
  // later timer throws as well.
  static const bool registered = [procedure] {
    WNDCLASSEXW wc{sizeof(wc)};
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kTimerWindowClass;
    return RegisterClassExW(&wc) != 0;
  }();
  if (!registered) throw Exception(L"无法注册窗口类 TTimerWindow");
}
}  // namespace

const TClassInfo& TTimer::StaticClass() {
  static const TClassInfo info = rtti::Describe<TTimer, TComponent>(
      L"TTimer", {rtti::Prop<TTimer>(L"Interval", &TTimer::Interval, &TTimer::SetInterval),
                  rtti::Prop<TTimer>(L"Enabled", &TTimer::Enabled, &TTimer::SetEnabled),
                  rtti::Event<TTimer>(L"OnTimer", &TTimer::OnTimer)});
  return info;
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  RegisterTimerWindowClass(&TTimer::WindowProcedure);
  // A message-only window: never shown, never enumerated with the thread's top-level windows, so
  // modal loops do not disable it and the skin engine never sees it.
  window_ = CreateWindowExW(0, kTimerWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  if (!window_) throw Exception(L"无法创建计时器窗口");
  // The pointer is stored before UpdateTimer can start the timer, so the procedure finds its
  // TTimer on the first tick.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  UpdateTimer();
}

TTimer::~TTimer() {
  Destroying();
  // The system timer is stopped before its window is destroyed.
  if (running_) KillTimer(window_, kTimerId);
  DestroyWindow(window_);
}

void TTimer::SetInterval(unsigned ms) {
  if (ms == interval_) return;
  interval_ = ms;
  UpdateTimer();
}

void TTimer::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  UpdateTimer();
}

void TTimer::Loaded() {
  TComponent::Loaded();
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  // The timer is always stopped first, so a new interval counts from this call and never runs
  // beside the old one.
  if (running_) KillTimer(window_, kTimerId);
  running_ = false;
  // While a description is read the properties arrive one by one; Loaded starts the timer.
  if (!enabled_ || interval_ == 0 || IsLoading()) return;
  if (!SetTimer(window_, kTimerId, interval_, nullptr)) throw Exception(L"没有可用的计时器");
  running_ = true;
}

void TTimer::Timer() {
  if (OnTimer) OnTimer(this);
}

LRESULT CALLBACK TTimer::WindowProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Only this timer's id is handled; every other message gets the default processing.
  if (msg != WM_TIMER || wParam != kTimerId) return DefWindowProcW(hwnd, msg, wParam, lParam);
  auto* timer = reinterpret_cast<TTimer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (timer) CallbackBarrier(timer, [timer] { timer->Timer(); });
  return 0;
}
