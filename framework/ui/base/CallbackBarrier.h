#pragma once
// The one place where a C++ exception thrown below a Win32 callback stops. Every entry from the
// system into our code (window and subclass procedures, hooks, timer and enumeration callbacks)
// runs its body through CallbackBarrier: an exception goes to Application->HandleException (the
// top-level error box) and the callback answers the system with a neutral value instead. Letting
// it unwind through user32's frames would end the process.
#include <utility>

class TObject;

// Shows the exception being handled (call inside a catch block); never throws itself, even when
// the error box fails or no application exists.
void ReportCallbackException(TObject* sender) noexcept;

template <class R, class F>
R CallbackBarrier(TObject* sender, R fallback, F&& body) noexcept {
  try {
    return std::forward<F>(body)();
  } catch (...) {
    ReportCallbackException(sender);
    return fallback;
  }
}

template <class F>
void CallbackBarrier(TObject* sender, F&& body) noexcept {
  try {
    std::forward<F>(body)();
  } catch (...) {
    ReportCallbackException(sender);
  }
}
