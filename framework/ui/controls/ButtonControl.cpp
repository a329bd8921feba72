#include "framework/ui/controls/ButtonControl.h"

#include "framework/ui/graphics/Font.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TButtonControl::StaticClass() {
  static const TClassInfo info = rtti::Describe<TButtonControl, TWinControl>(L"TButtonControl");
  return info;
}

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  clickEvents_ = false;  // the system button says when a press was a click (BN_CLICKED)
}

void TButtonControl::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = L"BUTTON";
}

LRESULT ControlColors(TWinControl& control, HDC dc) {
  SetTextColor(dc, ColorToRGB(control.Font()->Color()));
  SetBkColor(dc, ColorToRGB(control.Color()));
  return reinterpret_cast<LRESULT>(control.ColorBrush());
}

void TButtonControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      if (HIWORD(message.WParam) == BN_CLICKED) Click();
      return;
    case CN_CTLCOLORSTATIC:
    case CN_CTLCOLORBTN:
      message.Result = ControlColors(*this, reinterpret_cast<HDC>(message.WParam));
      return;
    case WM_LBUTTONDBLCLK:
      // A quick second press is another click, not a double click the button would swallow.
      message.Msg = WM_LBUTTONDOWN;
      break;
  }
  TWinControl::WndProc(message);
}
