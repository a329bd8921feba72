// 100 000 create-and-free cycles of every class that owns GDI handles. Wine's GDI handle table
// holds about 65 000 handles per process, so one leaked handle per cycle makes a creation fail
// before the loop ends; every creation is checked.
#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/ImageList.h"

namespace {

constexpr int kCycles = 100000;

// The loop can see a leak at all: handles kept alive run out before kCycles creations.
TEST(GdiLeak, TheHandleTableRunsOutWithinTheLoop) {
  std::vector<HBRUSH> kept;
  for (int i = 0; i < kCycles; ++i) {
    HBRUSH brush = CreateSolidBrush(RGB(i & 0xFF, 0, 0));
    if (!brush) break;
    kept.push_back(brush);
  }
  const size_t created = kept.size();
  for (HBRUSH b : kept) DeleteObject(b);
  EXPECT_LT(created, static_cast<size_t>(kCycles));
  EXPECT_GT(created, static_cast<size_t>(kCycles) / 4) << "creation failed early for another reason";
  RecordProperty("handles_before_exhaustion", static_cast<int>(created));
  // And once freed, creation works again.
  HBRUSH again = CreateSolidBrush(0);
  EXPECT_NE(again, nullptr);
  DeleteObject(again);
}

TEST(GdiLeak, FontBrushAndPen) {
  // Each handle is made, the object changed (the handle made again), then everything freed.
  for (int i = 0; i < kCycles; ++i) {
    TFont font;
    TBrush brush;
    TPen pen;
    ASSERT_TRUE(font.Handle() && brush.Handle() && pen.Handle()) << "cycle " << i;
    font.SetHeight(-20 - (i & 7));
    brush.SetColor(static_cast<TColor>(i & 0xFFFFFF));
    pen.SetWidth(2 + (i & 1));
    ASSERT_TRUE(font.Handle() && brush.Handle() && pen.Handle()) << "cycle " << i;
  }
}

TEST(GdiLeak, BitmapWithItsCanvasAndObjects) {
  for (int i = 0; i < kCycles; ++i) {
    TBitmap bitmap(2, 2);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush()->SetColor(clRed);
    canvas->FillRect(Rect(0, 0, 1, 1));
    canvas->TextWidth(L"x");
    ASSERT_EQ(bitmap.PixelColor(0, 0), clRed) << "cycle " << i;
    bitmap.SetSize(3, 1);  // a new DIB; the canvas lets the old one go
    ASSERT_NE(bitmap.Handle(), nullptr) << "cycle " << i;
  }
}

TEST(GdiLeak, CanvasOverABorrowedDc) {
  TBitmap target(2, 2);
  HDC dc = target.Canvas()->Handle();
  for (int i = 0; i < kCycles; ++i) {
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.Font()->SetHeight(-12 - (i & 3));
    ASSERT_GT(canvas.TextHeight(L"x"), 0) << "cycle " << i;
    canvas.Pen()->SetColor(clBlue);
    canvas.Rectangle(0, 0, 2, 2);
  }
}

TEST(GdiLeak, ImageList) {
  TBitmap strip(4, 2);
  for (int i = 0; i < kCycles / 4; ++i) {  // each cycle makes several bitmaps and DCs inside comctl32
    TImageList list(nullptr);
    list.SetWidth(2);
    list.SetHeight(2);
    ASSERT_EQ(list.AddMasked(strip, clFuchsia), 0) << "cycle " << i;
    ASSERT_EQ(list.Count(), 2) << "cycle " << i;
  }
}

}  // namespace
