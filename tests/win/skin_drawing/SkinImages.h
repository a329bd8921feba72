#pragma once
// Small hand-made skin images for pixel probes: every pixel's colour given by a function.
#include <memory>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"

template <class ColourOf>
std::unique_ptr<TBitmap> MakeImage(int width, int height, ColourOf colourOf) {
  auto bitmap = std::make_unique<TBitmap>(width, height, TPixelFormat::pf24bit);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = bitmap->ScanLine(y);
    for (int x = 0; x < width; ++x) {
      const TColor c = colourOf(x, y);
      row[3 * x] = static_cast<uint8_t>(c >> 16);
      row[3 * x + 1] = static_cast<uint8_t>(c >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(c);
    }
  }
  return bitmap;
}

// A distinct colour per index, never magenta, black or white.
inline TColor Distinct(int i) { return RGBColor(40 + (i * 37) % 200, 20 + (i * 71) % 200, 30 + (i * 13) % 200); }

// A target filled with one background colour.
inline std::unique_ptr<TBitmap> MakeTarget(int width, int height, TColor background = RGBColor(1, 2, 3)) {
  return MakeImage(width, height, [&](int, int) { return background; });
}
