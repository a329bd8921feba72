// Flips and rotations of 24-bit bitmaps: where each pixel lands, and the round trips.
#include <gtest/gtest.h>

#include <vector>

#include "skin/data/BitmapUtils.h"
#include "tests/win/skin_drawing/SkinImages.h"

namespace {

// Copies each row's first 3 × Width bytes, so the row padding is left out and two bitmaps compare
// by pixels alone; this relies on the bitmap being 24-bit.
std::vector<uint8_t> Bytes(TBitmap& b) {
  std::vector<uint8_t> out;
  for (int y = 0; y < b.Height(); ++y) out.insert(out.end(), b.ScanLine(y), b.ScanLine(y) + 3 * b.Width());
  return out;
}

// 3 × 2, every pixel distinct: index = y * 3 + x.
std::unique_ptr<TBitmap> Sample() { return MakeImage(3, 2, [](int x, int y) { return Distinct(y * 3 + x); }); }

TEST(BitmapUtils, FlipsMirrorEachPixel) {
  auto b = Sample();
  // Mirroring maps (x, y) to index y * 3 + 2 - x: the pixel at (0, 0) must now show index 2.
  FlipHorizontal(*b);
  ASSERT_EQ(b->Width(), 3);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(b->PixelColor(x, y), Distinct(y * 3 + 2 - x)) << x << "," << y;
  // A fresh sample, so the vertical flip starts from the unflipped image; (x, 0) must then show
  // row 1, index 3 + x.
  b = Sample();
  FlipVertical(*b);
  ASSERT_EQ(b->Height(), 2);
  EXPECT_EQ(b->PixelFormat(), TPixelFormat::pf24bit);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(b->PixelColor(x, y), Distinct((1 - y) * 3 + x)) << x << "," << y;
}

TEST(BitmapUtils, RotationsTurnTheImage) {
  auto b = Sample();
  RotateLeft(*b);
  // The 3 × 2 sample becomes 2 × 3: width and height swap.
  ASSERT_EQ(b->Width(), 2);
  ASSERT_EQ(b->Height(), 3);
  EXPECT_EQ(b->PixelFormat(), TPixelFormat::pf24bit);
  // Counter-clockwise: destination (x, y) holds source (W - 1 - y, x); the top-right comes to the top-left.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(b->PixelColor(x, y), Distinct(x * 3 + (2 - y))) << x << "," << y;
  b = Sample();
  RotateRight(*b);
  ASSERT_EQ(b->Width(), 2);
  ASSERT_EQ(b->Height(), 3);
  // Clockwise: destination (x, y) holds source (y, H - 1 - x); the bottom-left comes to the top-left.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(b->PixelColor(x, y), Distinct((1 - x) * 3 + y)) << x << "," << y;
}

// A 3 × 1 strip turned left lists its pixels in reverse from top to bottom (p3 first); turned
// right it keeps their order.
TEST(BitmapUtils, ThreeByOneRotations) {
  const TColor p1 = Distinct(1), p2 = Distinct(2), p3 = Distinct(3);
  auto strip = [&] { return MakeImage(3, 1, [&](int x, int) { return x == 0 ? p1 : x == 1 ? p2 : p3; }); };
  auto b = strip();
  RotateLeft(*b);
  ASSERT_EQ(b->Width(), 1);
  ASSERT_EQ(b->Height(), 3);
  EXPECT_EQ(b->PixelColor(0, 0), p3);
  EXPECT_EQ(b->PixelColor(0, 1), p2);
  EXPECT_EQ(b->PixelColor(0, 2), p1);
  b = strip();
  RotateRight(*b);
  EXPECT_EQ(b->PixelColor(0, 0), p1);
  EXPECT_EQ(b->PixelColor(0, 2), p3);
}

TEST(BitmapUtils, RoundTripsRestoreTheBitmapByteForByte) {
  // 5 × 3 has row padding, so that a transform reading the padding would show.
  auto make = [] { return MakeImage(5, 3, [](int x, int y) { return Distinct(7 * y + x); }); };
  // Taken from a separate image, so every case is compared with untouched bytes.
  const std::vector<uint8_t> original = Bytes(*make());
  struct Case {
    const char* name;
    // A plain function pointer: the captureless lambdas below convert to it, and each uses the
    // comma operator to run its two calls in order.
    void (*apply)(TBitmap&);
  };
  const Case cases[] = {
      {"flip horizontal twice", [](TBitmap& b) { FlipHorizontal(b), FlipHorizontal(b); }},
      {"flip vertical twice", [](TBitmap& b) { FlipVertical(b), FlipVertical(b); }},
      {"left then right", [](TBitmap& b) { RotateLeft(b), RotateRight(b); }},
      {"right then left", [](TBitmap& b) { RotateRight(b), RotateLeft(b); }},
      {"four left turns", [](TBitmap& b) { for (int i = 0; i < 4; ++i) RotateLeft(b); }},
  };
  for (const Case& c : cases) {
    auto b = make();
    c.apply(*b);
    // Checks that the rotation pairs also bring the width back to 5, not only the bytes.
    EXPECT_EQ(b->Width(), 5) << c.name;
    EXPECT_EQ(Bytes(*b), original) << c.name;
  }
}

TEST(BitmapUtils, OtherFormatsAreTurnedInto24BitsFirst) {
  // An 8-bit bitmap: the flip must first turn it into 24 bits, and red at (0, 0) must end at (2,
  // 0).
  TBitmap b(3, 2, TPixelFormat::pf8bit);
  b.Canvas()->SetPixel(0, 0, clRed);
  FlipHorizontal(b);
  EXPECT_EQ(b.PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(b.PixelColor(2, 0), clRed);
  // An empty bitmap must survive a rotation and a flip and still be empty.
  TBitmap empty;
  RotateLeft(empty);  // nothing to do, nothing to fail
  FlipVertical(empty);
  EXPECT_TRUE(empty.Empty());
}

TEST(BitmapUtils, FlipVerticalKeepsTransparencySettings) {
  // The transparency flag and key colour set here must outlast the flip.
  auto b = Sample();
  b->SetTransparent(true);
  b->SetTransparentColor(clFuchsia);
  FlipVertical(*b);
  EXPECT_TRUE(b->Transparent());
  EXPECT_EQ(b->TransparentColor(), clFuchsia);
}

}  // namespace
