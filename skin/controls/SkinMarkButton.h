#pragma once
// TSkinMarkButton: what check boxes and radio buttons share. The button keeps painting its own text
// on a background recoloured to the skin's button face; the skinner paints the mark over it with a
// frame of the skin's mark image, and paints it again whenever the button may have drawn its own.
#include "skin/controls/SkinControl.h"

class TDataSkinButton;

class TSkinMarkButton : public TSkinControl {
  KORVEL_CLASS(TSkinMarkButton)
 public:
  using TSkinControl::TSkinControl;

  void AfterMessage(TMessage& message) override;
  void DrawControl(HDC dc, const TRect& rect) override;

  int MarkFrame = 0;  // the frame of the last paint

 protected:
  // The skin's mark image and its number of frames (at least 1).
  virtual TBitmap& MarkImage(TDataSkinButton& buttons, int& frames) const = 0;
  // Whether the indeterminate state has a look of its own.
  virtual bool ShowsIndeterminate() const = 0;
};
