// TBitmap: scan-line addressing in every pixel format, resizing, format conversion, deep copies,
// transparency, the "Data" property and BMP writing.
#include <gtest/gtest.h>

#include "framework/core/Streams.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GraphicsErrors.h"
#include "tests/win/graphics/TestFiler.h"

namespace {

// A format, the bit count BitsPerPixel must report for it, and a probe colour.
struct FormatCase {
  TPixelFormat format;
  int bits;
  TColor probe;  // a colour the format holds exactly
};

// pf15bit reports 15 bits but takes 16 per pixel in memory, as the stride computation shows.
const FormatCase kFormats[] = {
    {TPixelFormat::pf1bit, 1, clBlack},   {TPixelFormat::pf4bit, 4, clRed},
    {TPixelFormat::pf8bit, 8, clBlue},    {TPixelFormat::pf15bit, 15, clLime},
    {TPixelFormat::pf16bit, 16, clYellow}, {TPixelFormat::pf24bit, 24, RGBColor(12, 34, 56)},
    {TPixelFormat::pf32bit, 32, RGBColor(12, 34, 56)},
};

class BitmapFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(BitmapFormatTest, NewBitmapIsWhiteAndScanLinesRunTopDown) {
  const FormatCase& c = GetParam();
  TBitmap bitmap(5, 4, c.format);
  ASSERT_FALSE(bitmap.Empty());
  EXPECT_EQ(bitmap.BitsPerPixel(), c.bits);
  // Rows are padded to 32-bit multiples. For 5 pixels at 24 bits: 120 + 31 = 151, 151 / 32 = 4,
  // and 4 × 4 = 16 bytes. At 1 bit: (5 + 31) / 32 × 4 = 4 bytes.
  const ptrdiff_t stride = ((5 * (c.bits == 15 ? 16 : c.bits) + 31) / 32) * 4;
  // Stored bottom-up: the row below lies one stride lower in memory.
  EXPECT_EQ(bitmap.ScanLine(0) - bitmap.ScanLine(1), stride);
  EXPECT_EQ(bitmap.ScanLine(0) - bitmap.ScanLine(3), 3 * stride);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) ASSERT_EQ(bitmap.PixelColor(x, y), clWhite) << x << "," << y;

  // A pixel drawn through GDI at row 2 shows in ScanLine(2) and nowhere else.
  std::vector<uint8_t> before(bitmap.ScanLine(3), bitmap.ScanLine(3) + stride);
  bitmap.Canvas()->SetPixel(1, 2, c.probe);
  EXPECT_EQ(bitmap.PixelColor(1, 2), c.probe);
  EXPECT_EQ(bitmap.PixelColor(1, 1), clWhite);
  // Row 3 is compared byte for byte with its copy from before the draw, to prove the pixel at row
  // 2 touched no other row.
  EXPECT_EQ(std::vector<uint8_t>(bitmap.ScanLine(3), bitmap.ScanLine(3) + stride), before);
  if (c.bits == 24) {
    // In 24 bits pixel 1 takes bytes 3 to 5 in blue, green, red order, so RGBColor(12, 34, 56)
    // puts 56 at [3] and 12 at [5].
    EXPECT_EQ(bitmap.ScanLine(2)[3], 56);  // blue, green, red of pixel 1
    EXPECT_EQ(bitmap.ScanLine(2)[5], 12);
  }

  // And a pixel written through the scan line is what GDI reads there.
  if (c.bits >= 24) {
    // Pixel 4 starts at byte 4 × bytes: 12 in 24 bits and 16 in 32 bits. The bytes 0x30, 0x20,
    // 0x10 are blue, green, red, which reads back as RGBColor(0x10, 0x20, 0x30).
    uint8_t* row = bitmap.ScanLine(3);
    const int bytes = c.bits / 8;
    row[4 * bytes] = 0x30, row[4 * bytes + 1] = 0x20, row[4 * bytes + 2] = 0x10;
    EXPECT_EQ(bitmap.Canvas()->Pixel(4, 3), RGBColor(0x10, 0x20, 0x30));
  }
}

// Runs the test once for each entry of kFormats.
INSTANTIATE_TEST_SUITE_P(Formats, BitmapFormatTest, testing::ValuesIn(kFormats));

// Valid rows run from 0 to Height-1. An empty bitmap has no rows, so even row 0 raises.
TEST(Bitmap, ScanLineOutsideTheImageRaises) {
  TBitmap bitmap(2, 3);
  EXPECT_THROW(bitmap.ScanLine(-1), EInvalidGraphic);
  EXPECT_THROW(bitmap.ScanLine(3), EInvalidGraphic);
  TBitmap empty;
  EXPECT_THROW(empty.ScanLine(0), EInvalidGraphic);
}

TEST(Bitmap, ResizeKeepsTheTopLeftPixelsAndWhitensTheRest) {
  for (TPixelFormat format : {TPixelFormat::pf1bit, TPixelFormat::pf4bit, TPixelFormat::pf24bit}) {
    TBitmap bitmap(3, 3, format);
    bitmap.Canvas()->SetPixel(0, 0, clBlack);
    bitmap.Canvas()->SetPixel(2, 2, clBlack);
    // Going from 3×3 to 5×2 drops row 2, which holds the (2,2) pixel. (0,0) survives, and the new
    // columns 3 and 4 are white.
    bitmap.SetSize(5, 2);
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(bitmap.PixelColor(0, 0), clBlack);
    EXPECT_EQ(bitmap.PixelColor(1, 0), clWhite);
    EXPECT_EQ(bitmap.PixelColor(3, 0), clWhite);  // new column
    EXPECT_EQ(bitmap.PixelColor(4, 1), clWhite);
    bitmap.SetWidth(0);
    EXPECT_TRUE(bitmap.Empty());
  }
}

TEST(Bitmap, PixelFormatConversionKeepsColours) {
  TBitmap bitmap(4, 2, TPixelFormat::pf24bit);
  bitmap.Canvas()->SetPixel(0, 0, clRed);
  bitmap.Canvas()->SetPixel(3, 1, clBlue);
  // Each step converts from the format before it, not from 24 bits, so the colours must survive
  // the whole chain, including 4 bits and pfDevice.
  for (TPixelFormat format : {TPixelFormat::pf32bit, TPixelFormat::pf16bit, TPixelFormat::pf8bit,
                              TPixelFormat::pf4bit, TPixelFormat::pf24bit, TPixelFormat::pfDevice}) {
    bitmap.SetPixelFormat(format);
    EXPECT_EQ(bitmap.PixelFormat(), format);
    EXPECT_EQ(bitmap.PixelColor(0, 0), clRed) << static_cast<int>(format);
    EXPECT_EQ(bitmap.PixelColor(3, 1), clBlue) << static_cast<int>(format);
    EXPECT_EQ(bitmap.PixelColor(1, 1), clWhite) << static_cast<int>(format);
  }
}

TEST(Bitmap, AssignIsADeepCopy) {
  TBitmap source(3, 2, TPixelFormat::pf8bit);
  source.Canvas()->SetPixel(2, 1, clRed);
  source.SetTransparent(true);
  source.SetTransparentColor(clBlue);
  TBitmap copy;
  copy.Assign(source);
  // Different handles show that the copy owns its own image, which the later edit to the source
  // confirms.
  EXPECT_NE(copy.Handle(), source.Handle());
  EXPECT_EQ(copy.PixelFormat(), TPixelFormat::pf8bit);
  EXPECT_EQ(copy.PixelColor(2, 1), clRed);
  EXPECT_TRUE(copy.Transparent());
  EXPECT_EQ(copy.TransparentColor(), clBlue);
  source.Canvas()->SetPixel(2, 1, clLime);
  EXPECT_EQ(copy.PixelColor(2, 1), clRed);
  TBitmap empty;
  // Assigning an empty bitmap empties the target instead of leaving its old pixels.
  copy.Assign(empty);
  EXPECT_TRUE(copy.Empty());
}

// In tmAuto the colour is the pixel at (0, Height-1), read again at every call. Setting a colour
// switches to tmFixed, and switching back to tmAuto reads the pixels again.
TEST(Bitmap, TransparentColourIsTheBottomLeftPixelUntilOneIsSet) {
  TBitmap bitmap(3, 3);
  EXPECT_EQ(bitmap.TransparentMode(), TTransparentMode::tmAuto);
  bitmap.Canvas()->SetPixel(0, 2, clFuchsia);
  bitmap.Canvas()->SetPixel(0, 0, clLime);  // the top-left pixel is not the one
  EXPECT_EQ(bitmap.TransparentColor(), clFuchsia);
  bitmap.Canvas()->SetPixel(0, 2, clAqua);  // read from the pixels each time
  EXPECT_EQ(bitmap.TransparentColor(), clAqua);
  bitmap.SetTransparentColor(clRed);
  EXPECT_EQ(bitmap.TransparentMode(), TTransparentMode::tmFixed);
  EXPECT_EQ(bitmap.TransparentColor(), clRed);
  bitmap.SetTransparentMode(TTransparentMode::tmAuto);
  EXPECT_EQ(bitmap.TransparentColor(), clAqua);
}

TEST(Bitmap, TransparentDrawLeavesTheKeyColourOut) {
  TBitmap glyph(2, 2);
  glyph.Canvas()->SetPixel(0, 0, clRed);
  glyph.Canvas()->SetPixel(1, 0, clFuchsia);
  glyph.Canvas()->SetPixel(0, 1, clFuchsia);  // bottom-left: the transparent colour
  glyph.Canvas()->SetPixel(1, 1, clBlue);
  TBitmap target(4, 4);
  target.Canvas()->Brush()->SetColor(clLime);
  target.Canvas()->FillRect(Rect(0, 0, 4, 4));

  // Glyph pixel (gx, gy) lands on (1+gx, 1+gy): the fuchsia pixels at (1,0) and (0,1) land on
  // (2,1) and (1,2).
  target.Canvas()->Draw(1, 1, glyph);  // not transparent: everything is copied
  EXPECT_EQ(target.PixelColor(2, 1), clFuchsia);

  // The brush is still lime, so this restores the target's background before the transparent draw.
  target.Canvas()->FillRect(Rect(0, 0, 4, 4));
  glyph.SetTransparent(true);
  target.Canvas()->Draw(1, 1, glyph);
  EXPECT_EQ(target.PixelColor(1, 1), clRed);
  EXPECT_EQ(target.PixelColor(2, 1), clLime);
  EXPECT_EQ(target.PixelColor(1, 2), clLime);
  EXPECT_EQ(target.PixelColor(2, 2), clBlue);
  EXPECT_EQ(target.PixelColor(0, 0), clLime);
}

TEST(Bitmap, SavedImageLoadsBackIdentically) {
  // Each format is saved to a stream and loaded again, and every pixel is compared with the
  // source; pf15bit is not in this list.
  for (TPixelFormat format : {TPixelFormat::pf1bit, TPixelFormat::pf4bit, TPixelFormat::pf8bit,
                              TPixelFormat::pf16bit, TPixelFormat::pf24bit, TPixelFormat::pf32bit}) {
    TBitmap bitmap(5, 3, format);
    bitmap.Canvas()->SetPixel(0, 0, clBlack);
    bitmap.Canvas()->SetPixel(4, 2, clBlack);
    TMemoryStream stream;
    bitmap.SaveToStream(stream);
    stream.SetPosition(0);
    TBitmap loaded;
    ASSERT_TRUE(loaded.LoadFromStream(stream)) << static_cast<int>(format);
    EXPECT_EQ(loaded.Width(), 5);
    EXPECT_EQ(loaded.Height(), 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(loaded.PixelColor(x, y), bitmap.PixelColor(x, y));
  }
}

// TTestFiler gathers the entries that DefineProperties registers. A non-empty bitmap reports
// hasData, and its writer emits a BMP longer than the 14-byte file header, beginning with 'B'.
TEST(Bitmap, DataPropertyReadsAndWritesAWholeBmpImage) {
  TBitmap source(3, 2);
  source.Canvas()->SetPixel(1, 1, clRed);
  TTestFiler writer;
  source.DefineProperties(writer);
  ASSERT_TRUE(writer.entries.count(L"Data"));
  ASSERT_TRUE(writer.entries[L"Data"].hasData);
  TMemoryStream stream;
  writer.entries[L"Data"].write(stream);
  ASSERT_GT(stream.Size(), 14);
  EXPECT_EQ(stream.Memory()[0], 'B');

  TBitmap target;
  TTestFiler reader;
  target.DefineProperties(reader);
  // The reader's entry is built from the empty target, so hasData is false, yet its read callback
  // still loads the stream.
  EXPECT_FALSE(reader.entries[L"Data"].hasData);  // an empty bitmap stores nothing
  stream.SetPosition(0);
  reader.entries[L"Data"].read(stream);
  EXPECT_EQ(target.Width(), 3);
  EXPECT_EQ(target.PixelColor(1, 1), clRed);
}

TEST(Bitmap, ChangesAreReported) {
  TBitmap bitmap;
  int changes = 0;
  bitmap.OnChange = [&](TObject*) { ++changes; };
  // One change for the first resize and one for the drawing; resizing to the same 2×2 reports
  // nothing.
  bitmap.SetSize(2, 2);
  EXPECT_EQ(changes, 1);
  bitmap.Canvas()->FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(bitmap.Modified);
  bitmap.SetSize(2, 2);  // no change
  EXPECT_EQ(changes, 2);
}

TEST(Bitmap, HandleCanBeSelectedElsewhereWhileTheCanvasIsInUse) {
  TBitmap bitmap(2, 2);
  bitmap.Canvas()->SetPixel(0, 0, clRed);
  TMemoryDC other;
  // The bitmap's handle is selected into a second DC after its canvas has drawn; Selected reports
  // whether that worked.
  TSelectObject select(other, bitmap.Handle());
  EXPECT_TRUE(select.Selected());
  EXPECT_EQ(GetPixel(other, 0, 0), clRed);
}

TEST(Bitmap, PublishesItsPropertiesForDescriptions) {
  const TClassInfo& info = TBitmap::StaticClass();
  for (const wchar_t* name : {L"Width", L"Height", L"Transparent", L"TransparentColor", L"PixelFormat"})
    EXPECT_NE(info.FindProperty(name), nullptr) << name;
  TBitmap bitmap;
  // SetPropertyByName parses text: an enumeration by its identifier and a boolean from "True".
  EXPECT_TRUE(SetPropertyByName(bitmap, L"PixelFormat", L"pf8bit"));
  EXPECT_EQ(bitmap.PixelFormat(), TPixelFormat::pf8bit);
  EXPECT_TRUE(SetPropertyByName(bitmap, L"Transparent", L"True"));
  EXPECT_TRUE(bitmap.Transparent());
}

}  // namespace
