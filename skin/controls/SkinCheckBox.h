#pragma once
// TSkinCheckBox: a check box (the framework's or a system dialog's), its mark drawn from the skin's
// check image; the indeterminate state has a look of its own.
#include "skin/controls/SkinMarkButton.h"

class TSkinCheckBox : public TSkinMarkButton {
  KORVEL_CLASS(TSkinCheckBox)
 public:
  using TSkinMarkButton::TSkinMarkButton;

 protected:
  TBitmap& MarkImage(TDataSkinButton& buttons, int& frames) const override;
  bool ShowsIndeterminate() const override { return true; }
};
