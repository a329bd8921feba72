#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinDraw.h"

void TileBitmap(TCanvas& canvas, const TRect& dest, TBitmap& image, const TRect& source) {
  const int w = RectWidth(source), h = RectHeight(source);
  if (w < 0 || h < 0 || static_cast<int64_t>(w) * h == 0 || image.Empty()) return;
  TBitmap tile(w, h);
  HDC tileDC = tile.Canvas()->Handle();
  BitBlt(tileDC, 0, 0, w, h, image.Canvas()->Handle(), source.left, source.top, SRCCOPY);
  HDC to = canvas.Handle();
  // In 64 bits: the last step past a destination near the end of the coordinate range must not wrap.
  for (int64_t x = dest.left; x < dest.right; x += w)
    for (int64_t y = dest.top; y < dest.bottom; y += h)
      BitBlt(to, static_cast<int>(x), static_cast<int>(y), w, h, tileDC, 0, 0, SRCCOPY);
}
