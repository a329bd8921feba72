#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinDraw.h"

void DrawTransparent(HDC dc, const TRect& dest, TBitmap& bitmap, TColor keyColor) {
  if (dest.right < dest.left || dest.bottom < dest.top || bitmap.Empty()) return;
  const int w = RectWidth(dest), h = RectHeight(dest);
  if (w == 0 || h == 0) return;
  HDC source = bitmap.Canvas()->Handle();
  // Monochrome mask: a colour-to-mono copy turns pixels of the source DC's background colour
  // into 1 (white) and all others into 0.
  TOwnedBitmap mask(CreateBitmap(w, h, 1, 1, nullptr));
  TMemoryDC maskDC(dc);
  if (!mask || !maskDC) return;
  TSelectObject selectMask(maskDC, mask);
  const COLORREF oldBack = SetBkColor(source, ColorToRGB(keyColor));
  BitBlt(maskDC, 0, 0, w, h, source, 0, 0, SRCCOPY);
  SetBkColor(source, oldBack);
  // Where the mask is 1 the destination stays (0x00AA0029); elsewhere the source is copied.
  MaskBlt(dc, dest.left, dest.top, w, h, source, 0, 0, mask, 0, 0, MAKEROP4(0x00AA0029, SRCCOPY));
}
