#pragma once
// TSkinCheckBox: a check box (framework or a system dialog's) keeps painting its own text on a
// background recoloured to the skin's button face; the skinner paints the mark over it with a frame
// of the skin's check image.
#include "skin/controls/SkinControl.h"

class TSkinCheckBox : public TSkinControl {
  KORVEL_CLASS(TSkinCheckBox)
 public:
  explicit TSkinCheckBox(TComponent* owner);

  void AfterMessage(TMessage& message) override;
  void DrawControl(HDC dc, const TRect& rect) override;

  int MarkFrame = 0;  // the frame of the last paint
};
