#pragma once
// A group box: the system's framed box with a caption, holding other controls.
#include "framework/ui/base/WinControl.h"

class TCustomGroupBox : public TWinControl {
  KORVEL_CLASS(TCustomGroupBox)
 public:
  explicit TCustomGroupBox(TComponent* owner);
  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
};

class TGroupBox : public TCustomGroupBox {
  KORVEL_CLASS(TGroupBox)
 public:
  using TCustomGroupBox::TCustomGroupBox;
};
