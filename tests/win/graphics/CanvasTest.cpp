// TCanvas and its font, brush and pen: probes of filled, framed and written pixels; lazily
// created, cached and recreated handles; the DC's own objects back in place on release.
#include <gtest/gtest.h>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GraphicsErrors.h"
#include "framework/ui/base/Published.h"

namespace {

// A white 40 × 20 bitmap to draw on.
struct Surface {
  // bitmap must stay declared before canvas: members initialise in order, and canvas binds to the
  // bitmap's canvas.
  TBitmap bitmap{40, 20};
  TCanvas& canvas = *bitmap.Canvas();
  // Scans the half-open rectangle, left and top inclusive, right and bottom exclusive; an empty
  // rectangle gives true.
  bool AllWhite(const TRect& r) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (bitmap.PixelColor(x, y) != clWhite) return false;
    return true;
  }
};

TEST(Canvas, FillFrameRectangleAndLineProbes) {
  Surface s;
  s.canvas.Brush()->SetColor(clRed);
  // Rect(2, 2, 5, 4) covers x 2–4 and y 2–3, which the four probes check from inside and just past
  // each edge.
  s.canvas.FillRect(Rect(2, 2, 5, 4));
  EXPECT_EQ(s.bitmap.PixelColor(2, 2), clRed);
  EXPECT_EQ(s.bitmap.PixelColor(4, 3), clRed);
  EXPECT_EQ(s.bitmap.PixelColor(5, 3), clWhite);  // right and bottom edges are exclusive
  EXPECT_EQ(s.bitmap.PixelColor(4, 4), clWhite);

  s.canvas.Brush()->SetColor(clBlue);
  // FrameRect draws a one-pixel border with the brush, not the pen, so the blue brush colour shows
  // on the edges.
  s.canvas.FrameRect(Rect(10, 2, 15, 7));
  EXPECT_EQ(s.bitmap.PixelColor(10, 2), clBlue);
  EXPECT_EQ(s.bitmap.PixelColor(14, 6), clBlue);
  EXPECT_EQ(s.bitmap.PixelColor(12, 4), clWhite);  // inside stays

  s.canvas.Pen()->SetColor(clLime);
  s.canvas.Brush()->SetColor(clYellow);
  // Rectangle outlines with the pen and fills with the brush: lime at the corner, yellow inside.
  s.canvas.Rectangle(20, 2, 26, 8);
  EXPECT_EQ(s.bitmap.PixelColor(20, 2), clLime);
  EXPECT_EQ(s.bitmap.PixelColor(23, 5), clYellow);

  s.canvas.Pen()->SetColor(clBlack);
  s.canvas.MoveTo(0, 15);
  s.canvas.LineTo(10, 15);
  EXPECT_EQ(s.bitmap.PixelColor(0, 15), clBlack);
  EXPECT_EQ(s.bitmap.PixelColor(9, 15), clBlack);
  EXPECT_EQ(s.bitmap.PixelColor(10, 15), clWhite);  // the end point is not drawn
  // LineTo leaves the pen position at its end point, ready for the next segment.
  EXPECT_EQ(s.canvas.PenPos().x, 10);

  s.canvas.Brush()->SetStyle(TBrushStyle::bsClear);
  s.canvas.FillRect(Rect(30, 10, 35, 15));  // a hollow brush paints nothing
  EXPECT_TRUE(s.AllWhite(Rect(30, 10, 35, 15)));
}

TEST(Canvas, TextIsDrawnMeasuredAndClipped) {
  Surface s;
  s.canvas.Font()->SetColor(clBlack);
  // A clear brush draws text without a background, so only glyph pixels change.
  s.canvas.Brush()->SetStyle(TBrushStyle::bsClear);
  const int w1 = s.canvas.TextWidth(L"W");
  const int w3 = s.canvas.TextWidth(L"WWW");
  EXPECT_GT(w1, 0);
  // Three W's are wider than two single ones, so width grows with the text.
  EXPECT_GT(w3, 2 * w1);
  EXPECT_GT(s.canvas.TextHeight(L"W"), 5);
  // Only a positive width is required for the Chinese text; glyph shapes depend on installed
  // fonts.
  EXPECT_GT(s.canvas.TextWidth(L"系统设置"), 0);

  s.canvas.TextOut(1, 1, L"WW");
  // Some pixel inside the text's measured box must differ from white.
  EXPECT_FALSE(s.AllWhite(Rect(1, 1, 1 + s.canvas.TextWidth(L"WW"), 1 + s.canvas.TextHeight(L"W"))));

  Surface clipped;
  clipped.canvas.Brush()->SetColor(clYellow);
  // The brush is solid here, so TextRect fills the background yellow even where no glyph falls,
  // and clips everything to the rectangle.
  clipped.canvas.TextRect(Rect(0, 0, 6, 20), 0, 0, L"WWWWWW");
  EXPECT_EQ(clipped.bitmap.PixelColor(5, 19), clYellow);  // opaque background inside the rectangle
  EXPECT_TRUE(clipped.AllWhite(Rect(6, 0, 40, 20)));      // nothing past its right edge
}

TEST(Canvas, BiggerFontGivesTallerText) {
  Surface s;
  const int small = s.canvas.TextHeight(L"W");
  // A negative height asks for a character height in pixels, as in LOGFONT.
  s.canvas.Font()->SetHeight(-30);  // the canvas must select the new font
  EXPECT_GT(s.canvas.TextHeight(L"W"), small + 10);
}

// No handle exists until Handle() is first called; later calls return the cached one until a
// property really changes.
TEST(Font, HandleIsCachedAndMadeAgainAfterAChange) {
  TFont font;
  int changes = 0;
  font.OnChange = [&](TObject*) { ++changes; };
  EXPECT_FALSE(font.HandleAllocated());
  HFONT first = font.Handle();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(font.Handle(), first);

  font.SetHeight(font.Height());  // the same value is no change
  font.SetName(font.Name());
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(font.Handle(), first);

  // Each of the four calls changes a value, so OnChange fires once per call.
  font.SetHeight(-20);
  font.SetStyle({TFontStyle::fsBold, TFontStyle::fsItalic});
  font.SetCharset(GB2312_CHARSET);
  font.SetName(L"宋体");
  EXPECT_EQ(changes, 4);
  LOGFONTW lf{};
  // GetObjectW returns the byte count written, so equality means the whole LOGFONTW was filled.
  ASSERT_EQ(GetObjectW(font.Handle(), sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_EQ(lf.lfHeight, -20);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_TRUE(lf.lfItalic);
  EXPECT_EQ(lf.lfCharSet, GB2312_CHARSET);
  EXPECT_EQ(String(lf.lfFaceName), L"宋体");

  TFont copy;
  int copyChanges = 0;
  copy.OnChange = [&](TObject*) { ++copyChanges; };
  // Several properties differ, yet Assign fires OnChange only once.
  copy.Assign(font);
  EXPECT_EQ(copyChanges, 1);
  EXPECT_EQ(copy.Name(), L"宋体");
  EXPECT_EQ(copy.Height(), -20);
  EXPECT_EQ(copy.Style(), (TFontStyles{TFontStyle::fsBold, TFontStyle::fsItalic}));
  HFONT copyHandle = copy.Handle();
  copy.Assign(font);  // nothing differs: no change, the handle stays
  EXPECT_EQ(copyChanges, 1);
  EXPECT_EQ(copy.Handle(), copyHandle);
}

TEST(Font, SizeAndHeightConvertThroughTheScreenResolution) {
  TFont font;
  font.SetSize(9);
  // Height is -MulDiv(size, ppi, 72); at 96 ppi, 9 points gives -12, and Size converts back to 9.
  EXPECT_EQ(font.Height(), -MulDiv(9, ScreenPixelsPerInch(), 72));
  EXPECT_EQ(font.Size(), 9);
}

TEST(Font, PublishedPropertiesAcceptDescriptionNames) {
  const TPropInfo* charset = TFont::StaticClass().FindProperty(L"Charset");
  ASSERT_NE(charset, nullptr);
  ASSERT_NE(charset->IdentToOrdinal, nullptr);
  int64_t value = 0;
  // 134 and 1 are the Windows values of GB2312_CHARSET and DEFAULT_CHARSET; lower case is
  // accepted, and an unknown name returns false.
  EXPECT_TRUE(charset->IdentToOrdinal(L"GB2312_CHARSET", value));
  EXPECT_EQ(value, 134);
  EXPECT_TRUE(charset->IdentToOrdinal(L"default_charset", value));
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(charset->IdentToOrdinal(L"KLINGON_CHARSET", value));

  TFont font;
  EXPECT_TRUE(SetPropertyByName(font, L"Name", L"宋体"));
  EXPECT_TRUE(SetPropertyByName(font, L"Height", L"-13"));
  EXPECT_TRUE(SetPropertyByName(font, L"Pitch", L"fpFixed"));
  EXPECT_EQ(font.Name(), L"宋体");
  EXPECT_EQ(font.Height(), -13);
  EXPECT_EQ(font.Pitch(), TFontPitch::fpFixed);
  const TPropInfo* style = TFont::StaticClass().FindProperty(L"Style");
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->Kind, TPropKind::Set);
  // fsUnderline has ordinal 2 in the set's enumeration.
  EXPECT_EQ(style->Enum->ValueOf(L"fsUnderline"), 2);
  const TPropInfo* color = TFont::StaticClass().FindProperty(L"Color");
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color->Kind, TPropKind::Color);
}

TEST(Canvas, ReleasingTheDcPutsItsOwnObjectsBack) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  // The DC's own font, brush and pen are recorded before the canvas selects anything.
  const HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT), brush = GetCurrentObject(dc, OBJ_BRUSH),
                pen = GetCurrentObject(dc, OBJ_PEN);
  {
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.Brush()->SetColor(clRed);
    canvas.Rectangle(0, 0, 2, 2);
    canvas.TextWidth(L"x");
    // Drawing and measuring select the canvas's objects into the DC.
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), canvas.Font()->Handle());
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), canvas.Brush()->Handle());
    // A change deselects the old font before freeing it; the next call selects the new one.
    canvas.Font()->SetHeight(-25);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    canvas.TextWidth(L"x");
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), canvas.Font()->Handle());
    // Detaching puts the DC's original objects back, so the DC stays usable by its owner.
    canvas.SetHandle(nullptr);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    // Attached again and drawn on, so the destructor has something to release.
    canvas.SetHandle(dc);
    canvas.FillRect(Rect(0, 0, 1, 1));
  }  // the destructor lets the DC go too
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
  // The canvas never owned the DC; the test deletes it.
  DeleteDC(dc);
}

// A canvas that gets its DC on demand, as a control's canvas will.
class TOnDemandCanvas : public TCanvas {
 public:
  explicit TOnDemandCanvas(HDC dc) : dc_(dc) {}
  int created = 0;

 protected:
  // Runs when the canvas needs a DC and has none; after SetHandle the DC is kept, so the second
  // FillRect reuses it and created stays 1.
  void CreateHandle() override {
    ++created;
    SetHandle(dc_);
  }

 private:
  HDC dc_;
};

TEST(Canvas, ObtainsItsDcThroughCreateHandle) {
  TBitmap bitmap(4, 4);
  // Borrows the bitmap's DC, so drawing here lands in the bitmap's pixels.
  TOnDemandCanvas canvas(bitmap.Canvas()->Handle());
  canvas.Brush()->SetColor(clRed);
  canvas.FillRect(Rect(0, 0, 2, 2));
  canvas.FillRect(Rect(2, 2, 4, 4));
  EXPECT_EQ(canvas.created, 1);
  EXPECT_EQ(bitmap.PixelColor(3, 3), clRed);
  // Gives the borrowed DC back with its own objects before the bitmap and its canvas go.
  canvas.SetHandle(nullptr);
}

TEST(Canvas, WithoutADcDrawingRaises) {
  TCanvas canvas;
  // A plain canvas has no way to get a DC, so drawing and even reading Handle() throw.
  EXPECT_THROW(canvas.FillRect(Rect(0, 0, 1, 1)), EInvalidGraphicOperation);
  EXPECT_THROW(canvas.Handle(), EInvalidGraphicOperation);
}

TEST(Canvas, CopyRectStretchesWithTheCopyMode) {
  TBitmap source(2, 1);
  source.Canvas()->SetPixel(0, 0, clRed);
  source.Canvas()->SetPixel(1, 0, clBlue);
  TBitmap target(4, 2);
  // The 2 × 1 source stretches to 4 × 2, so each source pixel becomes a 2 × 2 block.
  target.Canvas()->CopyRect(Rect(0, 0, 4, 2), *source.Canvas(), Rect(0, 0, 2, 1));
  EXPECT_EQ(target.PixelColor(0, 0), clRed);
  EXPECT_EQ(target.PixelColor(1, 1), clRed);
  EXPECT_EQ(target.PixelColor(2, 0), clBlue);
  EXPECT_EQ(target.PixelColor(3, 1), clBlue);
  target.Canvas()->SetCopyMode(NOTSRCCOPY);
  target.Canvas()->CopyRect(Rect(0, 0, 1, 1), *source.Canvas(), Rect(0, 0, 1, 1));
  // NOTSRCCOPY inverts the source: red (255, 0, 0) becomes (0, 255, 255), aqua.
  EXPECT_EQ(target.PixelColor(0, 0), clAqua);  // inverted red
}

TEST(Canvas, StretchDrawScalesABitmap) {
  TBitmap glyph(1, 1);
  glyph.Canvas()->SetPixel(0, 0, clRed);
  TBitmap target(4, 4);
  // The 1 × 1 glyph fills (1, 1)–(3, 3), whose right and bottom edges are exclusive, so (3, 3)
  // stays white.
  target.Canvas()->StretchDraw(Rect(1, 1, 3, 3), glyph);
  EXPECT_EQ(target.PixelColor(1, 1), clRed);
  EXPECT_EQ(target.PixelColor(2, 2), clRed);
  EXPECT_EQ(target.PixelColor(3, 3), clWhite);
  EXPECT_EQ(target.PixelColor(0, 0), clWhite);
}

TEST(BrushAndPen, HandlesFollowTheirProperties) {
  TBrush brush;
  HBRUSH solid = brush.Handle();
  LOGBRUSH lb{};
  ASSERT_TRUE(GetObjectW(solid, sizeof lb, &lb));
  // A new brush is solid white.
  EXPECT_EQ(lb.lbColor, clWhite);
  brush.SetColor(clRed);
  ASSERT_TRUE(GetObjectW(brush.Handle(), sizeof lb, &lb));
  EXPECT_EQ(lb.lbColor, clRed);
  brush.SetStyle(TBrushStyle::bsDiagCross);
  ASSERT_TRUE(GetObjectW(brush.Handle(), sizeof lb, &lb));
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_HATCHED));
  brush.SetStyle(TBrushStyle::bsClear);
  // A clear brush uses the stock NULL_BRUSH, not a created handle.
  EXPECT_EQ(brush.Handle(), GetStockObject(NULL_BRUSH));
  brush.SetColor(clBtnFace);  // a colour makes a hollow brush solid, system colours resolved
  EXPECT_EQ(brush.Style(), TBrushStyle::bsSolid);
  ASSERT_TRUE(GetObjectW(brush.Handle(), sizeof lb, &lb));
  EXPECT_EQ(lb.lbColor, GetSysColor(COLOR_BTNFACE));

  TPen pen;
  pen.SetWidth(3);
  pen.SetColor(clBlue);
  LOGPEN lp{};
  ASSERT_TRUE(GetObjectW(pen.Handle(), sizeof lp, &lp));
  EXPECT_EQ(lp.lopnWidth.x, 3);
  EXPECT_EQ(lp.lopnColor, clBlue);
  pen.SetMode(TPenMode::pmXor);
  // The pen mode is not part of the pen handle; Rop2 gives the drawing mode the canvas applies to
  // the DC.
  EXPECT_EQ(pen.Rop2(), R2_XORPEN);
  pen.SetMode(TPenMode::pmCopy);
  EXPECT_EQ(pen.Rop2(), R2_COPYPEN);
}

TEST(Canvas, PenModeIsAppliedToTheDc) {
  Surface s;
  s.canvas.Pen()->SetColor(clWhite);
  s.canvas.Pen()->SetMode(TPenMode::pmXor);
  s.canvas.MoveTo(0, 0);
  s.canvas.LineTo(3, 0);
  // Drawing white in xor mode over white gives black, proving the mode reached the DC.
  EXPECT_EQ(s.bitmap.PixelColor(1, 0), clBlack);  // white xor white
}

}  // namespace
