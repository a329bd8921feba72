/*
 * Publishes State, Checked, AllowGrayed and Alignment over a single state_ field. The field is
 * pushed into the window with BM_SETCHECK when a window is created and on every change. A user
 * click goes BN_CLICKED, then Toggle, then SetState, which updates the window and raises Click.
 */
#include "framework/ui/controls/CheckBox.h"

#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TCheckBoxState) {
  // The names are listed in the enum's order, so a name's index is its value.
  static const TEnumInfo info{L"TCheckBoxState", {L"cbUnchecked", L"cbChecked", L"cbGrayed"}};
  return info;
}

const TClassInfo& TCheckBox::StaticClass() {
  static const TClassInfo info = rtti::Describe<TCheckBox, TButtonControl>(
      L"TCheckBox", {rtti::Prop<TCheckBox>(L"Checked", &TCheckBox::Checked, &TCheckBox::SetChecked),
                     rtti::Prop<TCheckBox>(L"State", &TCheckBox::State, &TCheckBox::SetState),
                     rtti::Prop<TCheckBox>(L"AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed),
                     rtti::Prop<TCheckBox>(L"Alignment", &TCheckBox::Alignment, &TCheckBox::SetAlignment)});
  return info;
}

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner) {
  // The default size is 97 by 17 pixels, and the box takes its parent's colour.
  SetBounds(0, 0, 97, 17);
  SetParentColor(true);
}

void TCheckBox::CreateParams(TCreateParams& params) {
  TButtonControl::CreateParams(params);
  // Not the automatic kind: a click goes through Toggle, so AllowGrayed decides the next state.
  params.Style |= BS_3STATE;
  if (alignment_ == TAlignment::taLeftJustify) params.Style |= BS_LEFTTEXT;
}

// Each new window, including one from RecreateWnd, gets the stored state.
void TCheckBox::CreateHandleDone() { SendMessageW(Handle(), BM_SETCHECK, static_cast<WPARAM>(state_), 0); }

void TCheckBox::SetState(TCheckBoxState v) {
  if (state_ == v) return;
  state_ = v;
  if (HandleAllocated()) SendMessageW(Handle(), BM_SETCHECK, static_cast<WPARAM>(v), 0);
  // Setting the same value returns early and raises no click, and values read from a stored
  // description raise none while loading.
  if (!IsLoading()) Click();
}

void TCheckBox::SetAlignment(TAlignment v) {
  if (alignment_ == v) return;
  alignment_ = v;
  // BS_LEFTTEXT is read only at creation, so the window is rebuilt.
  RecreateWnd();
}

void TCheckBox::Toggle() {
  switch (state_) {
    case TCheckBoxState::cbUnchecked:
      // Cycle with AllowGrayed off: unchecked, checked, unchecked; with it on: unchecked, grayed,
      // checked, unchecked.
      SetState(allowGrayed_ ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked);
      break;
    case TCheckBoxState::cbChecked: SetState(TCheckBoxState::cbUnchecked); break;
    case TCheckBoxState::cbGrayed: SetState(TCheckBoxState::cbChecked); break;
  }
}

void TCheckBox::WndProc(TMessage& message) {
  if (message.Msg == CN_COMMAND) {
    // SetState reports the click, once, whoever changed the state.
    if (HIWORD(message.WParam) == BN_CLICKED) Toggle();
    // Returning here keeps the base WndProc, which calls Click on BN_CLICKED, from adding a second
    // click.
    return;
  }
  TButtonControl::WndProc(message);
}
