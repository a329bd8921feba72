#pragma once
// The base of the controls built on the system's "BUTTON" class (push buttons, radio buttons):
// a click is the button's own BN_CLICKED, so mouse and keyboard (space) click alike.
#include "framework/ui/base/WinControl.h"

class TButtonControl : public TWinControl {
  KORVEL_CLASS(TButtonControl)
 public:
  explicit TButtonControl(TComponent* owner);
  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
};

// Paints a system control's text and background in the control's own font colour and colour.
LRESULT ControlColors(TWinControl& control, HDC dc);
