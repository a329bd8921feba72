#pragma once
// TSkinRadioButton: a radio button (the framework's, a radio group's or a system dialog's), its mark
// drawn from the skin's radio image; it has no indeterminate look.
#include "skin/controls/SkinMarkButton.h"

class TSkinRadioButton : public TSkinMarkButton {
  KORVEL_CLASS(TSkinRadioButton)
 public:
  using TSkinMarkButton::TSkinMarkButton;

 protected:
  TBitmap& MarkImage(TDataSkinButton& buttons, int& frames) const override;
  bool ShowsIndeterminate() const override { return false; }
};
