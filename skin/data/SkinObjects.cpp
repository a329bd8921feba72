/*
 * Clamps the numbers a skin description gives and registers class info for each skin object type.
 * BoundToImage applies SkinBound and BoundFrameCount to one object, measuring against its own
 * bitmap.
 */
#include "skin/data/SkinObjects.h"

#include <algorithm>

int32_t SkinBound(int64_t value, int64_t low, int64_t high) { return static_cast<int32_t>(std::clamp(value, low, high)); }

int32_t BoundFrameCount(int64_t count, const TBitmap& image) {
  // An image bounds the count by its longer side: a count of 0 on a 32×96 image becomes 1, and 500
  // becomes 96.
  const int64_t most = image.Empty() ? kSkinMaxExtent : std::max(image.Width(), image.Height());
  return SkinBound(count, 1, most);
}

void TDataSkinObject::BoundToImage() {
  // Without an image the margins are still clamped to 0 to kSkinMaxExtent, so negative values
  // never pass.
  const int64_t width = Bitmap.Empty() ? kSkinMaxExtent : Bitmap.Width();
  const int64_t height = Bitmap.Empty() ? kSkinMaxExtent : Bitmap.Height();
  LeftWidth = SkinBound(LeftWidth, 0, width);
  RightWidth = SkinBound(RightWidth, 0, width);
  TopHeight = SkinBound(TopHeight, 0, height);
  BottomHeight = SkinBound(BottomHeight, 0, height);
  FrameCount = BoundFrameCount(FrameCount, Bitmap);
}

const TClassInfo& TDataSkinObject::StaticClass() {
  // A function-local static, so the info is built once, on the first call, and every later call
  // returns the same object.
  static const TClassInfo info = rtti::Describe<TDataSkinObject, TObject>(L"TDataSkinObject");
  return info;
}

const TClassInfo& TDataSkinBorder::StaticClass() {
  static const TClassInfo info = rtti::Describe<TDataSkinBorder, TDataSkinObject>(L"TDataSkinBorder");
  return info;
}

const TClassInfo& TDataSkinTitle::StaticClass() {
  static const TClassInfo info = rtti::Describe<TDataSkinTitle, TDataSkinObject>(L"TDataSkinTitle");
  return info;
}

const TClassInfo& TDataSkinButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TDataSkinButton, TDataSkinObject>(L"TDataSkinButton");
  return info;
}

const TClassInfo& TDataSkinSysButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TDataSkinSysButton, TDataSkinObject>(L"TDataSkinSysButton");
  return info;
}
