#include "skin/data/SkinFrame.h"

#include <algorithm>

#include "framework/ui/graphics/Bitmap.h"

TSkinFrame SelectFrame(const TBitmap& image, bool vertical, int frameCount, int frameIndex) {
  // No more frames than the side they divide has pixels: every frame is at least one pixel.
  const int side = std::max(vertical ? image.Height() : image.Width(), 1);
  const int count = std::clamp(frameCount, 1, side);
  const int index = std::clamp(frameIndex, 1, count);
  TSkinFrame f;
  if (vertical) {
    f.fw = image.Width();
    f.fh = image.Height() / count;
    f.y0 = (index - 1) * f.fh;
  } else {
    f.fw = image.Width() / count;
    f.fh = image.Height();
    f.x0 = (index - 1) * f.fw;
  }
  return f;
}

std::array<TSlicePart, 9> NineSliceParts(int w, int h, const TSkinFrame& frame, int l, int t, int r, int b) {
  // A margin wider than the frame would read the neighbouring frame (and an absurd one would
  // overflow what follows): each is kept within the frame first.
  l = std::clamp(l, 0, frame.fw);
  r = std::clamp(r, 0, frame.fw);
  t = std::clamp(t, 0, frame.fh);
  b = std::clamp(b, 0, frame.fh);
  if (w < l + r) l = r = 0;
  if (h < t + b) t = b = 0;
  const int fw = frame.fw, fh = frame.fh;
  auto part = [](TRect dest, TRect source, bool condition, bool middle = false) {
    // A frame narrower than its margins would give a negative source extent, which GDI mirrors:
    // such a part is left out instead.
    const bool area = RectWidth(dest) > 0 && RectHeight(dest) > 0 && RectWidth(source) > 0 && RectHeight(source) > 0;
    return TSlicePart{dest, source, condition && area, middle};
  };
  return {
      part(Rect(0, 0, l, t), Rect(0, 0, l, t), l * t > 0),                                // top-left
      part(Rect(0, h - b, l, h), Rect(0, fh - b, l, fh), l * b > 0),                      // bottom-left
      part(Rect(w - r, 0, w, t), Rect(fw - r, 0, fw, t), r * t > 0),                      // top-right
      part(Rect(0, t, l, h - b), Rect(0, t, l, fh - b), l > 0),                           // left edge
      part(Rect(l, 0, w - r, t), Rect(l, 0, fw - r, t), t > 0),                           // top edge
      part(Rect(l, t, w - r, h - b), Rect(l, t, fw - r, fh - b), true, true),             // middle
      part(Rect(w - r, h - b, w, h), Rect(fw - r, fh - b, fw, fh), r * b > 0),            // bottom-right
      part(Rect(w - r, t, w, h - b), Rect(fw - r, t, fw, fh - b), r > 0),                 // right edge
      part(Rect(l, h - b, w - r, h), Rect(l, fh - b, fw - r, fh), b > 0),                 // bottom edge
  };
}

void StretchPart(HDC dst, int dx, int dy, HDC src, const TSkinFrame& frame, const TSlicePart& part) {
  StretchBlt(dst, dx + part.dest.left, dy + part.dest.top, RectWidth(part.dest), RectHeight(part.dest), src,
             frame.x0 + part.source.left, frame.y0 + part.source.top, RectWidth(part.source),
             RectHeight(part.source), SRCCOPY);
}
