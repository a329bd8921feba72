// 100 000 calls of each primitive on tiny bitmaps: every call makes and frees its scratch objects.
// Wine's GDI handle table holds about 65 000 handles, so one leaked handle per call makes a
// creation fail before the loop ends: a failed bitmap creation raises, and each call's output is
// checked (alternating frames, so that a call that silently drew nothing shows).
#include <gtest/gtest.h>

#include "skin/data/BitmapUtils.h"
#include "skin/data/SkinDraw.h"
#include "tests/win/skin_drawing/SkinImages.h"

namespace {

constexpr int kCycles = 100000;

// Two 3 × 3 frames side by side: frame 1 in colour A, frame 2 in colour B, magenta centres.
const TColor kA = Distinct(1), kB = Distinct(2);
std::unique_ptr<TBitmap> TwoFrames() {
  return MakeImage(6, 3, [](int x, int y) { return x % 3 == 1 && y == 1 ? clFuchsia : x < 3 ? kA : kB; });
}

struct Primitive {
  const char* name;
  // Draws frame `frame` (1 or 2) into target and says which pixel now shows that frame's colour.
  void (*draw)(TBitmap& image, TBitmap& target, int frame);
};

const Primitive kPrimitives[] = {
    {"DrawNineSlice", [](TBitmap& image, TBitmap& target, int frame) {
       DrawNineSlice(target.Canvas()->Handle(), Rect(0, 0, 4, 4), image, false, true, true, 2, frame, 1, 1, 1, 1);
     }},
    {"DrawThreeSlice", [](TBitmap& image, TBitmap& target, int frame) {
       DrawThreeSlice(*target.Canvas(), Rect(0, 0, 4, 4), image, false, true, 2, frame, 1, 0, 1, 0);
     }},
    {"DrawNineSliceEdges", [](TBitmap& image, TBitmap& target, int frame) {
       DrawNineSliceEdges(target.Canvas()->Handle(), Rect(0, 0, 4, 4), image, false, 2, frame, 1, 1, 1, 1);
     }},
    {"DrawFrame", [](TBitmap& image, TBitmap& target, int frame) {
       DrawFrame(target.Canvas()->Handle(), Rect(0, 0, 4, 4), image, true, 2, frame);
     }},
    {"TileBitmap", [](TBitmap& image, TBitmap& target, int frame) {
       TileBitmap(*target.Canvas(), Rect(0, 0, 4, 4), image, Rect(3 * (frame - 1), 0, 3 * frame, 1));
     }},
};

TEST(SkinDrawLeak, EachPrimitive) {
  auto image = TwoFrames();
  auto target = MakeTarget(4, 4);
  for (const Primitive& p : kPrimitives) {
    for (int i = 0; i < kCycles; ++i) {
      const int frame = 1 + i % 2;
      p.draw(*image, *target, frame);
      ASSERT_EQ(target->PixelColor(0, 0), frame == 1 ? kA : kB) << p.name << " cycle " << i;
    }
  }
}

TEST(SkinDrawLeak, DrawTransparentAndBuildNineSlice) {
  auto image = TwoFrames();
  auto target = MakeTarget(3, 3);
  for (int i = 0; i < kCycles; ++i) {
    std::unique_ptr<TBitmap> built = BuildNineSlice(Rect(0, 0, 3, 3), *image, 1, 1, 1, 1, false, false, 2, 1 + i % 2);
    DrawTransparent(target->Canvas()->Handle(), Rect(0, 0, 3, 3), *built, kSkinTransparentColor);
    ASSERT_EQ(target->PixelColor(2, 2), i % 2 ? kB : kA) << "cycle " << i;
  }
}

TEST(SkinDrawLeak, BitmapToRegion) {
  auto image = TwoFrames();
  for (int i = 0; i < kCycles; ++i) {
    TOwnedRegion region = BitmapToRegion(*image, i % 2, 0, 1, 1, 1, kSkinTransparentColor);
    ASSERT_TRUE(region) << "cycle " << i;
    ASSERT_TRUE(PtInRegion(region, i % 2, 0)) << "cycle " << i;
  }
}

TEST(SkinDrawLeak, FlipsAndRotations) {
  auto image = MakeImage(3, 2, [](int x, int) { return Distinct(x); });
  for (int i = 0; i < kCycles; ++i) {
    FlipVertical(*image);
    RotateLeft(*image);
    ASSERT_FALSE(image->Empty()) << "cycle " << i;
  }
  // An even number of both: the original again.
  EXPECT_EQ(image->Width(), 3);
  EXPECT_EQ(image->PixelColor(2, 0), Distinct(2));
}

}  // namespace
