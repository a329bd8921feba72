// Three-slice strips: left part, repeated middle, right part, full height stretched.
#include <gtest/gtest.h>

#include "skin/data/SkinDraw.h"
#include "tests/win/skin_drawing/SkinImages.h"

namespace {

const TColor kLeft = Distinct(1), kRight = Distinct(2), kBackground = RGBColor(1, 2, 3);
TColor Middle(int i) { return Distinct(10 + i); }

// One frame: `left` columns of kLeft, `middle` columns Middle(0..), `right` columns of kRight.
std::unique_ptr<TBitmap> Strip(int frames, int left, int middle, int right, int height = 5) {
  const int fw = left + middle + right;
  return MakeImage(fw * frames, height, [=](int x, int) {
    const int c = x % fw, frame = x / fw;
    if (c < left) return kLeft;
    if (c >= fw - right) return kRight;
    return Middle(c - left + 20 * frame);
  });
}

TEST(ThreeSlice, MiddleRepeatsUnclippedAndTheRightPartCoversItsOverhang) {
  auto image = Strip(2, 3, 4, 2);
  auto target = MakeTarget(24, 12, kBackground);
  // 20 × 8 from frame 2: middle copies at 3, 7, 11, 15; the last reaches 19, under the right part.
  DrawThreeSlice(*target->Canvas(), Rect(1, 2, 21, 10), *image, false, false, 2, 2, 3, 7, 2, 7);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 24; ++x) {
      const int dx = x - 1;
      TColor expected = kBackground;
      if (dx >= 0 && dx < 20 && y >= 2 && y < 10)
        expected = dx < 3 ? kLeft : dx >= 18 ? kRight : Middle((dx - 3) % 4 + 20);
      ASSERT_EQ(target->PixelColor(x, y), expected) << x << "," << y;
    }
}

TEST(ThreeSlice, StackedFramesPickRows) {
  // Two frames stacked: the top one all kLeft, the bottom one the strip.
  auto image = MakeImage(9, 10, [](int x, int y) { return y < 5 ? kLeft : x < 3 ? kLeft : x >= 7 ? kRight : Middle(x - 3); });
  auto target = MakeTarget(9, 5, kBackground);
  DrawThreeSlice(*target->Canvas(), Rect(0, 0, 9, 5), *image, true, false, 2, 2, 3, 0, 2, 0);
  EXPECT_EQ(target->PixelColor(4, 2), Middle(1));
  EXPECT_EQ(target->PixelColor(8, 4), kRight);
}

TEST(ThreeSlice, FrameWithoutAMiddleEndsAndFillsTheGapWithTheWholeFrame) {
  struct Case {
    const char* name;
    int fw;  // left 3 and right 2 columns overlap when narrower than 5
  };
  for (const Case& c : {Case{"exactly the margins", 5}, Case{"narrower than the margins", 4}}) {
    auto image = MakeImage(c.fw, 3, [&](int x, int) { return x == 0 ? kLeft : x == c.fw - 1 ? kRight : Middle(x); });
    auto target = MakeTarget(12, 3, kBackground);
    DrawThreeSlice(*target->Canvas(), Rect(0, 0, 12, 3), *image, false, false, 1, 1, 3, 0, 2, 0);
    EXPECT_EQ(target->PixelColor(0, 1), kLeft) << c.name;
    EXPECT_EQ(target->PixelColor(3, 1), kLeft) << c.name;  // the gap starts with the frame's first column
    EXPECT_EQ(target->PixelColor(9, 1), kRight) << c.name;  // and ends with its last
    EXPECT_EQ(target->PixelColor(11, 1), kRight) << c.name;
  }
}

TEST(ThreeSlice, TransparentLeavesMagentaOut) {
  auto image = MakeImage(7, 3, [](int x, int y) { return x == 3 || (x == 0 && y == 0) ? clFuchsia : Distinct(x); });
  auto target = MakeImage(9, 3, [](int x, int y) { return Distinct(40 + 9 * y + x); });
  DrawThreeSlice(*target->Canvas(), Rect(1, 0, 8, 3), *image, false, true, 1, 1, 2, 0, 2, 0);
  EXPECT_EQ(target->PixelColor(1, 0), Distinct(40 + 1));  // magenta corner: destination kept
  EXPECT_EQ(target->PixelColor(1, 1), Distinct(0));
  EXPECT_EQ(target->PixelColor(4, 1), Distinct(40 + 9 + 4));  // magenta middle column
  EXPECT_EQ(target->PixelColor(3, 2), Distinct(2));
  EXPECT_EQ(target->PixelColor(7, 2), Distinct(6));
  EXPECT_EQ(target->PixelColor(8, 2), Distinct(40 + 18 + 8));  // outside
}

}  // namespace
