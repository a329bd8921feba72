#pragma once
// A control without a window: its parent paints it (WM_PAINT with the DC in WParam, origin moved
// to the control and clipped to it) and routes the mouse to it.
#include <memory>

#include "framework/ui/base/Control.h"

class TCanvas;

class TGraphicControl : public TControl {
  KORVEL_CLASS(TGraphicControl)
 public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;
  // During WM_PAINT it draws on the paint DC; at other times on the parent's window DC,
  // with the origin at the control and clipped to it.
  TCanvas* Canvas() const { return canvas_.get(); }
  void WndProc(TMessage& message) override;

 protected:
  virtual void Paint() {}

 private:
  std::unique_ptr<TCanvas> canvas_;
};
