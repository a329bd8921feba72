#pragma once
// TWindowSubclass: puts a message method in front of a bare window's procedure (GWL_WNDPROC).
// Each subclass gets a stub of its own: a few bytes of code that are a real window procedure and
// forward to this object, so two subclasses of the same window (or of the same kind) never mix up
// whose procedure is installed.
//
// Detach puts the previous procedure back only while the window still runs this stub. When
// another party has subclassed on top in the meantime, writing the old procedure back would cut
// that party out of the chain, so the stub stays installed as a pass-through to the previous
// procedure until the window is destroyed. WM_NCDESTROY detaches on its own, after the handler
// has seen it.
#include <windows.h>

#include "framework/ui/base/Control.h"

class TWindowSubclass {
 public:
  TWindowSubclass() = default;
  ~TWindowSubclass();
  TWindowSubclass(const TWindowSubclass&) = delete;
  TWindowSubclass& operator=(const TWindowSubclass&) = delete;

  // Routes every message of `window` to `handler`, which calls CallPrevious for what it does not
  // handle itself. Exceptions from the handler reach the error box (`sender` is reported). Throws
  // when already attached or when the window does not exist.
  void Attach(HWND window, TWndMethod handler, TObject* sender = nullptr);
  void Detach();
  bool Attached() const { return stub_ != nullptr; }
  HWND Handle() const { return window_; }
  // The procedure this subclass replaced; still valid after Detach, for a handler that detaches
  // in the middle of a message and then passes the message on.
  WNDPROC PreviousProc() const { return previous_; }
  void CallPrevious(TMessage& message) const;
  // True while the window's procedure is this subclass's own stub (nobody subclassed on top).
  bool Outermost() const;

 private:
  struct TStub;
  friend struct TStub;
  TStub* stub_ = nullptr;
  HWND window_ = nullptr;
  WNDPROC previous_ = nullptr;
};
