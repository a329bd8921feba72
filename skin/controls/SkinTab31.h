#pragma once
// TSkinTab31: paints a tab set (tabs hanging down from its top edge) from the skin's Tabs image
// turned upside down: from the first visible tab on, each tab as wide as its text and 9 pixels, the
// selected one in frame 2; a tab too wide for the room left is skipped and the next one is tried
// in its place. Without a Tabs image the tab set paints itself.
#include "framework/ui/graphics/Bitmap.h"
#include "skin/controls/SkinControl.h"

class TSkinTab31 : public TSkinControl {
  KORVEL_CLASS(TSkinTab31)
 public:
  using TSkinControl::TSkinControl;

  // Room around a tab's text.
  static constexpr int kTabPadding = 9;

  TBitmap TabImage;  // Tabs.Bitmap flipped top to bottom

  void AttachControl(TControl* control, TSkinData* skinData, bool changeColor, TCanvas* canvas) override;
  bool BeforeMessage(TMessage& message) override;
  void DrawControl(HDC dc, const TRect& rect) override;
  // The base's repaint, with the turned copy of the new skin's image.
  void SkinChanged() override;

 private:
  void PrepareTabImage();
};
