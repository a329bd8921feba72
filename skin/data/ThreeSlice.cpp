#include <algorithm>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinDraw.h"
#include "skin/data/SkinFrame.h"

void DrawThreeSlice(TCanvas& canvas, const TRect& dest, TBitmap& image, bool vertical, bool transparent,
                    int frameCount, int frameIndex, int leftWidth, int /*topHeight*/, int rightWidth,
                    int /*bottomHeight*/) {
  if (dest.right < dest.left || dest.bottom < dest.top || image.Empty()) return;
  const int w = RectWidth(dest), h = RectHeight(dest);
  TBitmap scratch(w, h);
  if (scratch.Empty()) return;
  const TSkinFrame f = SelectFrame(image, vertical, frameCount, frameIndex);
  // Both parts within the frame and apart, so that neither reads the neighbouring frame and the
  // middle is never negative.
  const int l = std::clamp(leftWidth, 0, f.fw);
  const int r = std::clamp(rightWidth, 0, f.fw - l);
  scratch.Canvas()->SetStretchMode(COLORONCOLOR);
  HDC to = scratch.Canvas()->Handle(), from = image.Canvas()->Handle();

  StretchBlt(to, 0, 0, l, h, from, f.x0, f.y0, l, f.fh, SRCCOPY);
  const int m = f.fw - l - r;
  if (m > 0) {
    // Repeated from the left part on; the last copy may run under the right part.
    for (int x = l; x < w - r; x += m) StretchBlt(to, x, 0, m, h, from, f.x0 + l, f.y0, m, f.fh, SRCCOPY);
  } else if (w - r > l) {
    // No middle in the frame: the whole frame, stretched, fills the gap between the parts.
    StretchBlt(to, l, 0, w - r - l, h, from, f.x0, f.y0, f.fw, f.fh, SRCCOPY);
  }
  StretchBlt(to, w - r, 0, r, h, from, f.x0 + f.fw - r, f.y0, r, f.fh, SRCCOPY);

  if (transparent) {
    scratch.SetTransparentColor(kSkinTransparentColor);
    scratch.SetTransparent(true);
    canvas.Draw(dest.left, dest.top, scratch);
  } else {
    BitBlt(canvas.Handle(), dest.left, dest.top, w, h, to, 0, 0, SRCCOPY);
  }
}
