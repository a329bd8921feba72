// The primitives given the numbers a damaged skin can hold: margins wider than the frame or at the
// ends of the integer range never read a neighbouring frame nor overflow, frame counts beyond the
// image still give one-pixel frames, and tiling at the end of the coordinate range ends.
#include <gtest/gtest.h>

#include <climits>

#include "skin/data/SkinDraw.h"
#include "tests/win/skin_drawing/SkinImages.h"

namespace {

const TColor kNeighbour = RGBColor(250, 10, 10), kBackground = RGBColor(1, 2, 3);
constexpr int kFrameSide = 6, kFrameDepth = 5;

// Three frames along the frame axis; the middle one has a distinct colour per pixel, the two
// around it are solid kNeighbour.
std::unique_ptr<TBitmap> ThreeFrames(bool vertical) {
  const int w = vertical ? kFrameSide : 3 * kFrameSide, h = vertical ? 3 * kFrameDepth : kFrameDepth;
  return MakeImage(w, h, [=](int x, int y) {
    const int frame = vertical ? y / kFrameDepth : x / kFrameSide;
    return frame == 1 ? Distinct(x + 20 * y) : kNeighbour;
  });
}

// Where a neighbouring frame's colour shows in the w × h area at (0, 0); empty when nowhere.
std::string NeighbourAt(TBitmap& out, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (out.PixelColor(x, y) == kNeighbour) return std::to_string(x) + "," + std::to_string(y);
  return "";
}

struct MarginCase {
  const char* Name;
  int First, Second;  // left and right, and top and bottom
};

const MarginCase kMarginCases[] = {
    {"each wider than the frame", 8, 8},      {"left past the frame", 9, 0},
    {"right past the frame", 0, 9},           {"together wider", 4, 4},
    {"exactly the frame", kFrameSide, 0},     {"INT_MIN left", INT_MIN, 0},
    {"INT_MIN right", 0, INT_MIN},            {"both INT_MAX", INT_MAX, INT_MAX},
    {"INT_MIN and INT_MAX", INT_MIN, INT_MAX}, {"negative", -3, -1},
};

TEST(AbsurdValues, MarginsNeverReadTheNeighbouringFrame) {
  constexpr int w = 20, h = 12;
  for (bool vertical : {false, true}) {
    auto image = ThreeFrames(vertical);
    for (const MarginCase& c : kMarginCases) {
      SCOPED_TRACE(testing::Message() << c.Name << (vertical ? ", frames stacked" : ", side by side"));
      auto nine = BuildNineSlice(Rect(0, 0, w, h), *image, c.First, c.First, c.Second, c.Second, vertical, false, 3, 2);
      ASSERT_TRUE(nine);
      EXPECT_EQ(NeighbourAt(*nine, w, h), "") << "nine-slice";
      auto tiled = BuildNineSlice(Rect(0, 0, w, h), *image, c.First, c.First, c.Second, c.Second, vertical, true, 3, 2);
      EXPECT_EQ(NeighbourAt(*tiled, w, h), "") << "tiled nine-slice";

      auto edges = MakeTarget(w, h, kBackground);
      DrawNineSliceEdges(edges->Canvas()->Handle(), Rect(0, 0, w, h), *image, vertical, 3, 2, c.First, c.First,
                         c.Second, c.Second);
      EXPECT_EQ(NeighbourAt(*edges, w, h), "") << "nine-slice edges";

      auto three = MakeTarget(w, h, kBackground);
      DrawThreeSlice(*three->Canvas(), Rect(0, 0, w, h), *image, vertical, false, 3, 2, c.First, 0, c.Second, 0);
      EXPECT_EQ(NeighbourAt(*three, w, h), "") << "three-slice";
    }
  }
}

TEST(AbsurdValues, MarginsWiderThanTheFrameKeepTheFramesOwnEnds) {
  // Frame 2 of three, 6 wide: left margin 8 takes the whole frame, leaving the right part none.
  auto image = ThreeFrames(false);
  auto three = MakeTarget(20, kFrameDepth, kBackground);
  DrawThreeSlice(*three->Canvas(), Rect(0, 0, 20, kFrameDepth), *image, false, false, 3, 2, 8, 0, 8, 0);
  EXPECT_EQ(three->PixelColor(0, 0), Distinct(kFrameSide));          // the frame's first column
  EXPECT_EQ(three->PixelColor(5, 0), Distinct(2 * kFrameSide - 1));  // ... and its last
}

TEST(AbsurdValues, FrameCountsBeyondTheImageGiveOnePixelFrames) {
  // 10 × 4, one colour per column; or 4 × 10, one per row.
  auto columns = MakeImage(10, 4, [](int x, int) { return Distinct(x); });
  auto rows = MakeImage(4, 10, [](int, int y) { return Distinct(y); });
  for (int count : {11, 1000000000, INT_MAX}) {
    SCOPED_TRACE(count);
    auto target = MakeTarget(8, 8, kBackground);
    DrawFrame(target->Canvas()->Handle(), Rect(0, 0, 8, 8), *columns, false, count, 3);
    EXPECT_EQ(target->PixelColor(4, 4), Distinct(2));  // column 2, stretched over the whole rectangle

    auto nine = BuildNineSlice(Rect(0, 0, 8, 8), *columns, 0, 0, 0, 0, false, false, count, 3);
    EXPECT_EQ(nine->PixelColor(7, 7), Distinct(2));
    auto stacked = BuildNineSlice(Rect(0, 0, 8, 8), *rows, 0, 0, 0, 0, true, false, count, 4);
    EXPECT_EQ(stacked->PixelColor(0, 0), Distinct(3));
  }
}

TEST(AbsurdValues, TilingAtTheEndOfTheCoordinateRangeEnds) {
  auto image = MakeImage(4, 4, [](int x, int y) { return Distinct(x + 4 * y); });
  auto target = MakeTarget(10, 10, kBackground);
  TileBitmap(*target->Canvas(), Rect(INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX), *image, Rect(0, 0, 4, 4));
  TileBitmap(*target->Canvas(), Rect(0, INT_MAX - 5, 10, INT_MAX), *image, Rect(0, 0, 4, 4));
  // Far outside the target: nothing on it changed, and the calls returned.
  EXPECT_EQ(target->PixelColor(0, 0), kBackground);
  EXPECT_EQ(target->PixelColor(9, 9), kBackground);
}

}  // namespace
