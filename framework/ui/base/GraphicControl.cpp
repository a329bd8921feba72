/*
 * Gives a window-less control its canvas and turns a WM_PAINT that carries a DC into a call of
 * Paint on that canvas; every other message goes on to TControl.
 */
#include "framework/ui/base/GraphicControl.h"

#include "framework/ui/base/ControlCanvas.h"
#include "framework/ui/base/MessageCrackers.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TGraphicControl::StaticClass() {
  static const TClassInfo info = rtti::Describe<TGraphicControl, TControl>(L"TGraphicControl");
  return info;
}

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner), canvas_(std::make_unique<TControlCanvas>(this)) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::WndProc(TMessage& message) {
  // A WM_PAINT with zero in WParam has no DC to lend, so it falls through to TControl.
  if (message.Msg == WM_PAINT && message.WParam) {
    TLentPaintDC lend(*static_cast<TControlCanvas*>(canvas_.get()), TWMPaint(message).DC);
    Paint();
    return;
  }
  TControl::WndProc(message);
}
