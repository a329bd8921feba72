// TImageList: masked strips, drawing with the mask, the "Bitmap" property of descriptions.
#include <gtest/gtest.h>

#include "framework/core/Streams.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GraphicsRegistration.h"
#include "framework/ui/graphics/ImageList.h"
#include "tests/win/graphics/TestFiler.h"

namespace {

// Two 3 × 3 images side by side: image 0 red, image 1 blue, each with a magenta bottom row.
void MakeStrip(TBitmap& strip) {
  strip.SetSize(6, 3);
  strip.Canvas()->Brush()->SetColor(clRed);
  strip.Canvas()->FillRect(Rect(0, 0, 3, 3));
  strip.Canvas()->Brush()->SetColor(clBlue);
  strip.Canvas()->FillRect(Rect(3, 0, 6, 3));
  strip.Canvas()->Brush()->SetColor(clFuchsia);
  strip.Canvas()->FillRect(Rect(0, 2, 6, 3));
}

void ExpectSecondImageDrawnMasked(TImageList& list) {
  TBitmap target(5, 5);
  target.Canvas()->Brush()->SetColor(clLime);
  target.Canvas()->FillRect(Rect(0, 0, 5, 5));
  list.Draw(*target.Canvas(), 1, 1, 1);
  EXPECT_EQ(target.PixelColor(1, 1), clBlue);
  EXPECT_EQ(target.PixelColor(3, 2), clBlue);
  EXPECT_EQ(target.PixelColor(1, 3), clLime);  // the magenta row is masked out
  EXPECT_EQ(target.PixelColor(3, 3), clLime);
  EXPECT_EQ(target.PixelColor(4, 1), clLime);  // outside the image
}

TEST(ImageList, AddMaskedSplitsTheStripAndDrawsThroughTheMask) {
  TImageList list(nullptr);
  list.SetWidth(3);
  list.SetHeight(3);
  TBitmap strip;
  MakeStrip(strip);
  EXPECT_EQ(list.AddMasked(strip, clFuchsia), 0);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(strip.PixelColor(0, 2), clFuchsia);  // the caller's bitmap is left as it was
  ExpectSecondImageDrawnMasked(list);

  TBitmap single;
  list.GetBitmap(0, single);
  EXPECT_EQ(single.Width(), 3);
  EXPECT_EQ(single.PixelColor(1, 1), clRed);
  EXPECT_EQ(single.PixelColor(1, 2), clWhite);  // masked pixels show the canvas brush
}

TEST(ImageList, AddWithAMaskBitmap) {
  TImageList list(nullptr);
  list.SetWidth(3);
  list.SetHeight(3);
  TBitmap strip, mask(6, 3, TPixelFormat::pf1bit);
  MakeStrip(strip);
  mask.Canvas()->Brush()->SetColor(clBlack);
  mask.Canvas()->FillRect(Rect(0, 0, 6, 2));  // black: opaque; the white bottom row: transparent
  EXPECT_EQ(list.Add(strip, &mask), 0);
  ExpectSecondImageDrawnMasked(list);
}

TEST(ImageList, SizeChangeEmptiesTheList) {
  TImageList list(nullptr);
  TBitmap strip(32, 16);
  list.AddMasked(strip, clFuchsia);
  EXPECT_EQ(list.Count(), 2);
  list.SetWidth(8);
  EXPECT_EQ(list.Count(), 0);
  list.Draw(*strip.Canvas(), 0, 0, 5);  // an index past the end draws nothing and does not fail
}

TEST(ImageList, BitmapPropertyReadsAStripWithItsBottomLeftColourAsMask) {
  TBitmap strip;
  MakeStrip(strip);
  TMemoryStream data;
  strip.SaveToStream(data);

  TImageList list(nullptr);
  list.SetWidth(3);
  list.SetHeight(3);
  TTestFiler reader;
  list.DefineProperties(reader);
  ASSERT_TRUE(reader.entries.count(L"Bitmap"));
  EXPECT_FALSE(reader.entries[L"Bitmap"].hasData);
  data.SetPosition(0);
  reader.entries[L"Bitmap"].read(data);
  EXPECT_EQ(list.Count(), 2);
  ExpectSecondImageDrawnMasked(list);

  // Written back and read into another list, the images and masks survive.
  TTestFiler writer;
  list.DefineProperties(writer);
  ASSERT_TRUE(writer.entries[L"Bitmap"].hasData);
  TMemoryStream written;
  writer.entries[L"Bitmap"].write(written);
  TImageList again(nullptr);
  again.SetWidth(3);
  again.SetHeight(3);
  TTestFiler reader2;
  again.DefineProperties(reader2);
  written.SetPosition(0);
  reader2.entries[L"Bitmap"].read(written);
  EXPECT_EQ(again.Count(), 2);
  ExpectSecondImageDrawnMasked(again);
}

TEST(ImageList, RegisteredForDescriptions) {
  RegisterGraphicsClasses();
  const TClassInfo* info = FindClass(L"TImageList");
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->Create, nullptr);
  TComponent owner(nullptr);
  TComponent* created = info->Create(&owner);
  EXPECT_TRUE(created->Is<TImageList>());
  EXPECT_TRUE(SetPropertyByName(*created, L"Width", L"24"));
  EXPECT_EQ(static_cast<TImageList*>(created)->Width(), 24);
  EXPECT_EQ(owner.ComponentCount(), 1);
  for (const wchar_t* name : {L"TFont", L"TBitmap", L"TBrush", L"TPen"}) EXPECT_NE(FindClass(name), nullptr) << name;
}

}  // namespace
