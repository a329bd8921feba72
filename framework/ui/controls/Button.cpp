/*
 * Publishes Default, Cancel and ModalResult, and keeps the window in step with them: Default picks
 * the push-button style when the window is created, and ModalResult is stored as the window's
 * command id. Enter and Esc reach the button as CM_DIALOGKEY, and Click passes the modal result to
 * the parent form.
 */
#include "framework/ui/controls/Button.h"

#include "framework/ui/base/Published.h"

const TClassInfo& TButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TButton, TButtonControl>(
      L"TButton", {rtti::Prop<TButton>(L"Default", &TButton::Default, &TButton::SetDefault),
                   rtti::Prop<TButton>(L"Cancel", &TButton::Cancel, &TButton::SetCancel),
                   rtti::Prop<TButton>(L"ModalResult", &TButton::ModalResult, &TButton::SetModalResult)});
  return info;
}

// The default size is 75 by 25 pixels.
TButton::TButton(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 75, 25); }

void TButton::SetDefault(bool v) {
  if (default_ == v) return;
  default_ = v;
  // The default style is read only in CreateParams, so a live window must be rebuilt to show the
  // change; without a window, the next creation picks it up.
  if (HandleAllocated()) RecreateWnd();
}

void TButton::SetModalResult(TModalResult v) {
  modalResult_ = v;
  // Changes the command id of a live window at once; CreateHandleDone gives the id to every later
  // window.
  if (HandleAllocated()) SetWindowLongPtrW(Handle(), GWLP_ID, v);
}

void TButton::CreateParams(TCreateParams& params) {
  TButtonControl::CreateParams(params);
  params.Style |= default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::CreateHandleDone() {
  // The command id is the modal result (IDOK, IDCANCEL), as in the system's own dialogs, so that
  // whatever answers dialogs by command id finds these buttons too.
  SetWindowLongPtrW(Handle(), GWLP_ID, modalResult_);
}

void TButton::Click() {
  if (TCustomForm* form = GetParentForm(this); form && modalResult_ != mrNone) form->SetModalResult(modalResult_);
  TButtonControl::Click();
}

bool TButton::OtherButtonFocused() const {
  TWinControl* focused = FindControl(GetFocus());
  return focused && focused != this && focused->Is<TButton>();
}

void TButton::WndProc(TMessage& message) {
  if (message.Msg == CM_DIALOGKEY) {
    bool take = false;
    if (CanFocus() && HandleAllocated()) {
      // Example: with an edit focused, Enter goes to the default button; with another button
      // focused, only that button takes it, because it is Focused().
      if (message.WParam == VK_RETURN) take = Focused() || (default_ && !OtherButtonFocused());
      else if (message.WParam == VK_ESCAPE) take = cancel_;
    }
    // A nonzero Result marks the key as taken by this button.
    message.Result = take ? 1 : 0;
    if (take) Click();
    return;
  }
  TButtonControl::WndProc(message);
}
