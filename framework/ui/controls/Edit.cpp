/*
 * Publishes TCustomEdit's MaxLength, ReadOnly, AutoSelect and OnChange, keeps them in fields and
 * applies them to the "EDIT" window. Read-only is applied as a style at creation and the length
 * limit in CreateHandleDone; after that both are changed with messages, so the window is never
 * rebuilt. SaveWindowState carries the typed text into the next window, and TEdit only registers
 * its own class name.
 */
#include "framework/ui/controls/Edit.h"

#include "framework/ui/controls/ButtonControl.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TCustomEdit::StaticClass() {
  static const TClassInfo info = rtti::Describe<TCustomEdit, TWinControl>(
      L"TCustomEdit", {rtti::Prop<TCustomEdit>(L"MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength),
                       rtti::Prop<TCustomEdit>(L"ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly),
                       rtti::Prop<TCustomEdit>(L"AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect),
                       rtti::Event<TCustomEdit>(L"OnChange", &TCustomEdit::OnChange)});
  return info;
}

const TClassInfo& TEdit::StaticClass() {
  // TEdit adds no properties of its own; it inherits the published ones.
  static const TClassInfo info = rtti::Describe<TEdit, TCustomEdit>(L"TEdit");
  return info;
}

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  // The default size is 121 by 21 pixels, and the background is the window colour.
  SetBounds(0, 0, 121, 21);
  SetTabStop(true);
  SetColor(clWindow);
}

void TCustomEdit::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = L"EDIT";
  params.Style |= ES_AUTOHSCROLL | ES_LEFT;
  // Later changes go through EM_SETREADONLY in SetReadOnly, so only a new window needs the style.
  if (readOnly_) params.Style |= ES_READONLY;
  params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateHandleDone() {
  // For an edit, EM_LIMITTEXT with 0 sets the system's largest limit, which is why a MaxLength of
  // 0 means no limit of ours.
  SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
}

void TCustomEdit::SaveWindowState() {
  // The text the user typed lives in the window; keep it for the next window.
  TControl::SetText(Text());
}

void TCustomEdit::SetMaxLength(int v) {
  // Negative values clamp to 0; for example, -5 gives no limit.
  maxLength_ = v < 0 ? 0 : v;
  if (HandleAllocated()) SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
}

void TCustomEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  if (HandleAllocated()) SendMessageW(Handle(), EM_SETREADONLY, v, 0);
}

void TCustomEdit::SelectAll() {
  // EM_SETSEL from 0 to -1 selects every character; without a window there is nothing to select.
  if (HandleAllocated()) SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

int TCustomEdit::SelStart() const {
  if (!HandleAllocated()) return 0;
  DWORD start = 0, end = 0;
  // EM_GETSEL writes the start and the position just past the selection into the two DWORDs.
  SendMessageW(const_cast<TCustomEdit*>(this)->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(start);
}

int TCustomEdit::SelLength() const {
  if (!HandleAllocated()) return 0;
  DWORD start = 0, end = 0;
  SendMessageW(const_cast<TCustomEdit*>(this)->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  // Example: a start of 2 and an end of 5 give a length of 3; with no selection both are the
  // caret, giving 0.
  return static_cast<int>(end - start);
}

void TCustomEdit::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      // Only EN_CHANGE raises OnChange; every other notification ends here.
      if (HIWORD(message.WParam) == EN_CHANGE && OnChange) OnChange(this);
      return;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
      message.Result = ControlColors(*this, reinterpret_cast<HDC>(message.WParam));
      return;
    case WM_SETFOCUS:
      TWinControl::WndProc(message);
      // A click on the edit places the caret where it lands; other ways in (Tab, a dialog that
      // opens on it, even while the button of the double-click that opened it is still down)
      // select the whole text.
      if (autoSelect_ && !pressed_) SelectAll();
      return;
  }
  TWinControl::WndProc(message);
}
