#pragma once
// TWindowProcHook: takes over a framework control's WindowProc, the way a skinner does, with the
// same care as TWindowSubclass: Detach gives the saved method back only while the control still
// runs this hook's method. When someone else has installed a method on top meanwhile (and saved
// ours to call), giving ours back would cut them out, so the installed method turns into a
// pass-through to the saved one instead; it stays valid for as long as anybody holds it.
#include <memory>

#include "framework/ui/base/Control.h"

class TWindowProcHook {
 public:
  TWindowProcHook() = default;
  ~TWindowProcHook();
  TWindowProcHook(const TWindowProcHook&) = delete;
  TWindowProcHook& operator=(const TWindowProcHook&) = delete;

  // The control must outlive the attachment: detach at the latest on its WM_NCDESTROY, or when
  // its recreation notice says the window goes for good. Throws when already attached.
  void Attach(TControl* control, TWndMethod handler);
  void Detach();
  bool Attached() const { return control_ != nullptr; }
  TControl* Control() const { return control_; }
  // The control's message method as it was before Attach.
  void CallPrevious(TMessage& message) const;
  // True while the control's WindowProc is this hook's own method.
  bool Outermost() const;

 private:
  struct TLink;
  struct TInstalled;
  TControl* control_ = nullptr;
  std::shared_ptr<TLink> link_;
};
