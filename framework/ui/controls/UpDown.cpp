/*
 * Keeps range, position, wrap and the associated control in fields and hands them to the system
 * up-down window when it is made. The associated control is tracked with a free notification, so
 * its removal clears the pairing both here and in the window. Position reads the window while one
 * exists. SaveWindowState copies it back before a recreate, so changing orientation, wrap or
 * associate keeps the position.
 */
#include "framework/ui/controls/UpDown.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TUDOrientation) {
  static const TEnumInfo info{L"TUDOrientation", {L"udVertical", L"udHorizontal"}};
  return info;
}

const TClassInfo& TUpDown::StaticClass() {
  static const TClassInfo info = rtti::Describe<TUpDown, TWinControl>(
      L"TUpDown", {rtti::Prop<TUpDown>(L"Orientation", &TUpDown::Orientation, &TUpDown::SetOrientation),
                   rtti::Prop<TUpDown>(L"Min", &TUpDown::Min, &TUpDown::SetMin),
                   rtti::Prop<TUpDown>(L"Max", &TUpDown::Max, &TUpDown::SetMax),
                   rtti::Prop<TUpDown>(L"Position", &TUpDown::Position, &TUpDown::SetPosition),
                   rtti::Prop<TUpDown>(L"Wrap", &TUpDown::Wrap, &TUpDown::SetWrap),
                   rtti::Reference<TUpDown>(L"Associate", &TUpDown::SetAssociate)});
  return info;
}

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 17, 21);
  clickEvents_ = false;
}

void TUpDown::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = UPDOWN_CLASSW;
  params.KeepBaseClass = true;
  params.Style |= UDS_ARROWKEYS | UDS_NOTHOUSANDS;
  if (orientation_ == TUDOrientation::udHorizontal) params.Style |= UDS_HORZ;
  if (wrap_) params.Style |= UDS_WRAP;
  // With an associate, the window writes the position into the associate's text and aligns itself
  // to its right edge.
  if (associate_) params.Style |= UDS_SETBUDDYINT | UDS_ALIGNRIGHT;
}

void TUpDown::CreateHandleDone() {
  if (associate_) SendMessageW(Handle(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(associate_->Handle()), 0);
  // The 32-bit range and position messages carry full int values. The range goes before the
  // position so the position is taken against it.
  SendMessageW(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min_), max_);
  SendMessageW(Handle(), UDM_SETPOS32, 0, position_);
}

void TUpDown::SaveWindowState() { position_ = Position(); }

void TUpDown::SetOrientation(TUDOrientation v) {
  if (orientation_ == v) return;
  orientation_ = v;
  RecreateWnd();
}

void TUpDown::SetWrap(bool v) {
  if (wrap_ == v) return;
  wrap_ = v;
  RecreateWnd();
}

void TUpDown::SetMin(int v) {
  min_ = v;
  // The other bound follows, as in SetMax: Min 150 with Max 100 gives 150..150.
  max_ = std::max(max_, min_);
  if (HandleAllocated()) CreateHandleDone();
}

void TUpDown::SetMax(int v) {
  max_ = v;
  min_ = std::min(max_, min_);
  if (HandleAllocated()) CreateHandleDone();
}

int TUpDown::Position() const {
  if (!HandleAllocated()) return position_;
  return static_cast<int>(SendMessageW(const_cast<TUpDown*>(this)->Handle(), UDM_GETPOS32, 0, 0));
}

void TUpDown::SetPosition(int v) {
  // Clamped to the current range: with 0..100, a value of -5 becomes 0.
  position_ = std::clamp(v, min_, max_);
  if (HandleAllocated()) SendMessageW(Handle(), UDM_SETPOS32, 0, position_);
}

void TUpDown::SetAssociate(TWinControl* control) {
  if (associate_ == control) return;
  // The old associate no longer needs to report its removal to this control.
  if (associate_) associate_->RemoveFreeNotification(this);
  associate_ = control;
  if (control) control->FreeNotification(this);
  // The buddy styles depend on whether there is an associate, so the window is made again.
  RecreateWnd();
}

void TUpDown::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == TOperation::opRemove && component == associate_) {
    associate_ = nullptr;
    if (HandleAllocated() && !IsDestroying()) SendMessageW(Handle(), UDM_SETBUDDY, 0, 0);
  }
}

void TUpDown::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CN_HSCROLL:
    case CN_VSCROLL:
      // The position has already moved: one click per step.
      if (LOWORD(message.WParam) == SB_THUMBPOSITION) {
        position_ = Position();
        Click();
      }
      return;
  }
  TWinControl::WndProc(message);
}
