#pragma once
// Sees each activation of a wanted window before the skin manager does (a CBT hook installed later
// is called first), then lets the manager have it. What the window was under the system's frame is
// recorded there, with the moment of the activation; once the manager has had the activation, a
// visit to the window is posted, and it arrives after the manager's SkinnedNotifyMessage (posted
// messages keep their order). A visit that is not done yet (the skinner not ready) is retried from
// a timer. One watch at a time, on the thread that makes it; header-only, so that the skin
// benchmark times activations the same way.
#include <windows.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "skin/controls/SkinMessages.h"

class ActivationWatch {
 public:
  struct Before {
    SIZE Client{};
    LRESULT SkipAnswer = 0;     // what the window answered to SkipQueryMessage before the manager
    LARGE_INTEGER ActivatedAt{};  // QueryPerformanceCounter at the activation
  };

  // `wanted` picks the windows; `visit` returns true when it is done with a window.
  ActivationWatch(std::function<bool(HWND)> wanted, std::function<bool(HWND)> visit)
      : wanted_(std::move(wanted)), visit_(std::move(visit)) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &ActivationWatch::WindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClassName;
    RegisterClassW(&wc);  // fails harmlessly when already registered
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    current_ = this;
    hook_ = SetWindowsHookExW(WH_CBT, &ActivationWatch::HookProc, nullptr, GetCurrentThreadId());
  }
  ~ActivationWatch() {
    if (hook_) UnhookWindowsHookEx(hook_);
    if (window_) DestroyWindow(window_);
    current_ = nullptr;
  }
  ActivationWatch(const ActivationWatch&) = delete;
  ActivationWatch& operator=(const ActivationWatch&) = delete;

  bool Ready() const { return hook_ && window_; }
  // The first activation of each wanted window (clear it when a handle may serve a new window).
  std::map<HWND, Before> BeforeSkinning;

 private:
  static constexpr const wchar_t* kClassName = L"KorvelActivationWatch";
  static constexpr UINT kVisit = WM_APP + 11;
  static constexpr UINT_PTR kRetryTimer = 1;
  static constexpr UINT kRetryMs = 15;
  static inline ActivationWatch* current_ = nullptr;

  static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam) {
    ActivationWatch* self = current_;
    if (code != HCBT_ACTIVATE || !self) return CallNextHookEx(nullptr, code, wParam, lParam);
    const HWND window = reinterpret_cast<HWND>(wParam);
    const bool wanted = self->wanted_(window) && !self->BeforeSkinning.count(window);
    if (wanted) {
      Before& before = self->BeforeSkinning[window];
      QueryPerformanceCounter(&before.ActivatedAt);
      RECT client{};
      GetClientRect(window, &client);
      before.Client = SIZE{client.right - client.left, client.bottom - client.top};
      before.SkipAnswer = SendMessageW(window, SkipQueryMessage, 0, 0);
    }
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    if (wanted) PostMessageW(self->window_, kVisit, 0, reinterpret_cast<LPARAM>(window));
    return result;
  }

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    ActivationWatch* self = current_;
    if (!self || hwnd != self->window_) return DefWindowProcW(hwnd, msg, wParam, lParam);
    if (msg == kVisit) {
      self->Visit(reinterpret_cast<HWND>(lParam));
      return 0;
    }
    if (msg == WM_TIMER && wParam == kRetryTimer) {
      const std::vector<HWND> waiting(self->waiting_.begin(), self->waiting_.end());
      self->waiting_.clear();
      for (HWND window : waiting) self->Visit(window);
      if (self->waiting_.empty()) KillTimer(hwnd, kRetryTimer);
      return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }

  void Visit(HWND window) {
    if (!IsWindow(window) || visit_(window)) return;
    waiting_.insert(window);
    SetTimer(window_, kRetryTimer, kRetryMs, nullptr);
  }

  std::function<bool(HWND)> wanted_;
  std::function<bool(HWND)> visit_;
  std::set<HWND> waiting_;
  HHOOK hook_ = nullptr;
  HWND window_ = nullptr;
};
