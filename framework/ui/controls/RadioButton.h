#pragma once
// A radio button: checking one unchecks its siblings; only the checked one is a tab stop, and the
// arrow keys move the check among the siblings.
#include "framework/ui/controls/ButtonControl.h"

class TRadioButton : public TButtonControl {
  KORVEL_CLASS(TRadioButton)
 public:
  explicit TRadioButton(TComponent* owner);

  bool Checked() const { return checked_; }
  // Checking runs OnClick (unless loading); unchecking does not.
  void SetChecked(bool v);

  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;

 private:
  void TurnSiblingsOff();
  void MoveToSibling(bool forward);
  bool checked_ = false;
};
