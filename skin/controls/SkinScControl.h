#pragma once
// TSkinScControl: a scroll-bar control drawn with the same track, arrows and thumb as the scroll
// bars of other controls, its range, page and position taken from the control. The system tracks
// the mouse; the skin follows at each scroll notice and each change of the bar's information.
#include "skin/controls/SkinScrollBar.h"

class TSkinScControl : public TSkinScrollBar {
  KORVEL_CLASS(TSkinScControl)
 public:
  using TSkinScrollBar::TSkinScrollBar;

  // The base control skinner's attach (a scroll-bar control is no frame with bars).
  void AttachControl(TControl* control, TSkinData* skinData, bool changeColor, TCanvas* canvas) override;
  bool BeforeMessage(TMessage& message) override;
  void AfterMessage(TMessage& message) override;
  void DrawControl(HDC dc, const TRect& rect) override;

 protected:
  bool ReadScrollInfo(bool horizontal, SCROLLINFO& info) const override;
};
