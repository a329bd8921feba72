#pragma once
// Glyph strips for bit and speed buttons made in the test: image k (1-based) filled with
// kGlyphColour[k]. Every image's top row is kGlyphClear, so each image's top-left pixel, the colour
// the skinners leave out, is that; the strip's bottom-left pixel is kGlyphCorner, the colour a
// bitmap would take as transparent by default, which must show.
#include <windows.h>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"

constexpr int kGlyphSide = 16;
constexpr TColor kGlyphColour[5] = {0, RGBColor(10, 100, 10), RGBColor(100, 10, 100), RGBColor(10, 10, 100),
                                    RGBColor(140, 140, 10)};
constexpr TColor kGlyphClear = RGBColor(1, 2, 3);
constexpr TColor kGlyphCorner = RGBColor(240, 240, 240);

inline void PaintGlyphStrip(TBitmap& strip, int images) {
  strip.SetSize(images * kGlyphSide, kGlyphSide);
  for (int y = 0; y < kGlyphSide; ++y) {
    for (int x = 0; x < images * kGlyphSide; ++x) {
      TColor c = kGlyphColour[x / kGlyphSide + 1];
      if (y == 0) c = kGlyphClear;
      if (x == 0 && y == kGlyphSide - 1) c = kGlyphCorner;
      strip.Canvas()->SetPixel(x, y, c);
    }
  }
}

// The glyph's place on screen: the leftmost and topmost pixel of an image colour in the bitmap
// (the clear top row never shows), and the last column of image colour on that row.
struct TGlyphSpot {
  int Left = -1, Top = -1, Right = -1;
};
inline bool IsGlyphColour(TColor c) {
  for (int k = 1; k <= 4; ++k)
    if (c == kGlyphColour[k]) return true;
  return false;
}
inline TGlyphSpot FindGlyph(const TBitmap& shot) {
  TGlyphSpot spot;
  for (int y = 0; y < shot.Height() && spot.Top < 0; ++y)
    for (int x = 0; x < shot.Width(); ++x)
      if (IsGlyphColour(shot.PixelColor(x, y))) {
        spot.Top = y;
        break;
      }
  if (spot.Top < 0) return spot;
  for (int x = 0; x < shot.Width(); ++x)
    if (IsGlyphColour(shot.PixelColor(x, spot.Top + 4))) {
      if (spot.Left < 0) spot.Left = x;
      spot.Right = x;
    }
  return spot;
}
