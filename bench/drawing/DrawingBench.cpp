// Figures for the skin drawing primitives, each as a ratio to one plain StretchBlt of the same
// destination size measured in the same run. Run by hand under Wine:
//   scripts/wine-run.sh build/win/bench/drawing_bench.exe
#include <windows.h>

#include <cstdio>
#include <functional>

#include "bench/support/BenchTiming.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinDraw.h"

namespace {

// A skin-like border image: four frames of 60 × 40 side by side, shaded, with a darker 8-pixel rim.
void PaintSkinImage(TBitmap& image) {
  // Four frames of 60 pixels give the width of 240. Each pixel is written as three bytes.
  image.SetSize(240, 40);
  for (int y = 0; y < 40; ++y) {
    uint8_t* row = image.ScanLine(y);
    for (int x = 0; x < 240; ++x) {
      const int fx = x % 60, frame = x / 60;
      // Eight pixels on each side of a 60 × 40 frame form the rim. For example, x = 130 lies in
      // frame 2 at fx = 10; at y = 20 it is interior.
      const bool rim = fx < 8 || fx >= 52 || y < 8 || y >= 32;
      // Only the rim's first byte changes per frame, from 60 for frame 0 to 120 for frame 3.
      // Interior values stay within a byte: at most 219, 179 and at least 161.
      row[3 * x] = static_cast<uint8_t>(rim ? 60 + frame * 20 : 180 + y);
      row[3 * x + 1] = static_cast<uint8_t>(rim ? 40 : 120 + fx);
      row[3 * x + 2] = static_cast<uint8_t>(rim ? 90 : 200 - y);
    }
  }
}

// The top border of a 424-pixel-wide window, 29 high, with rounded magenta corners (radius 9).
void PaintTopBorder(TBitmap& border) {
  border.SetPixelFormat(TPixelFormat::pf32bit);
  border.SetSize(424, 29);
  const int radius = 9;
  for (int y = 0; y < 29; ++y) {
    uint8_t* row = border.ScanLine(y);
    for (int x = 0; x < 424; ++x) {
      // cx is the distance into a corner, 9 at x = 0 and at x = 423. At x = 3, y = 3 it gives 6² +
      // 6² = 72 ≤ 81, which is inside. At x = 0, y = 0 it gives 162, which is outside.
      const int cx = x < radius ? radius - x : x >= 424 - radius ? x - (423 - radius) : 0;
      const int cy = y < radius ? radius - y : 0;
      const bool outside = cx > 0 && cy > 0 && cx * cx + cy * cy > radius * radius;
      row[4 * x] = outside ? 255 : static_cast<uint8_t>(100 + y);
      // The green byte wraps every 256 columns.
      row[4 * x + 1] = outside ? 0 : static_cast<uint8_t>(x & 0xFF);
      row[4 * x + 2] = outside ? 255 : 50;
    }
  }
}

void Report(const char* name, double micros, double baseline) {
  std::printf("%-52s %9.1f us   %6.2f x StretchBlt (%.1f us)\n", name, micros, micros / baseline, baseline);
}

}  // namespace

int main() {
  TBitmap image;
  PaintSkinImage(image);
  TBitmap target(424, 340, TPixelFormat::pfDevice);
  HDC dc = target.Canvas()->Handle();
  HDC source = image.Canvas()->Handle();
  // This mode is set once on the target DC, which the baseline StretchBlt uses.
  SetStretchBltMode(dc, COLORONCOLOR);

  struct Size {
    int w, h, calls;
  };
  // The small size gets many more calls, so its total time is still measurable.
  for (const Size& s : {Size{424, 340, 300}, Size{20, 20, 5000}}) {
    const TRect dest = Rect(0, 0, s.w, s.h);
    const double baseline =
        Measure(s.calls, [&] { StretchBlt(dc, 0, 0, s.w, s.h, source, 60, 0, 60, 40, SRCCOPY); });
    char name[96];
    std::snprintf(name, sizeof name, "DrawNineSlice %dx%d stretched", s.w, s.h);
    // Only the three flags differ between the variants. The second is set for the tiled one and
    // the third for the transparent one, matching the report names.
    Report(name, Measure(s.calls, [&] { DrawNineSlice(dc, dest, image, false, false, false, 4, 2, 8, 8, 8, 8); }),
           baseline);
    std::snprintf(name, sizeof name, "DrawNineSlice %dx%d tiled", s.w, s.h);
    Report(name, Measure(s.calls, [&] { DrawNineSlice(dc, dest, image, false, true, false, 4, 2, 8, 8, 8, 8); }),
           baseline);
    std::snprintf(name, sizeof name, "DrawNineSlice %dx%d stretched, transparent", s.w, s.h);
    Report(name, Measure(s.calls, [&] { DrawNineSlice(dc, dest, image, false, false, true, 4, 2, 8, 8, 8, 8); }),
           baseline);
  }

  TBitmap border;
  PaintTopBorder(border);
  // The region's baseline is a plain copy of the same border at its own size.
  const double baseline = Measure(2000, [&] {
    StretchBlt(dc, 0, 0, 424, 29, border.Canvas()->Handle(), 0, 0, 424, 29, SRCCOPY);
  });
  Report("BitmapToRegion 424x29, rounded magenta corners", Measure(2000, [&] {
           TOwnedRegion region = BitmapToRegion(border, 0, 0, 1, 1, 1, kSkinTransparentColor);
         }),
         baseline);
  return 0;
}
