/*
 * Keeps one lazily created work bitmap shared by the whole program, with COLORONCOLOR stretching;
 * FreeWorkBitmap destroys it and the next WorkBitmap call recreates it.
 */
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinDraw.h"

namespace {
std::unique_ptr<TBitmap>& Shared() {
  static std::unique_ptr<TBitmap> bitmap;
  return bitmap;
}
}  // namespace

TBitmap& WorkBitmap() {
  std::unique_ptr<TBitmap>& shared = Shared();
  if (!shared) {
    shared = std::make_unique<TBitmap>();
    shared->Canvas()->SetStretchMode(COLORONCOLOR);
  }
  return *shared;
}

void FreeWorkBitmap() { Shared().reset(); }
