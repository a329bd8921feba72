// Loading BMP file images: every header and bit count Windows writes, checked against the
// expected colours and against Wine's own DIB decoder; and a table of corrupted images.
#include <gtest/gtest.h>

#include <climits>

#include "framework/core/Exceptions.h"
#include "framework/core/Streams.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "tests/win/graphics/BmpBuilder.h"

namespace {

// Colours are 0xRRGGBB, the same layout as BmpSpec::pixels and palette, so one value serves as the
// builder's input and, through ToTColor, as the expected loaded colour.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0,
                   kYellow = 0xFFFF00;

// 3 × 2: odd width, so every format has row padding; distinct colours in each position.
const std::vector<uint32_t> kSixColours = {kRed, kGreen, kBlue, kWhite, kBlack, kYellow};
// Only black and white, because the 1-bit variants get a two-entry palette of exactly these
// colours; the image is still 3 × 2 with an odd width.
const std::vector<uint32_t> kTwoColours = {kBlack, kWhite, kWhite, kWhite, kBlack, kBlack};

// Takes red from bits 16–23, green from 8–15 and blue from 0–7, e.g. kYellow 0xFFFF00 becomes
// RGBColor(255, 255, 0).
TColor ToTColor(uint32_t rgb) { return RGBColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// RLE8, 3 × 2 over the six-colour palette: the bottom row in absolute mode, the top in runs.
const std::vector<uint8_t> kRle8 = {0, 3, 3, 4, 5, 0, 0, 0, 1, 0, 1, 1, 1, 2, 0, 0, 0, 1};
// RLE4: the bottom row absolute (indexes 3, 4, 5), the top as a two-pixel run (0, 1) and one pixel (2).
const std::vector<uint8_t> kRle4 = {0, 3, 0x34, 0x50, 0, 0, 2, 0x01, 1, 0x20, 0, 0, 0, 1};

// One row of the parameterised table; masks stay all zero for rows written with {}, and SpecOf
// copies all four into the spec.
struct Variant {
  const char* name;
  int headerSize;
  int bitCount;
  uint32_t compression;
  bool topDown;
  uint32_t masks[4];
};

// Other tests pick rows by position: [6] is "info 8 bit", [11] "info 24 bit" and [17] "info RLE8",
// so inserting or reordering rows changes what those tests build.
const Variant kVariants[] = {
    {"core 1 bit", 12, 1, 0, false, {}},
    {"core 4 bit", 12, 4, 0, false, {}},
    {"core 8 bit", 12, 8, 0, false, {}},
    {"core 24 bit", 12, 24, 0, false, {}},
    {"info 1 bit", 40, 1, 0, false, {}},
    {"info 4 bit", 40, 4, 0, false, {}},
    {"info 8 bit", 40, 8, 0, false, {}},
    {"info 8 bit top-down", 40, 8, 0, true, {}},
    {"info 16 bit 555", 40, 16, 0, false, {}},
    {"info 16 bit 565 fields", 40, 16, 3, false, {0xF800, 0x07E0, 0x001F}},
    {"info 16 bit 565 top-down", 40, 16, 3, true, {0xF800, 0x07E0, 0x001F}},
    {"info 24 bit", 40, 24, 0, false, {}},
    {"info 24 bit top-down", 40, 24, 0, true, {}},
    {"info 32 bit", 40, 32, 0, false, {}},
    {"info 32 bit top-down", 40, 32, 0, true, {}},
    {"info 32 bit fields", 40, 32, 3, false, {0xFF0000, 0xFF00, 0xFF}},
    {"info 32 bit odd fields", 40, 32, 3, false, {0xFF, 0xFF00, 0xFF0000}},
    {"info RLE8", 40, 8, 1, false, {}},
    {"info RLE4", 40, 4, 2, false, {}},
    {"V2 16 bit fields", 52, 16, 3, false, {0xF800, 0x07E0, 0x001F}},
    {"V3 32 bit fields with alpha", 56, 32, 3, false, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
    {"V4 24 bit", 108, 24, 0, false, {}},
    {"V4 32 bit fields with alpha", 108, 32, 3, false, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
    {"V4 4 bit top-down", 108, 4, 0, true, {}},
    {"V5 8 bit", 124, 8, 0, false, {}},
    {"V5 32 bit fields top-down", 124, 32, 3, true, {0xFF000000, 0xFF0000, 0xFF00, 0}},
    {"V5 1 bit", 124, 1, 0, false, {}},
};

// Every variant becomes the same 3 × 2 image; only the header, bit count, compression, order and
// masks vary.
BmpSpec SpecOf(const Variant& v) {
  BmpSpec s;
  s.headerSize = v.headerSize;
  s.bitCount = v.bitCount;
  s.compression = v.compression;
  s.topDown = v.topDown;
  s.width = 3;
  s.height = 2;
  s.pixels = v.bitCount == 1 ? kTwoColours : kSixColours;
  // With two colours, a 1-bit palette of {black, white} covers every pixel; 4- and 8-bit formats
  // get the six colours, fewer entries than their maximum.
  if (v.bitCount == 1) s.palette = {kBlack, kWhite};
  else if (v.bitCount <= 8) s.palette = kSixColours;  // fewer entries than the format allows
  // A core header has no colour count: its table always has every entry.
  if (v.headerSize == 12 && v.bitCount <= 8) s.palette.resize(size_t{1} << v.bitCount, kBlack);
  // The alpha mask is copied too, so the V3, V4 and V5 rows with alpha pass it on to the builder.
  std::copy(std::begin(v.masks), std::end(v.masks), s.masks);
  // Compression 1 is BI_RLE8 and 2 is BI_RLE4; only these carry a prebuilt encoded stream instead
  // of pixels packed from spec.pixels.
  if (v.compression == 1) s.rle = kRle8;
  if (v.compression == 2) s.rle = kRle4;
  return s;
}

// Wine's own reading of the same DIB, as 0xRRGGBB values, top row first.
std::vector<uint32_t> DecodeWithGdi(const std::vector<uint8_t>& file, int width, int height) {
  // The info header begins right after the 14-byte file header, and bfOffBits sits at bytes 10–13,
  // read here as little-endian; GDI reads biSize itself, so any header size works.
  const auto* info = reinterpret_cast<const BITMAPINFO*>(file.data() + 14);
  const uint32_t offBits = file[10] | (file[11] << 8) | (file[12] << 16) | (file[13] << 24);
  BITMAPINFO target{};
  target.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  target.bmiHeader.biWidth = width;
  // A negative height makes the target DIB top-down, so memory row 0 is the top row, matching the
  // order of spec.pixels.
  target.bmiHeader.biHeight = -height;
  target.bmiHeader.biPlanes = 1;
  target.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  TOwnedBitmap dib(CreateDIBSection(nullptr, &target, DIB_RGB_COLORS, &bits, nullptr, 0));
  TMemoryDC dc;
  TSelectObject select(dc, dib);
  // Start scan 0 and height scan lines draw the whole source image at (0, 0) of the target.
  SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, file.data() + offBits, info, DIB_RGB_COLORS);
  // GDI may batch drawing, so the calls are flushed before the section's memory is read directly.
  GdiFlush();
  std::vector<uint32_t> out(static_cast<const uint32_t*>(bits), static_cast<const uint32_t*>(bits) + width * height);
  // The fourth byte is not part of the colour compared, so it is cleared for every pixel.
  for (uint32_t& p : out) p &= 0xFFFFFF;
  return out;
}

class BmpVariantTest : public testing::TestWithParam<Variant> {};

// 32-bit sources must load as pf32bit and every other bit count as pf24bit; each pixel is then
// checked three ways: loader, GDI's own decode and GetPixel through the canvas.
TEST_P(BmpVariantTest, DecodesToTheExpectedPixelsAndAgreesWithGdi) {
  const Variant& v = GetParam();
  const BmpSpec spec = SpecOf(v);
  const std::vector<uint8_t> file = BuildBmp(spec);
  TBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromBytes(file.data(), file.size()));
  ASSERT_EQ(bitmap.Width(), 3);
  ASSERT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.PixelFormat(), v.bitCount == 32 ? TPixelFormat::pf32bit : TPixelFormat::pf24bit);
  // GDI's decode of the same bytes is a second reference: when both it and the loader disagree
  // with spec.pixels, the built file is the first thing to check.
  const std::vector<uint32_t> gdi = DecodeWithGdi(file, 3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      // spec.pixels is top row first whatever topDown says, so index y * 3 + x matches (x, y) in
      // both readings.
      const uint32_t expected = spec.pixels[y * 3 + x];
      EXPECT_EQ(bitmap.PixelColor(x, y), ToTColor(expected)) << "pixel " << x << "," << y;
      EXPECT_EQ(gdi[y * 3 + x], expected) << "GDI's reading of pixel " << x << "," << y;
      // Through GDI too: the DIB section really holds these pixels.
      EXPECT_EQ(bitmap.Canvas()->Pixel(x, y), ToTColor(expected)) << "GetPixel " << x << "," << y;
    }
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_',
// e.g. "info 16 bit 565 fields" becomes info_16_bit_565_fields.
INSTANTIATE_TEST_SUITE_P(Variants, BmpVariantTest, testing::ValuesIn(kVariants),
                         [](const testing::TestParamInfo<Variant>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST(BmpLoad, RleDeltaAndEndOfBitmapLeaveSkippedPixelsInColourZero) {
  // Row 17 must stay the RLE8 variant; its six-colour palette makes index 0 red.
  BmpSpec s = SpecOf(kVariants[17]);  // RLE8
  // Bottom row: a delta of (2, 0) then index 5 at x = 2; then end of bitmap: the top row is skipped.
  s.rle = {0, 2, 2, 0, 1, 5, 0, 1};
  const std::vector<uint8_t> file = BuildBmp(s);
  TBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromBytes(file.data(), file.size()));
  // (0, 1) is the bottom row's left pixel, jumped over by the delta, so it holds colour zero, red.
  EXPECT_EQ(bitmap.PixelColor(0, 1), ToTColor(kRed));  // palette entry 0
  EXPECT_EQ(bitmap.PixelColor(2, 1), ToTColor(kYellow));
  // The top row is never written because of the end-of-bitmap mark, so it also stays colour zero.
  EXPECT_EQ(bitmap.PixelColor(1, 0), ToTColor(kRed));
}

// One extra byte after the image must stay unread: the loader has to stop at the image's end, not
// at the stream's end.
TEST(BmpLoad, StreamIsLeftAfterTheImageAndTrailingBytesAreIgnored) {
  std::vector<uint8_t> file = BuildBmp(SpecOf(kVariants[11]));
  const size_t size = file.size();
  file.push_back(0xAB);
  TMemoryStream stream;
  stream.WriteBuffer(file.data(), file.size());
  // The stream is rewound after writing; otherwise loading would start at its end.
  stream.SetPosition(0);
  TBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromStream(stream));
  EXPECT_EQ(stream.Position(), static_cast<int64_t>(size));
}

// Corruptions of a valid 8-bit image (40-byte header, six palette entries at 54, pixels at 78).
struct Corruption {
  const char* name;
  // Mutates a fresh copy of the valid file in place.
  void (*apply)(std::vector<uint8_t>& file);
};

// The offsets are those of the standard headers: 10 bfOffBits, 14 biSize, 18 biWidth, 22 biHeight,
// 28 biBitCount, 30 biCompression, 46 biClrUsed; 65537 × 65537 = 4 295 098 369 exceeds 2^32, while
// 16384 × 16384 fits but is large.
const Corruption kCorruptions[] = {
    {"signature", [](std::vector<uint8_t>& f) { f[1] = 'N'; }},
    {"header size 64", [](std::vector<uint8_t>& f) { Set32(f, 14, 64); }},
    {"header size huge", [](std::vector<uint8_t>& f) { Set32(f, 14, 0xFFFFFFF0); }},
    {"header size 0", [](std::vector<uint8_t>& f) { Set32(f, 14, 0); }},
    {"width 0", [](std::vector<uint8_t>& f) { Set32(f, 18, 0); }},
    {"width negative", [](std::vector<uint8_t>& f) { Set32(f, 18, static_cast<uint32_t>(-3)); }},
    {"height 0", [](std::vector<uint8_t>& f) { Set32(f, 22, 0); }},
    {"height INT_MIN", [](std::vector<uint8_t>& f) { Set32(f, 22, 0x80000000u); }},
    {"width huge", [](std::vector<uint8_t>& f) { Set32(f, 18, 0x7FFFFFFF); }},
    {"size product overflows 32 bits", [](std::vector<uint8_t>& f) { Set32(f, 18, 65537), Set32(f, 22, 65537); }},
    {"size product past the limit", [](std::vector<uint8_t>& f) { Set32(f, 18, 16384), Set32(f, 22, 16384); }},
    {"pixels past the end", [](std::vector<uint8_t>& f) { Set32(f, 22, 3); }},
    {"bit count 7", [](std::vector<uint8_t>& f) { f[28] = 7; }},
    {"bit count 0 (embedded JPEG)", [](std::vector<uint8_t>& f) { f[28] = 0; }},
    {"compression JPEG", [](std::vector<uint8_t>& f) { Set32(f, 30, 4); }},
    {"compression RLE4 on 8 bits", [](std::vector<uint8_t>& f) { Set32(f, 30, 2); }},
    {"compression bit fields on 8 bits", [](std::vector<uint8_t>& f) { Set32(f, 30, 3); }},
    {"RLE8 top-down", [](std::vector<uint8_t>& f) { Set32(f, 30, 1), Set32(f, 22, static_cast<uint32_t>(-2)); }},
    {"palette past the end", [](std::vector<uint8_t>& f) { Set32(f, 46, 256); }},
    {"offset past the end", [](std::vector<uint8_t>& f) { Set32(f, 10, 0xFFFFFFF0); }},
    {"offset into the file header", [](std::vector<uint8_t>& f) { Set32(f, 10, 4); }},
    {"truncated in the pixels", [](std::vector<uint8_t>& f) { f.resize(f.size() - 1); }},
    {"truncated in the palette", [](std::vector<uint8_t>& f) { f.resize(60); }},
    {"truncated in the header", [](std::vector<uint8_t>& f) { f.resize(30); }},
    {"only the file header", [](std::vector<uint8_t>& f) { f.resize(14); }},
    {"empty", [](std::vector<uint8_t>& f) { f.clear(); }},
};

class BmpCorruptionTest : public testing::TestWithParam<Corruption> {};

// The bitmap first holds a good image, so a failing load must also clear the earlier content:
// empty, width 0 and no handle.
TEST_P(BmpCorruptionTest, GivesAnEmptyBitmap) {
  // Row 6 is the 8-bit info variant whose layout the offsets in kCorruptions assume.
  std::vector<uint8_t> file = BuildBmp(SpecOf(kVariants[6]));
  TBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromBytes(file.data(), file.size()));  // the uncorrupted image loads
  GetParam().apply(file);
  EXPECT_FALSE(bitmap.LoadFromBytes(file.data(), file.size()));
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Handle(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Corruptions, BmpCorruptionTest, testing::ValuesIn(kCorruptions),
                         [](const testing::TestParamInfo<Corruption>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

// Every prefix of every variant's file, from zero bytes up, must fail to load.
TEST(BmpLoad, EveryTruncationOfEveryVariantIsRefused) {
  for (const Variant& v : kVariants) {
    const std::vector<uint8_t> file = BuildBmp(SpecOf(v));
    // RLE images may end without their end mark, but not in the middle of a command or header.
    const size_t shortest = v.compression == 1 || v.compression == 2 ? file.size() - SpecOf(v).rle.size() : file.size();
    for (size_t size = 0; size < shortest; ++size) {
      // A copy of exactly that length, so that a read past it is a read past the allocation.
      std::vector<uint8_t> cut(file.begin(), file.begin() + size);
      // A fresh bitmap each time, so one failed load cannot affect the next.
      TBitmap bitmap;
      EXPECT_FALSE(bitmap.LoadFromBytes(cut.data(), cut.size())) << v.name << " cut to " << size;
    }
  }
}

// Unlike a corrupted image, which empties the bitmap, a missing file throws EFOpenError and leaves
// the existing 2 × 2 picture in place.
TEST(BmpLoad, MissingFileRaisesAndKeepsThePicture) {
  TBitmap bitmap(2, 2);
  EXPECT_THROW(bitmap.LoadFromFile(L"Z:\\no\\such\\file.bmp"), EFOpenError);
  EXPECT_EQ(bitmap.Width(), 2);
}

}  // namespace
