// Window regions from bitmaps: key pixels (within tolerance) left out, the rest as row runs,
// batched into several region creations for large bitmaps.
#include <gtest/gtest.h>

#include <vector>

#include "skin/data/SkinDraw.h"
#include "tests/win/skin_drawing/SkinImages.h"

namespace {

std::vector<RECT> Rects(HRGN region) {
  const DWORD size = GetRegionData(region, 0, nullptr);
  std::vector<uint8_t> data(size);
  GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data()));
  const auto* header = reinterpret_cast<const RGNDATAHEADER*>(data.data());
  const auto* rects = reinterpret_cast<const RECT*>(data.data() + header->dwSize);
  return std::vector<RECT>(rects, rects + header->nCount);
}

TEST(BitmapToRegion, AllKeyGivesAnEmptyRegion) {
  auto bitmap = MakeImage(7, 3, [](int, int) { return clFuchsia; });
  TOwnedRegion region = BitmapToRegion(*bitmap, 0, 0, 1, 1, 1, kSkinTransparentColor);
  ASSERT_TRUE(region);
  RECT box;
  EXPECT_EQ(GetRgnBox(region, &box), NULLREGION);
  EXPECT_EQ(bitmap->PixelFormat(), TPixelFormat::pf32bit);  // the caller's bitmap is converted
}

TEST(BitmapToRegion, KeyTwoOthersKeyGivesOneRectangleOfWidthTwo) {
  // One row: key, two others, key; offset by (10, 20).
  auto bitmap = MakeImage(4, 1, [](int x, int) { return x == 0 || x == 3 ? clFuchsia : clBlue; });
  TOwnedRegion region = BitmapToRegion(*bitmap, 10, 20, 1, 1, 1, kSkinTransparentColor);
  const std::vector<RECT> rects = Rects(region);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].left, 11);
  EXPECT_EQ(rects[0].top, 20);
  EXPECT_EQ(rects[0].right, 13);
  EXPECT_EQ(rects[0].bottom, 21);
}

TEST(BitmapToRegion, TolerancesReachUpwardFromTheKey) {
  struct Case {
    TColor colour;
    bool key;
  };
  const Case cases[] = {
      {RGBColor(255, 0, 255), true},  {RGBColor(255, 1, 255), true},   // green within 0 .. 0 + 1
      {RGBColor(255, 2, 255), false}, {RGBColor(254, 0, 255), false},  // red below the key
      {RGBColor(255, 0, 254), false}, {RGBColor(0, 0, 0), false},
  };
  for (const Case& c : cases) {
    auto bitmap = MakeImage(3, 2, [&](int x, int) { return x == 1 ? c.colour : clBlue; });
    TOwnedRegion region = BitmapToRegion(*bitmap, 0, 0, 1, 1, 1, kSkinTransparentColor);
    EXPECT_EQ(PtInRegion(region, 1, 0) == 0, c.key) << std::hex << c.colour;
    EXPECT_TRUE(PtInRegion(region, 0, 1));
  }
  // Larger tolerances: a key of (100, 100, 100) with 10 each takes in up to 110.
  auto grey = MakeImage(3, 1, [](int x, int) { return x == 0 ? RGBColor(110, 105, 100) : x == 1 ? RGBColor(111, 100, 100) : RGBColor(99, 100, 100); });
  TOwnedRegion region = BitmapToRegion(*grey, 0, 0, 10, 10, 10, RGBColor(100, 100, 100));
  EXPECT_FALSE(PtInRegion(region, 0, 0));
  EXPECT_TRUE(PtInRegion(region, 1, 0));
  EXPECT_TRUE(PtInRegion(region, 2, 0));
}

// About 9 400 runs: more than four batches of 2000 rectangles, several growths of the list.
TEST(BitmapToRegion, LargeBitmapNeedingSeveralFlushesMatchesPointByPoint) {
  const int w = 424, h = 100;
  auto keyAt = [](int x, int y) {
    const unsigned v = static_cast<unsigned>(x * 2654435761u ^ y * 40503u) >> 7;
    return v % 3 == 0 || (y == 60 && x > 20);  // mostly scattered runs; one row almost all key
  };
  auto bitmap = MakeImage(w, h, [&](int x, int y) { return keyAt(x, y) ? clFuchsia : Distinct(x ^ y); });
  TOwnedRegion region = BitmapToRegion(*bitmap, -5, 7, 1, 1, 1, kSkinTransparentColor);
  int runs = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!keyAt(x, y) && (x == 0 || keyAt(x - 1, y))) ++runs;
      ASSERT_EQ(PtInRegion(region, x - 5, y + 7) != 0, !keyAt(x, y)) << x << "," << y;
    }
  EXPECT_GT(runs, 4 * kRegionBatch);
  EXPECT_FALSE(PtInRegion(region, w - 5, 7));  // nothing past the bitmap
  EXPECT_FALSE(PtInRegion(region, -6, 7));
}

TEST(BitmapToRegion, OneRowAndOnePixelBitmaps) {
  auto row = MakeImage(5, 1, [](int x, int) { return x == 2 ? clFuchsia : clBlue; });
  TOwnedRegion region = BitmapToRegion(*row, 0, 0, 1, 1, 1, kSkinTransparentColor);
  EXPECT_EQ(Rects(region).size(), 2u);
  auto pixel = MakeImage(1, 1, [](int, int) { return clBlue; });
  TOwnedRegion one = BitmapToRegion(*pixel, 3, 4, 1, 1, 1, kSkinTransparentColor);
  EXPECT_TRUE(PtInRegion(one, 3, 4));
  TBitmap empty;
  TOwnedRegion none = BitmapToRegion(empty, 0, 0, 1, 1, 1, kSkinTransparentColor);
  RECT box;
  EXPECT_EQ(GetRgnBox(none, &box), NULLREGION);
}

}  // namespace
