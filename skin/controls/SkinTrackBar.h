#pragma once
// TSkinTrackBar: replaces only the thumb of a track bar, through the control's custom-draw
// notifications; the system keeps drawing the channel and the tics. The thumb is frame 2 of
// ThumbVert (a vertical bar) or ThumbHorz stretched over the thumb's rectangle, or, when the skin
// has neither, a rectangle outlined in the skin's ButtonShadow.
#include <windows.h>
#include <commctrl.h>

#include "skin/controls/SkinControl.h"

class TSkinTrackBar : public TSkinControl {
  KORVEL_CLASS(TSkinTrackBar)
 public:
  using TSkinControl::TSkinControl;

  bool BeforeMessage(TMessage& message) override;

  // The custom-draw result for one notification; draws the thumb when it is its turn.
  LRESULT CustomDrawAnswer(NMCUSTOMDRAW& draw);

 private:
  void DrawThumb(HDC dc);
};
