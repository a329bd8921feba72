// Magenta-transparent drawing: every destination pixel under a key-coloured source pixel is kept.
#include <gtest/gtest.h>

#include "skin/data/SkinDraw.h"
#include "tests/win/skin_drawing/SkinImages.h"

namespace {

TColor Underneath(int x, int y) { return Distinct(100 + 16 * y + x); }

// Source pixel (x, y): magenta on a scattered pattern, near-magenta (not the key) at one spot.
TColor Source(int x, int y) {
  if ((x * 7 + y * 3) % 4 == 0) return clFuchsia;
  if (x == 1 && y == 2) return RGBColor(254, 0, 255);
  return Distinct(x + 8 * y);
}

TEST(DrawTransparent, KeyPixelsLeaveTheDestinationUntouched) {
  auto bitmap = MakeImage(8, 6, Source);
  auto target = MakeImage(16, 12, Underneath);
  const TRect dest = Rect(3, 2, 9, 7);  // 6 × 5: the bitmap's top-left part
  DrawTransparent(target->Canvas()->Handle(), dest, *bitmap, kSkinTransparentColor);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool inside = x >= dest.left && x < dest.right && y >= dest.top && y < dest.bottom;
      TColor expected = Underneath(x, y);
      if (inside && Source(x - dest.left, y - dest.top) != clFuchsia) expected = Source(x - dest.left, y - dest.top);
      ASSERT_EQ(target->PixelColor(x, y), expected) << x << "," << y;
    }
}

TEST(DrawTransparent, OtherKeyColoursWork) {
  auto bitmap = MakeImage(2, 1, [](int x, int) { return x ? clLime : clBlue; });
  auto target = MakeImage(2, 1, Underneath);
  DrawTransparent(target->Canvas()->Handle(), Rect(0, 0, 2, 1), *bitmap, clLime);
  EXPECT_EQ(target->PixelColor(0, 0), clBlue);
  EXPECT_EQ(target->PixelColor(1, 0), Underneath(1, 0));
}

TEST(DrawTransparent, NineSliceAndFrameDrawThroughTheMask) {
  // Three frames of 4 × 4; frame 2 has a magenta middle and a magenta top-left pixel.
  auto image = MakeImage(12, 4, [](int x, int y) {
    const int c = x % 4;
    if (x / 4 == 1 && ((c == 1 || c == 2) && (y == 1 || y == 2))) return clFuchsia;
    if (x / 4 == 1 && c == 0 && y == 0) return clFuchsia;
    return Distinct(x / 4);
  });
  auto target = MakeImage(16, 12, Underneath);
  DrawNineSlice(target->Canvas()->Handle(), Rect(2, 2, 10, 10), *image, false, false, true, 3, 2, 1, 1, 1, 1);
  EXPECT_EQ(target->PixelColor(2, 2), Underneath(2, 2));  // the magenta corner
  EXPECT_EQ(target->PixelColor(3, 2), Distinct(1));       // the top edge
  EXPECT_EQ(target->PixelColor(5, 5), Underneath(5, 5));  // the stretched magenta middle
  EXPECT_EQ(target->PixelColor(9, 9), Distinct(1));
  EXPECT_EQ(target->PixelColor(10, 10), Underneath(10, 10));

  auto framed = MakeImage(16, 12, Underneath);
  DrawFrame(framed->Canvas()->Handle(), Rect(0, 0, 8, 8), *image, true, 3, 2);
  EXPECT_EQ(framed->PixelColor(0, 0), Underneath(0, 0));
  EXPECT_EQ(framed->PixelColor(4, 4), Underneath(4, 4));
  EXPECT_EQ(framed->PixelColor(7, 7), Distinct(1));
  DrawFrame(framed->Canvas()->Handle(), Rect(0, 0, 8, 8), *image, false, 3, 2);  // opaque: magenta copied
  EXPECT_EQ(framed->PixelColor(4, 4), clFuchsia);
}

}  // namespace
