/*
 * Gives a bitmap's canvas a memory DC with the bitmap's DIB selected, and restores the DC's
 * original bitmap before deleting it.
 */
#include "framework/ui/graphics/BitmapCanvas.h"

#include "framework/ui/graphics/Bitmap.h"

void TBitmapCanvas::CreateHandle() {
  TMemoryDC dc;
  if (!dc) return;
  oldBitmap_ = bitmap_.dib_ ? SelectObject(dc, bitmap_.dib_) : nullptr;
  dc_ = std::move(dc);
  SetHandle(dc_);
}

void TBitmapCanvas::FreeContext() {
  if (!dc_) return;
  // Unhooks the base canvas first, so its font, pen and brush go back while the DC still exists.
  SetHandle(nullptr);
  if (oldBitmap_) SelectObject(dc_, oldBitmap_);
  oldBitmap_ = nullptr;
  dc_.Reset();
}

void TBitmapCanvas::Changed() {
  TCanvas::Changed();
  bitmap_.CanvasChanged();
}
