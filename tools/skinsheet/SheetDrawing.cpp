/*
 * Adapts the skin drawing primitives to a canvas for the sheet. Every frame count passes through
 * FramesOf before it reaches DrawNineSlice or DrawFrame, and empty bitmaps return before any
 * drawing. The text and fill helpers set the brush style on each call because they change it.
 */
#include "tools/skinsheet/SheetDrawing.h"

#include <algorithm>

#include "skin/data/SkinDraw.h"

int FramesOf(const TBitmap& image, int frameCount, bool vertical) {
  const int side = vertical ? image.Height() : image.Width();
  // A count of 0 or below becomes 1; one larger than the divided side becomes that side. On a
  // 64-wide image, 0 gives 1 and 100 gives 64. A zero-width image still allows 1.
  return std::clamp(frameCount, 1, std::max(side, 1));
}

int FramesOf(const TDataSkinObject& object, bool vertical) { return FramesOf(object.Bitmap, object.FrameCount, vertical); }

void DrawObjectFrame(TCanvas& canvas, const TRect& rect, TDataSkinObject& object, int frameIndex, bool vertical) {
  if (object.Bitmap.Empty()) return;
  DrawNineSlice(canvas.Handle(), rect, object.Bitmap, vertical, object.Tile != 0, object.Trans != 0,
                FramesOf(object, vertical), frameIndex, object.LeftWidth, object.TopHeight, object.RightWidth,
                object.BottomHeight);
}

void DrawImageFrame(TCanvas& canvas, const TRect& rect, TBitmap& image, int frameCount, int frameIndex) {
  if (image.Empty()) return;
  // No vertical flag is passed to FramesOf, so the count is clamped against the image's width.
  DrawFrame(canvas.Handle(), rect, image, true, FramesOf(image, frameCount), frameIndex);
}

void FillColour(TCanvas& canvas, const TRect& rect, TColor colour) {
  canvas.Brush()->SetStyle(TBrushStyle::bsSolid);
  canvas.Brush()->SetColor(colour);
  canvas.FillRect(rect);
}

void FrameColour(TCanvas& canvas, const TRect& rect, TColor colour) {
  canvas.Brush()->SetStyle(TBrushStyle::bsSolid);
  canvas.Brush()->SetColor(colour);
  canvas.FrameRect(rect);
}

int DrawLabel(TCanvas& canvas, int x, int y, const String& text, TColor colour) {
  // The clear brush leaves the area behind the glyphs untouched. The canvas keeps that style
  // afterwards, which is why FillColour and FrameColour set bsSolid again.
  canvas.Brush()->SetStyle(TBrushStyle::bsClear);
  canvas.Font()->SetColor(colour);
  canvas.TextOut(x, y, text);
  return canvas.TextWidth(text);
}

void DrawCentred(TCanvas& canvas, const TRect& rect, const String& text, TColor colour) {
  // Centred by integer halves of the leftover width and height; a rectangle smaller than the text
  // gives a negative offset, so the text starts before the rectangle.
  const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
  DrawLabel(canvas, rect.left + (RectWidth(rect) - w) / 2, rect.top + (RectHeight(rect) - h) / 2, text, colour);
}
