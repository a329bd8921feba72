// Nine-slice composition, frame selection, margin collapse, tiling, edges and frames, probed pixel
// by pixel on small images whose parts have distinct colours.
#include <gtest/gtest.h>

#include "skin/data/SkinDraw.h"
#include "tests/win/skin_drawing/SkinImages.h"

namespace {

// The zone (0, 1, 2) of coordinate v along an axis of length n with margins a and b.
int Zone(int v, int n, int a, int b) { return v < a ? 0 : v >= n - b ? 2 : 1; }
TColor ZoneColour(int zx, int zy) { return Distinct(10 + zy * 3 + zx); }

// A frame whose nine parts are solid, distinct colours.
std::unique_ptr<TBitmap> NineZoneImage(int fw, int fh, int l, int t, int r, int b) {
  return MakeImage(fw, fh, [=](int x, int y) { return ZoneColour(Zone(x, fw, l, r), Zone(y, fh, t, b)); });
}

struct NineCase {
  const char* name;
  int fw, fh, l, t, r, b;  // frame and margins
  int w, h;                // destination size
  int el, et, er, eb;      // margins in effect after collapse
};

const NineCase kNineCases[] = {
    {"stretched larger", 9, 9, 3, 3, 3, 3, 15, 12, 3, 3, 3, 3},
    {"unequal margins", 10, 8, 2, 1, 4, 3, 17, 11, 2, 1, 4, 3},
    {"shrunk middle", 12, 12, 3, 3, 3, 3, 7, 8, 3, 3, 3, 3},
    {"only left and top", 8, 8, 3, 2, 0, 0, 11, 9, 3, 2, 0, 0},
    {"width too small: left and right dropped", 9, 9, 3, 3, 3, 3, 5, 12, 0, 3, 0, 3},
    {"height too small: top and bottom dropped", 9, 9, 3, 3, 3, 3, 12, 5, 3, 0, 3, 0},
    {"margins exactly fitting", 9, 9, 3, 3, 3, 3, 6, 6, 3, 3, 3, 3},
};

TEST(NineSlice, EveryPixelComesFromItsPart) {
  for (const NineCase& c : kNineCases) {
    auto image = NineZoneImage(c.fw, c.fh, c.l, c.t, c.r, c.b);
    std::unique_ptr<TBitmap> out = BuildNineSlice(Rect(5, 7, 5 + c.w, 7 + c.h), *image, c.l, c.t, c.r, c.b, false,
                                                  false, 1, 1);
    ASSERT_TRUE(out) << c.name;
    ASSERT_EQ(out->Width(), c.w);
    ASSERT_EQ(out->Height(), c.h);
    const bool keepX = c.el + c.er > 0 || c.l + c.r == 0, keepY = c.et + c.eb > 0 || c.t + c.b == 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        // Along a dropped margin pair the whole frame is stretched: only its two ends are certain
        // (the sampling of the pixels between is GDI's).
        const bool endX = x == 0 || x == c.w - 1, endY = y == 0 || y == c.h - 1;
        if ((!keepX && !endX) || (!keepY && !endY)) continue;
        const int zx = keepX ? Zone(x, c.w, c.el, c.er) : (x == 0 ? 0 : 2);
        const int zy = keepY ? Zone(y, c.h, c.et, c.eb) : (y == 0 ? 0 : 2);
        ASSERT_EQ(out->PixelColor(x, y), ZoneColour(zx, zy)) << c.name << " at " << x << "," << y;
      }
  }
}

TEST(NineSlice, TenPixelsWithMarginsOfEightStretchTheWholeFrameWidth) {
  // Frame 20 wide: columns 0-7 left, 8-11 middle, 12-19 right.
  auto image = NineZoneImage(20, 4, 8, 0, 8, 0);
  std::unique_ptr<TBitmap> out = BuildNineSlice(Rect(0, 0, 10, 4), *image, 8, 0, 8, 0, false, false, 1, 1);
  EXPECT_EQ(out->PixelColor(0, 1), ZoneColour(0, 1));  // the frame's left part, squeezed
  EXPECT_EQ(out->PixelColor(5, 1), ZoneColour(1, 1));
  EXPECT_EQ(out->PixelColor(9, 1), ZoneColour(2, 1));  // ... and its right part
}

// 126 × 21, six frames of 21 columns; each column has its own colour.
std::unique_ptr<TBitmap> ColumnCoded() { return MakeImage(126, 21, [](int x, int) { return Distinct(x); }); }

TEST(NineSlice, FrameTwoOfSixReadsColumns21To41) {
  auto image = ColumnCoded();
  std::unique_ptr<TBitmap> out = BuildNineSlice(Rect(0, 0, 21, 21), *image, 0, 0, 0, 0, false, false, 6, 2);
  for (int x = 0; x < 21; ++x) EXPECT_EQ(out->PixelColor(x, 10), Distinct(21 + x)) << x;

  auto target = MakeTarget(21, 21);
  DrawFrame(target->Canvas()->Handle(), Rect(0, 0, 21, 21), *image, false, 6, 2);
  for (int x = 0; x < 21; ++x) EXPECT_EQ(target->PixelColor(x, 3), Distinct(21 + x)) << x;
}

TEST(NineSlice, StackedFramesAreSelectedByRows) {
  auto image = MakeImage(21, 126, [](int, int y) { return Distinct(y); });
  std::unique_ptr<TBitmap> out = BuildNineSlice(Rect(0, 0, 21, 21), *image, 2, 2, 2, 2, true, false, 6, 3);
  for (int y = 0; y < 21; ++y) EXPECT_EQ(out->PixelColor(10, y), Distinct(42 + y)) << y;
  auto target = MakeTarget(25, 25);
  DrawNineSlice(target->Canvas()->Handle(), Rect(2, 2, 23, 23), *image, true, false, false, 6, 6, 2, 2, 2, 2);
  EXPECT_EQ(target->PixelColor(12, 2), Distinct(105));
  EXPECT_EQ(target->PixelColor(12, 22), Distinct(125));
  EXPECT_EQ(target->PixelColor(1, 1), RGBColor(1, 2, 3));  // outside the destination
}

TEST(NineSlice, TiledMiddleRepeatsFromTheLeftMarginAndTheOverhangIsCovered) {
  // Frame 13 × 9: left 4, a 5-column middle with its own column colours, right 4; top 2, bottom 2.
  const int l = 4, r = 4, t = 2, b = 2;
  auto image = MakeImage(13, 9, [&](int x, int y) {
    if (y < t || y >= 9 - b || x < l || x >= 13 - r) return ZoneColour(Zone(x, 13, l, r), Zone(y, 9, t, b));
    return Distinct(50 + (x - l));
  });
  // A 12-pixel middle: tiles at L, L + 5, L + 10; the third tile reaches 3 pixels into the right part.
  std::unique_ptr<TBitmap> out = BuildNineSlice(Rect(0, 0, l + 12 + r, 9 + 4), *image, l, t, r, b, false, true, 1, 1);
  for (int x = 0; x < 12; ++x) EXPECT_EQ(out->PixelColor(l + x, 4), Distinct(50 + x % 5)) << x;
  for (int x = l + 12; x < l + 12 + r; ++x) EXPECT_EQ(out->PixelColor(x, 4), ZoneColour(2, 1)) << x;
  // Vertically: the middle is 9 high from a 5-row source: the second row of tiles runs under the bottom edge.
  for (int y = 13 - b; y < 13; ++y) EXPECT_EQ(out->PixelColor(l + 1, y), ZoneColour(1, 2)) << y;
  EXPECT_EQ(out->PixelColor(l + 1, 12 - b), Distinct(51));
}

TEST(NineSlice, EdgesAreDrawnShiftedWithoutTheMiddle) {
  auto image = NineZoneImage(9, 9, 3, 3, 3, 3);
  const TColor background = RGBColor(1, 2, 3);
  auto target = MakeTarget(20, 20, background);
  DrawNineSliceEdges(target->Canvas()->Handle(), Rect(2, 4, 17, 16), *image, false, 1, 1, 3, 3, 3, 3);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool inside = x >= 2 && x < 17 && y >= 4 && y < 16;
      const int zx = inside ? Zone(x - 2, 15, 3, 3) : -1, zy = inside ? Zone(y - 4, 12, 3, 3) : -1;
      const TColor expected = !inside || (zx == 1 && zy == 1) ? background : ZoneColour(zx, zy);
      ASSERT_EQ(target->PixelColor(x, y), expected) << x << "," << y;
    }
}

// Two columns whose colours AND to black: a shrinking stretch shows black only when the stretch
// mode combines eliminated pixels (the DC's default BLACKONWHITE) instead of COLORONCOLOR.
std::unique_ptr<TBitmap> AndsToBlack(int w, int h) {
  return MakeImage(w, h, [](int x, int) { return x % 2 ? RGBColor(255, 0, 0) : RGBColor(0, 255, 0); });
}

bool AnyBlack(TBitmap& b, const TRect& r) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (b.PixelColor(x, y) == clBlack) return true;
  return false;
}

TEST(NineSlice, ShrinkingUsesColorOnColorExceptInDrawFrame) {
  auto image = AndsToBlack(16, 4);
  auto target = MakeTarget(8, 4);
  HDC dc = target->Canvas()->Handle();
  DrawNineSlice(dc, Rect(0, 0, 4, 4), *image, false, false, false, 1, 1, 0, 0, 0, 0);
  EXPECT_FALSE(AnyBlack(*target, Rect(0, 0, 4, 4)));
  DrawNineSliceEdges(dc, Rect(4, 0, 8, 4), *image, false, 1, 1, 0, 2, 0, 2);  // top and bottom edges: 16 -> 4
  EXPECT_FALSE(AnyBlack(*target, Rect(4, 0, 8, 4)));
  EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);  // the caller's DC keeps its own mode

  // Three-slice parts stretch the frame's height: rows that AND to black, 16 -> 4.
  auto rows = MakeImage(4, 16, [](int, int y) { return y % 2 ? RGBColor(255, 0, 0) : RGBColor(0, 255, 0); });
  auto three = MakeTarget(4, 4);
  DrawThreeSlice(*three->Canvas(), Rect(0, 0, 4, 4), *rows, false, false, 1, 1, 2, 0, 2, 0);
  EXPECT_FALSE(AnyBlack(*three, Rect(0, 0, 4, 4)));

  auto framed = MakeTarget(4, 4);
  DrawFrame(framed->Canvas()->Handle(), Rect(0, 0, 4, 4), *image, false, 1, 1);
  EXPECT_TRUE(AnyBlack(*framed, Rect(0, 0, 4, 4)));
}

TEST(TileBitmap, TilesAreNotClippedToTheDestination) {
  auto image = MakeImage(10, 10, [](int x, int y) { return Distinct(y * 10 + x); });
  const TColor background = RGBColor(1, 2, 3);
  auto target = MakeTarget(30, 12, background);
  // A 5 × 3 source from (2, 4); destination 12 wide from x = 3: tiles at 3, 8, 13, the last to 17.
  TileBitmap(*target->Canvas(), Rect(3, 1, 15, 5), *image, Rect(2, 4, 7, 7));
  for (int x = 3; x < 18; ++x) {
    EXPECT_EQ(target->PixelColor(x, 1), Distinct(40 + 2 + (x - 3) % 5)) << x;
    EXPECT_EQ(target->PixelColor(x, 4), Distinct(40 + 2 + (x - 3) % 5)) << x;  // second row of tiles
    EXPECT_EQ(target->PixelColor(x, 6), Distinct(60 + 2 + (x - 3) % 5)) << x;  // which also runs over
  }
  EXPECT_EQ(target->PixelColor(18, 1), background);
  EXPECT_EQ(target->PixelColor(2, 1), background);
  EXPECT_EQ(target->PixelColor(5, 7), background);

  auto untouched = MakeTarget(6, 6, background);
  for (const TRect& source : {Rect(0, 0, 0, 3), Rect(0, 0, 3, 0), Rect(3, 3, 1, 5), Rect(0, 3, 2, 1)})
    TileBitmap(*untouched->Canvas(), Rect(0, 0, 6, 6), *image, source);
  EXPECT_FALSE(AnyBlack(*untouched, Rect(0, 0, 6, 6)));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) ASSERT_EQ(untouched->PixelColor(x, y), background);
}

// Every drawing routine leaves the target alone for an inverted destination.
TEST(SkinDraw, InvertedRectanglesDrawNothing) {
  auto image = NineZoneImage(9, 9, 3, 3, 3, 3);
  const TColor background = RGBColor(1, 2, 3);
  struct Case {
    const char* name;
    TRect dest;
  };
  for (const Case& c : {Case{"right < left", Rect(8, 2, 3, 9)}, Case{"bottom < top", Rect(2, 8, 9, 3)},
                        Case{"both", Rect(9, 9, 1, 1)}}) {
    auto target = MakeTarget(12, 12, background);
    HDC dc = target->Canvas()->Handle();
    EXPECT_EQ(BuildNineSlice(c.dest, *image, 3, 3, 3, 3, false, false, 1, 1), nullptr) << c.name;
    DrawNineSlice(dc, c.dest, *image, false, false, false, 1, 1, 3, 3, 3, 3);
    DrawNineSlice(dc, c.dest, *image, false, true, true, 1, 1, 3, 3, 3, 3);
    DrawThreeSlice(*target->Canvas(), c.dest, *image, false, false, 1, 1, 3, 0, 3, 0);
    DrawNineSliceEdges(dc, c.dest, *image, false, 1, 1, 3, 3, 3, 3);
    DrawFrame(dc, c.dest, *image, false, 1, 1);
    DrawTransparent(dc, c.dest, *image, kSkinTransparentColor);
    TileBitmap(*target->Canvas(), c.dest, *image, Rect(0, 0, 3, 3));
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) ASSERT_EQ(target->PixelColor(x, y), background) << c.name << " " << x << "," << y;
  }
}

TEST(SkinDraw, MissingImageDrawsNothing) {
  TBitmap empty;
  auto target = MakeTarget(4, 4);
  DrawNineSlice(target->Canvas()->Handle(), Rect(0, 0, 4, 4), empty, false, false, false, 1, 1, 1, 1, 1, 1);
  DrawFrame(target->Canvas()->Handle(), Rect(0, 0, 4, 4), empty, true, 3, 2);
  DrawThreeSlice(*target->Canvas(), Rect(0, 0, 4, 4), empty, false, true, 1, 1, 1, 0, 1, 0);
  EXPECT_EQ(target->PixelColor(2, 2), RGBColor(1, 2, 3));
}

TEST(WorkBitmap, IsSharedStretchesWithColorOnColorAndCanBeReleased) {
  TBitmap& work = WorkBitmap();
  EXPECT_EQ(&WorkBitmap(), &work);
  work.SetSize(10, 10);
  EXPECT_EQ(GetStretchBltMode(work.Canvas()->Handle()), COLORONCOLOR);
  work.SetSize(20, 5);  // a new DIB and a new DC: the mode comes with the canvas
  EXPECT_EQ(GetStretchBltMode(work.Canvas()->Handle()), COLORONCOLOR);
  FreeWorkBitmap();
  EXPECT_TRUE(WorkBitmap().Empty());
  FreeWorkBitmap();
}

}  // namespace
