/*
 * Draws one frame of an image made of equal-width frames side by side, stretched to the
 * destination, either copied opaque or with the skin's transparent colour keyed out.
 */
#include <algorithm>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinDraw.h"

void DrawFrame(HDC dc, const TRect& dest, TBitmap& image, bool transparent, int frameCount, int frameIndex) {
  if (dest.right < dest.left || dest.bottom < dest.top || image.Empty()) return;
  TBitmap scratch(RectWidth(dest), RectHeight(dest));
  if (scratch.Empty()) return;
  // Frame numbers are 1-based. With an image 100 wide and frameCount 4, fw is 25, and frameIndex 3
  // reads columns 50 to 74; an index past count draws the last frame.
  const int count = std::clamp(frameCount, 1, image.Width());  // every frame at least one column
  const int index = std::clamp(frameIndex, 1, count);
  const int fw = image.Width() / count;
  // The scratch bitmap keeps the DC's default stretch mode here.
  StretchBlt(scratch.Canvas()->Handle(), 0, 0, scratch.Width(), scratch.Height(), image.Canvas()->Handle(),
             fw * (index - 1), 0, fw, image.Height(), SRCCOPY);
  if (transparent)
    DrawTransparent(dc, dest, scratch, kSkinTransparentColor);
  else
    BitBlt(dc, dest.left, dest.top, scratch.Width(), scratch.Height(), scratch.Canvas()->Handle(), 0, 0, SRCCOPY);
}
