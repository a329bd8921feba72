/*
 * Composes one frame of a skin image into a rectangle by nine-slice scaling. Fixed-size corners
 * stay as they are, edges stretch along one axis and the middle stretches or tiles. BuildNineSlice
 * draws every part NineSliceParts marks for drawing into a new bitmap the size of the destination.
 * DrawNineSlice copies that bitmap to a DC, opaque or keyed on the skin's transparent colour.
 * DrawNineSliceEdges draws only the parts other than the middle straight into the DC, leaving the
 * middle as it was.
 */
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinDraw.h"
#include "skin/data/SkinFrame.h"

std::unique_ptr<TBitmap> BuildNineSlice(const TRect& dest, TBitmap& image, int leftWidth, int topHeight,
                                        int rightWidth, int bottomHeight, bool vertical, bool tile, int frameCount,
                                        int frameIndex) {
  const int w = RectWidth(dest), h = RectHeight(dest);
  // A zero width or height still yields a bitmap; only an inverted rectangle yields null.
  if (w < 0 || h < 0) return nullptr;
  auto result = std::make_unique<TBitmap>(w, h);
  // An empty image gives a blank bitmap of the right size rather than null.
  if (result->Empty() || image.Empty()) return result;
  const TSkinFrame frame = SelectFrame(image, vertical, frameCount, frameIndex);
  TCanvas& canvas = *result->Canvas();
  // COLORONCOLOR drops shrunk rows and columns instead of combining them, so no pixel is mixed
  // with its neighbours.
  canvas.SetStretchMode(COLORONCOLOR);
  HDC to = canvas.Handle(), from = image.Canvas()->Handle();
  for (const TSlicePart& part : NineSliceParts(w, h, frame, leftWidth, topHeight, rightWidth, bottomHeight)) {
    if (!part.draw) continue;
    if (part.middle && tile) {
      // Part sources are relative to the frame; TileBitmap takes image coordinates, so the frame
      // origin is added here, while StretchPart receives the frame itself.
      const TRect source = Rect(frame.x0 + part.source.left, frame.y0 + part.source.top, frame.x0 + part.source.right,
                                frame.y0 + part.source.bottom);
      TileBitmap(canvas, part.dest, image, source);
    } else {
      // The origin is 0,0 because the result bitmap is the destination's size.
      StretchPart(to, 0, 0, from, frame, part);
    }
  }
  return result;
}

void DrawNineSlice(HDC dc, const TRect& dest, TBitmap& image, bool vertical, bool tile, bool transparent,
                   int frameCount, int frameIndex, int leftWidth, int topHeight, int rightWidth, int bottomHeight) {
  if (dest.right < dest.left || dest.bottom < dest.top || image.Empty()) return;
  std::unique_ptr<TBitmap> composed =
      BuildNineSlice(dest, image, leftWidth, topHeight, rightWidth, bottomHeight, vertical, tile, frameCount, frameIndex);
  if (!composed || composed->Empty()) return;
  if (transparent)
    DrawTransparent(dc, dest, *composed, kSkinTransparentColor);
  else
    BitBlt(dc, dest.left, dest.top, composed->Width(), composed->Height(), composed->Canvas()->Handle(), 0, 0, SRCCOPY);
}

void DrawNineSliceEdges(HDC dc, const TRect& dest, TBitmap& image, bool vertical, int frameCount, int frameIndex,
                        int leftWidth, int topHeight, int rightWidth, int bottomHeight) {
  if (dest.right < dest.left || dest.bottom < dest.top || image.Empty()) return;
  const TSkinFrame frame = SelectFrame(image, vertical, frameCount, frameIndex);
  TStretchModeScope mode(dc, COLORONCOLOR);
  HDC from = image.Canvas()->Handle();
  for (const TSlicePart& part : NineSliceParts(RectWidth(dest), RectHeight(dest), frame, leftWidth, topHeight,
                                               rightWidth, bottomHeight))
    if (part.draw && !part.middle) StretchPart(dc, dest.left, dest.top, from, frame, part);
}
