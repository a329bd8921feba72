#pragma once
// TSkinSpeedButton: a speed button, which has no window of its own, drawn from the skin's Buttons
// image with its glyph and caption. Its parent paints it through its WindowProc, which this skinner
// takes over; Down shows the pressed look whatever the mouse does.
#include "skin/controls/SkinBitButton.h"

class TSpeedButton;

// The glyph image (1-based) of a speed button look: normal 1, pressed 3, disabled 2, hot 1.
constexpr int kSpeedGlyphOfState[] = {0, 1, 3, 2, 1};

class TSkinSpeedButton : public TSkinBitButton {
  KORVEL_CLASS(TSkinSpeedButton)
 public:
  explicit TSkinSpeedButton(TComponent* owner);

  // Discovery attaches every framework control the same way; for a speed button it is the
  // windowless attach (ChangeColor is ignored: speed buttons are never recoloured).
  void AttachControl(TControl* control, TSkinData* skinData, bool changeColor, TCanvas* canvas) override;
  void AttachGraphicControl(TControl* control, TSkinData* skinData, TCanvas* canvas);

  bool BeforeMessage(TMessage& message) override;
  void AfterMessage(TMessage& message) override;
  // Paints on the control's own canvas (the parent's DC at the control's place); dc is ignored.
  void PaintWindow(HDC dc) override;

  void DrawSpeedButton(TCanvas& canvas, const TRect& rect);

 private:
  TSpeedButton* SpeedButton() const;
};
