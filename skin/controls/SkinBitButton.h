#pragma once
// TSkinBitButton: a bitmap button (TBitBtn) drawn from the skin's Buttons image, with the first
// image of the control's glyph strip and its caption laid out by the control's Layout, Margin and
// Spacing. Mouse and key handling are the push button's.
#include "framework/ui/controls/SpeedButton.h"  // TButtonLayout
#include "skin/controls/SkinButton.h"

// Where the glyph and the caption of a bit or speed button go, in the button's client area.
struct TGlyphLayout {
  TPoint Glyph{};
  TRect Text{};   // the caption's box
  UINT Format = DT_LEFT;  // DrawText alignment of the caption in its box
};

// The place of a glyph of glyphSize and a caption of textSize in a button of width × height.
// Margin -1 centres; Spacing -1 spreads. Speed buttons sit one pixel further in than bit buttons
// when only the margin is free.
TGlyphLayout LayoutGlyphAndCaption(TButtonLayout layout, int width, int height, SIZE glyphSize, SIZE textSize,
                                   int margin, int spacing, bool speedButton);

class TSkinBitButton : public TSkinButton {
  KORVEL_CLASS(TSkinBitButton)
 public:
  explicit TSkinBitButton(TComponent* owner);

  void DrawControl(HDC dc, const TRect& rect) override;

 protected:
  // Image index (1-based) of a strip of glyphCount images at position, the colour of the image's
  // top-left pixel left out.
  static void DrawGlyph(TCanvas& canvas, TPoint position, int glyphCount, int index, TBitmap& glyph);
  // One image's size of the strip, or 0 × 0 without a glyph.
  static SIZE GlyphSize(TBitmap* glyph, int glyphCount);
  // The caption's size in the canvas's font, measured in a box of width × height; 0 × 0 when empty.
  static SIZE CaptionSize(TCanvas& canvas, const String& caption, int width, int height);
  // The canvas's DC with its font selected and a transparent background, for DrawText.
  static HDC TextDC(TCanvas& canvas);
  // The text colour of a look: the state's colour, or the button shadow when disabled.
  TColor LookTextColor(int state, bool enabled) const;
};
