#pragma once
// The canvas of a TBitmap: a memory DC with the bitmap selected, made on first use and let go
// whenever the bitmap's HBITMAP is replaced or handed out.
#include "framework/ui/graphics/Canvas.h"

class TBitmap;

class TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}
  ~TBitmapCanvas() override { FreeContext(); }
  // Puts the DC's objects back and deletes it; the next drawing call makes a new one.
  void FreeContext();

 protected:
  void CreateHandle() override;
  void Changed() override;

 private:
  TBitmap& bitmap_;
  TMemoryDC dc_;
  HGDIOBJ oldBitmap_ = nullptr;
};
