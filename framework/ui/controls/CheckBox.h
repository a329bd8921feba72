#pragma once
// A check box on the system's "BUTTON" class. The state is ours; the window only shows it, so
// it survives a recreation and reads the same before the window exists.
#include "framework/ui/controls/ButtonControl.h"

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
const TEnumInfo& EnumInfoOf(TCheckBoxState);

class TCheckBox : public TButtonControl {
  KORVEL_CLASS(TCheckBox)
 public:
  explicit TCheckBox(TComponent* owner);

  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState v);
  bool Checked() const { return state_ == TCheckBoxState::cbChecked; }
  void SetChecked(bool v) { SetState(v ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked); }
  // A click cycles through the grayed state too.
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool v) { allowGrayed_ = v; }
  // taLeftJustify puts the text left of the box (BS_LEFTTEXT).
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);

  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;

 private:
  void Toggle();
  TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
  bool allowGrayed_ = false;
  TAlignment alignment_ = TAlignment::taRightJustify;
};
