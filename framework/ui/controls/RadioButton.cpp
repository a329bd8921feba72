/*
 * Implements radio buttons whose checked state lives in checked_. The window uses the
 * non-automatic style and only shows that state. Checking one button unchecks every other radio
 * button under the same parent. The arrow keys move focus and the check to the next or previous
 * sibling that can take focus, wrapping around at either end.
 */
#include "framework/ui/controls/RadioButton.h"

#include <algorithm>
#include <vector>

#include "framework/ui/base/Published.h"

const TClassInfo& TRadioButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TRadioButton, TButtonControl>(
      L"TRadioButton", {rtti::Prop<TRadioButton>(L"Checked", &TRadioButton::Checked, &TRadioButton::SetChecked)});
  return info;
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {
  SetBounds(0, 0, 113, 17);
  SetParentColor(true);
  // An unchecked button is not a tab stop. SetChecked turns the tab stop on together with the
  // check.
  SetTabStop(false);
}

void TRadioButton::CreateParams(TCreateParams& params) {
  TButtonControl::CreateParams(params);
  // Not the automatic kind: the check is ours to keep, the window only shows it.
  params.Style |= BS_RADIOBUTTON;
}

void TRadioButton::CreateHandleDone() { SendMessageW(Handle(), BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0); }

void TRadioButton::SetChecked(bool v) {
  // Returning when nothing changes means re-checking a checked button neither touches its siblings
  // nor runs Click.
  if (checked_ == v) return;
  checked_ = v;
  SetTabStop(v);
  if (HandleAllocated()) SendMessageW(Handle(), BM_SETCHECK, v ? BST_CHECKED : BST_UNCHECKED, 0);
  if (!v) return;
  // Siblings are unchecked before Click, so a click handler sees only one checked button.
  TurnSiblingsOff();
  if (!IsLoading()) Click();
}

void TRadioButton::TurnSiblingsOff() {
  if (!Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    TControl* c = Parent()->Controls(i);
    // Every radio button under the same parent is unchecked, so each parent forms one group.
    if (c != this && c->Is<TRadioButton>()) static_cast<TRadioButton*>(c)->SetChecked(false);
  }
}

void TRadioButton::MoveToSibling(bool forward) {
  if (!Parent()) return;
  std::vector<TRadioButton*> siblings;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    TControl* c = Parent()->Controls(i);
    // Only siblings whose CanFocus is true take part in the arrow-key cycle.
    if (c->Is<TRadioButton>() && static_cast<TRadioButton*>(c)->CanFocus())
      siblings.push_back(static_cast<TRadioButton*>(c));
  }
  auto self = std::find(siblings.begin(), siblings.end(), this);
  if (siblings.size() < 2 || self == siblings.end()) return;
  const size_t n = siblings.size(), at = static_cast<size_t>(self - siblings.begin());
  // Adding n - 1 modulo n steps back by one. With 3 buttons, backward from 0 gives 2, and forward
  // from 2 gives 0.
  TRadioButton* next = siblings[(at + (forward ? 1 : n - 1)) % n];
  next->SetFocus();
  next->SetChecked(true);
}

void TRadioButton::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      // A click becomes SetChecked(true), which runs Click only if the button was not already
      // checked.
      if (HIWORD(message.WParam) == BN_CLICKED) SetChecked(true);
      return;
    case WM_KEYDOWN:
      if (message.WParam == VK_DOWN || message.WParam == VK_RIGHT || message.WParam == VK_UP ||
          message.WParam == VK_LEFT) {
        // Down and Right move forward, Up and Left move backward. These keys are not passed on to
        // the base handler.
        MoveToSibling(message.WParam == VK_DOWN || message.WParam == VK_RIGHT);
        return;
      }
      break;
  }
  TButtonControl::WndProc(message);
}
