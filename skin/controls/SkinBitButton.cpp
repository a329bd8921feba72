/*
 * Draws a bitmap button from the skin's button image, with its glyph and caption on top.
 * Everything is drawn into an off-screen bitmap, which is then copied to the target DC in one
 * BitBlt. LayoutGlyphAndCaption places the glyph and the caption from the control's Layout, Margin
 * and Spacing, using the sizes that GlyphSize and CaptionSize measure. DrawGlyph cuts one image
 * out of the glyph strip. When the skinner is bound to a bare window rather than a TBitBtn, it
 * uses the glyph-left layout with the default margin and spacing, and draws no glyph.
 */
#include "skin/controls/SkinBitButton.h"

#include "framework/ui/base/Published.h"
#include "framework/ui/controls/BitBtn.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinObjects.h"

const TClassInfo& TSkinBitButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinBitButton, TSkinButton>(L"TSkinBitButton");
  return info;
}

namespace {

// Button defaults for a control that publishes no layout of its own.
constexpr int kDefaultMargin = -1, kDefaultSpacing = 4;
// A glyph strip's image count is kept below this.
constexpr int kGlyphCountModulus = 128;

// Indexed by the TButtonLayout value. The last two entries both centre the caption in its box.
constexpr UINT kLayoutFormats[] = {DT_LEFT, DT_RIGHT, DT_CENTER, DT_CENTER};

}  // namespace

TGlyphLayout LayoutGlyphAndCaption(TButtonLayout layout, int width, int height, SIZE glyphSize, SIZE textSize,
                                   int margin, int spacing, bool speedButton) {
  const int gw = glyphSize.cx, gh = glyphSize.cy, tw = textSize.cx, th = textSize.cy;
  const bool across = layout == TButtonLayout::blGlyphLeft || layout == TButtonLayout::blGlyphRight;
  TGlyphLayout result;
  result.Format = kLayoutFormats[static_cast<int>(layout)];
  int gx = 0, gy = 0, tx = 0, ty = 0;
  // Centred on the other axis. C++ division truncates toward zero throughout, as intended.
  if (across) {
    // Example: a height of 30 and a glyph height of 16 give gy = (30 - 16 + 1) / 2 = 7.
    gy = (height - gh + 1) / 2;
    ty = (height - th + 1) / 2;
  } else {
    gx = (width - gw + 1) / 2;
    tx = (width - tw + 1) / 2;
  }
  // With no caption or no glyph, there is no gap between them.
  if (tw == 0 || gw == 0) spacing = 0;
  const int size = across ? width : height;
  const int glyphAlong = across ? gw : gh, textAlong = across ? tw : th;
  // When both are free, margin and spacing become equal thirds of the leftover space. For example,
  // width 90, glyph 16 and text 44 give margin = spacing = (90 - 60) / 3 = 10.
  if (margin == -1 && spacing == -1) {
    margin = (size - (glyphAlong + textAlong)) / 3;
    spacing = margin;
  } else if (margin == -1) {
    // When only the margin is free, the pair is centred. For example, width 90, glyph 16, spacing
    // 4 and text 44 give (90 - 64) / 2 = 13, plus 1 for a speed button.
    margin = (size - (glyphAlong + spacing + textAlong)) / 2 + (speedButton ? 1 : 0);
  } else if (spacing == -1) {
    // When only the spacing is free, the gap is half of what remains after the margin, the glyph
    // and the text.
    spacing = ((size - margin - glyphAlong) - textAlong) / 2;
  }
  switch (layout) {
    case TButtonLayout::blGlyphLeft:
      gx = margin;
      tx = margin + gw + spacing;
      break;
    case TButtonLayout::blGlyphRight:
      // The right and bottom layouts measure the margin from the far edge and put the caption
      // before the glyph.
      gx = width - margin - gw;
      tx = gx - spacing - tw;
      break;
    case TButtonLayout::blGlyphTop:
      gy = margin;
      ty = margin + gh + spacing;
      break;
    case TButtonLayout::blGlyphBottom:
      gy = height - margin - gh;
      ty = gy - spacing - th;
      break;
  }
  result.Glyph = TPoint{gx, gy};
  // The caption box is exactly the measured text size, so Format only aligns the text within that
  // box.
  result.Text = TRect{tx, ty, tx + tw, ty + th};
  return result;
}

TSkinBitButton::TSkinBitButton(TComponent* owner) : TSkinButton(owner) {}

SIZE TSkinBitButton::GlyphSize(TBitmap* glyph, int glyphCount) {
  if (!glyph || glyph->Empty()) return SIZE{0, 0};
  // Example: NumGlyphs 4 and a 64-pixel-wide strip give 16-pixel images. A count that reduces to
  // zero or below is treated as 1.
  const int count = glyphCount % kGlyphCountModulus;
  return SIZE{glyph->Width() / (count > 0 ? count : 1), glyph->Height()};
}

HDC TSkinBitButton::TextDC(TCanvas& canvas) {
  canvas.Brush()->SetStyle(TBrushStyle::bsClear);
  HDC dc = canvas.Handle();
  canvas.TextExtent(String());  // selects the font and its colour into the DC
  SetBkMode(dc, TRANSPARENT);
  return dc;
}

SIZE TSkinBitButton::CaptionSize(TCanvas& canvas, const String& caption, int width, int height) {
  if (caption.empty()) return SIZE{0, 0};
  RECT box{0, 0, width, height};
  // DT_CALCRECT only measures: the box is resized to fit the text, and nothing is drawn.
  DrawTextW(TextDC(canvas), caption.c_str(), static_cast<int>(caption.size()), &box, DT_CALCRECT);
  return SIZE{RectWidth(box), RectHeight(box)};
}

void TSkinBitButton::DrawGlyph(TCanvas& canvas, TPoint position, int glyphCount, int index, TBitmap& glyph) {
  const SIZE size = GlyphSize(&glyph, glyphCount);
  if (size.cx <= 0 || size.cy <= 0) return;
  TBitmap image(size.cx, size.cy);
  if (image.Empty()) return;
  // Copies the index-th image of the strip. For example, index 2 of 16-pixel images starts at x =
  // 16.
  BitBlt(image.Canvas()->Handle(), 0, 0, size.cx, size.cy, glyph.Canvas()->Handle(), (index - 1) * size.cx, 0,
         SRCCOPY);
  // The top-left pixel's colour is made transparent, so the skinned face shows through the glyph's
  // background.
  image.SetTransparentColor(image.PixelColor(0, 0));
  image.SetTransparent(true);
  canvas.Draw(position.x, position.y, image);
}

TColor TSkinBitButton::LookTextColor(int state, bool enabled) const {
  return enabled ? StateTextColor(state) : clBtnShadow;
}

void TSkinBitButton::DrawControl(HDC dc, const TRect& rect) {
  TDataSkinButton* buttons = ButtonObject();
  if (!buttons) return;
  RefreshState();
  ButtonState = ButtonStateFrame(Enabled, MouseState & kMouseDown, Focused || (MouseState & kMouseHot));
  const TRect face{0, 0, RectWidth(rect), RectHeight(rect)};
  if (face.right <= 0 || face.bottom <= 0) return;
  ButtonBitmap.SetSize(face.right, face.bottom);
  TCanvas& canvas = *ButtonBitmap.Canvas();
  // The font is set before anything is measured, so CaptionSize below uses the control's own font.
  UseControlFont(canvas, LookTextColor(ButtonState, Enabled));
  HDC memory = canvas.Handle();
  FillBackground(memory, face);
  // Unlike the push button, this takes the frame count from the skin's button object.
  DrawSkinObject(memory, face, buttons->FrameCount, ButtonState, *buttons);

  auto* bitButton = dynamic_cast<TBitBtn*>(Control);
  TBitmap* glyph = bitButton ? bitButton->Glyph() : nullptr;
  const int glyphCount = bitButton ? bitButton->NumGlyphs() : 1;
  RECT client{};
  // The layout uses the window's client size, while the face is sized from rect.
  GetClientRect(Handle, &client);
  const int width = RectWidth(client), height = RectHeight(client);
  const TGlyphLayout layout = LayoutGlyphAndCaption(
      bitButton ? bitButton->Layout() : TButtonLayout::blGlyphLeft, width, height, GlyphSize(glyph, glyphCount),
      CaptionSize(canvas, Caption, width, height), bitButton ? bitButton->Margin() : kDefaultMargin,
      bitButton ? bitButton->Spacing() : kDefaultSpacing, false);
  // Only the first image of the strip is drawn, whatever the button's state.
  if (glyph) DrawGlyph(canvas, layout.Glyph, glyphCount, 1, *glyph);
  TRect textBox = layout.Text;
  DrawTextW(TextDC(canvas), Caption.c_str(), static_cast<int>(Caption.size()), &textBox, layout.Format);
  BitBlt(dc, rect.left, rect.top, face.right, face.bottom, canvas.Handle(), 0, 0, SRCCOPY);
}
