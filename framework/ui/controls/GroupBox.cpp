/*
 * Shows the system's framed, captioned group box ("BUTTON" with BS_GROUPBOX) as a parent of other
 * controls. The control paints its inside in its own colour and answers the colour messages with
 * ControlColors, so the caption uses its font colour.
 */
#include "framework/ui/controls/GroupBox.h"

#include "framework/ui/controls/ButtonControl.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TCustomGroupBox::StaticClass() {
  static const TClassInfo info = rtti::Describe<TCustomGroupBox, TWinControl>(L"TCustomGroupBox");
  return info;
}

const TClassInfo& TGroupBox::StaticClass() {
  static const TClassInfo info = rtti::Describe<TGroupBox, TCustomGroupBox>(L"TGroupBox");
  return info;
}

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TWinControl(owner) {
  // The default size is 185 by 105 pixels, and the box takes its parent's colour.
  SetBounds(0, 0, 185, 105);
  SetParentColor(true);
}

void TCustomGroupBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = L"BUTTON";
  // WS_CLIPCHILDREN keeps the box's own painting out of the areas covered by the controls it
  // holds.
  params.Style |= BS_GROUPBOX | WS_CLIPCHILDREN;
}

void TCustomGroupBox::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND: {
      // The system box draws only its frame and caption; the inside is ours, in our colour.
      RECT r;
      GetClientRect(Handle(), &r);
      FillRect(reinterpret_cast<HDC>(message.WParam), &r, ColorBrush());
      // A nonzero result tells the system the background is already erased.
      message.Result = 1;
      return;
    }
    case CN_CTLCOLORSTATIC:
    case CN_CTLCOLORBTN:
      message.Result = ControlColors(*this, reinterpret_cast<HDC>(message.WParam));
      return;
  }
  TWinControl::WndProc(message);
}
