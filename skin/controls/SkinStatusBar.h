#pragma once
// TSkinStatusBar: paints a status bar's panels (bevel, alignment, right-to-left reading) or its
// simple panel from the skin's StatusBarEdges, composed in the shared work bitmap and copied at
// once; the system's painting and erasing never reach the screen. Without StatusBarEdges the
// panels get a plain one-pixel bevel in the system's colours.
#include "skin/controls/SkinControl.h"

class TSkinStatusBar : public TSkinControl {
  KORVEL_CLASS(TSkinStatusBar)
 public:
  using TSkinControl::TSkinControl;

  // StatusBarEdges frames by bevel.
  static constexpr int kFrameLowered = 1, kFrameRaised = 2, kFrameNone = 3;

  bool BeforeMessage(TMessage& message) override;
  void DrawControl(HDC dc, const TRect& rect) override;

 private:
  // rect, alignment (DT_LEFT, DT_CENTER, DT_RIGHT) and frame of one panel, on the work canvas.
  void DrawPanel(TCanvas& canvas, const TRect& rect, int alignment, const String& text, int frame);
  void DrawSkinnedPanel(TCanvas& canvas, const TRect& rect, int alignment, const String& text, int frame);
  void DrawPlainPanel(TCanvas& canvas, TRect rect, int alignment, const String& text, int frame);
  void DrawPanelText(TCanvas& canvas, TRect rect, int alignment, String text);
  void DrawSizeGrip(TCanvas& canvas, const TRect& rect);
};
