#pragma once
// TSkinSizer: a system dialog's "scrollbar" child (in practice its size grip) drawn as a plain
// face framed in the skin's shadow colour, instead of the system's grip.
#include "skin/controls/SkinControl.h"

class TSkinSizer : public TSkinControl {
  KORVEL_CLASS(TSkinSizer)
 public:
  using TSkinControl::TSkinControl;

  bool BeforeMessage(TMessage& message) override;
  void DrawControl(HDC dc, const TRect& rect) override;
};
