/*
 * Supplies the default measuring and drawing of owner-drawn menu items, used by TMenuItem when no
 * handler replaces them. A main menu's bar items get only their caption, centred and padded, and
 * separators get a fixed height and an etched line. Other items get a glyph column with the image
 * or a check mark, then the caption, with the shortcut aligned to the opposite side. Sizes come
 * from DrawText on the canvas's DC, and the margins used to measure match those used to draw.
 */
#include "framework/ui/menus/MenuItemPainter.h"

#include <algorithm>

#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/ImageList.h"
#include "framework/ui/menus/Hotkey.h"
#include "framework/ui/menus/Menu.h"

namespace {
constexpr int kGlyphMargin = 3;     // left of the glyph column
constexpr int kTextGap = 6;         // between glyph column and caption
constexpr int kShortCutGap = 16;    // between caption and shortcut
constexpr int kRightMargin = 8;
constexpr int kSeparatorHeight = 8;
constexpr int kBarPadding = 8;      // added to a bar item's caption width

SIZE GlyphSize(const TMenuItem& item) {
  if (TImageList* images = item.GetImageList()) return SIZE{images->Width(), images->Height()};
  // Without an image list, the glyph space is 16 by 16 pixels; the check mark uses it too.
  return SIZE{16, 16};
}

bool RightToLeft(const TMenuItem& item) {
  TMenu* menu = item.GetParentMenu();
  return menu && menu->IsRightToLeft();
}

// The caption's size as DrawText lays it out ("&" markers take no room).
SIZE CaptionSize(TCanvas& canvas, const String& caption) {
  canvas.TextExtent(L" ");  // selects the canvas font into the DC
  RECT r{0, 0, 0, 0};
  // An empty caption or a lone marker is measured as a single space instead.
  const String shown = caption.empty() || caption == L"&" ? String(L" ") : caption;
  DrawTextW(canvas.Handle(), shown.c_str(), static_cast<int>(shown.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

void DrawCaption(TCanvas& canvas, const String& text, RECT r, UINT format) {
  canvas.TextExtent(L" ");
  DrawTextW(canvas.Handle(), text.c_str(), static_cast<int>(text.size()), &r,
            format | DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS);
}
}  // namespace

void DefaultMeasureMenuItem(TMenuItem& item, TCanvas& canvas, int& width, int& height) {
  const SIZE text = CaptionSize(canvas, item.Caption());
  if (item.IsTopLevel()) {
    // Example: a bar caption of 30 by 15 pixels asks for 38 by 19.
    width = text.cx + kBarPadding;
    height = text.cy + 4;
    return;
  }
  if (item.IsLine()) {
    width = 0;
    height = kSeparatorHeight;
    return;
  }
  const SIZE glyph = GlyphSize(item);
  // Example: with 16-pixel glyphs and a 60-pixel caption, the width is 3 + 16 + 6 + 60 + 8 = 93; a
  // 40-pixel shortcut adds 16 + 40.
  width = kGlyphMargin + glyph.cx + kTextGap + text.cx + kRightMargin;
  if (item.ShortCut() != scNone) width += kShortCutGap + CaptionSize(canvas, item.ShortCutText()).cx;
  height = std::max<int>(text.cy, glyph.cy) + 4;
}

void DefaultDrawMenuItem(TMenuItem& item, TCanvas& canvas, const TRect& rect, TOwnerDrawState state) {
  const bool selected = state.Contains(TOwnerDrawStateItem::odSelected);
  // A grayed or disabled bit in the state draws the item as disabled even when the item itself is
  // enabled.
  const bool enabled = item.Enabled() && !state.Contains(TOwnerDrawStateItem::odDisabled) &&
                       !state.Contains(TOwnerDrawStateItem::odGrayed);
  const bool rtl = RightToLeft(item);
  canvas.Brush()->SetStyle(TBrushStyle::bsSolid);
  canvas.Brush()->SetColor(selected ? clHighlight : (item.IsTopLevel() ? clBtnFace : clMenu));
  canvas.FillRect(rect);
  HDC dc = canvas.Handle();
  if (item.IsLine()) {
    // The line starts one pixel above the middle and is inset 2 pixels at each side; BF_TOP draws
    // only its upper edge.
    RECT line{rect.left + 2, rect.top + (rect.bottom - rect.top) / 2 - 1, rect.right - 2, rect.bottom};
    DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
    return;
  }
  if (item.Default()) {
    TFontStyles style = canvas.Font()->Style();
    // The bold style stays on this canvas's font; TMenu::DrawItem makes a fresh canvas for each
    // item, so it does not carry over.
    canvas.Font()->SetStyle(style.Include(TFontStyle::fsBold));
  }
  SetBkMode(dc, TRANSPARENT);
  const COLORREF textColor =
      ColorToRGB(!enabled ? clGrayText : (selected ? clHighlightText : clMenuText));
  // With odNoAccel the "&" is still taken as a marker, but its underline is hidden.
  const UINT prefix = state.Contains(TOwnerDrawStateItem::odNoAccel) ? DT_HIDEPREFIX : 0;
  if (item.IsTopLevel()) {
    SetTextColor(dc, textColor);
    DrawCaption(canvas, item.Caption(), rect, DT_CENTER | prefix);
    return;
  }

  const SIZE glyph = GlyphSize(item);
  // In right-to-left menus the glyph column moves to the right edge.
  const int glyphLeft = rtl ? rect.right - kGlyphMargin - glyph.cx : rect.left + kGlyphMargin;
  const int glyphTop = rect.top + (rect.bottom - rect.top - glyph.cy) / 2;
  RECT box{glyphLeft, glyphTop, glyphLeft + glyph.cx, glyphTop + glyph.cy};
  TImageList* images = item.GetImageList();
  // An index outside the list falls through to the check-mark branch.
  if (images && item.ImageIndex() >= 0 && item.ImageIndex() < images->Count()) {
    if (item.Checked()) {
      // A checked item with an image shows the check as a sunken frame one pixel around the image.
      RECT frame{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
      DrawEdge(dc, &frame, BDR_SUNKENINNER, BF_RECT);
    }
    images->Draw(canvas, box.left, box.top, item.ImageIndex(), enabled);
  } else if (item.Checked()) {
    // DFC_MENU draws a black mark on white; it becomes the text colour on the item's background
    // when combined through a monochrome mask.
    const int w = box.right - box.left, h = box.bottom - box.top;
    TMemoryDC maskDC(dc);
    TOwnedBitmap mask(CreateBitmap(w, h, 1, 1, nullptr));
    {
      TSelectObject useMask(maskDC, mask);
      RECT all{0, 0, w, h};
      DrawFrameControl(maskDC, &all, DFC_MENU, item.RadioItem() ? DFCS_MENUBULLET : DFCS_MENUCHECK);
      // For a BitBlt from a monochrome source, the destination's text and background colours map
      // the source's black and white bits, which the raster operation below relies on.
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkColor(dc, RGB(255, 255, 255));
      TOwnedBrush ink(CreateSolidBrush(textColor));
      HGDIOBJ oldBrush = SelectObject(dc, ink);
      // Where the mask is black (the mark), paint the ink; elsewhere keep the destination.
      BitBlt(dc, box.left, box.top, w, h, maskDC, 0, 0, 0x00B8074A);  // (brush & ~src) | (dst & src)
      SelectObject(dc, oldBrush);
    }
  }

  SetTextColor(dc, textColor);
  RECT text = rect;
  if (rtl) {
    text.left += kRightMargin;
    // The caption lies between the glyph column's gap and the outer margin, on the same sides the
    // measure counted them.
    text.right = box.left - kTextGap;
  } else {
    text.left = box.right + kTextGap;
    text.right -= kRightMargin;
  }
  DrawCaption(canvas, item.Caption(), text, (rtl ? DT_RIGHT | DT_RTLREADING : DT_LEFT) | prefix);
  // The shortcut uses the caption's rectangle, aligned to the side opposite the caption.
  if (item.ShortCut() != scNone)
    DrawCaption(canvas, item.ShortCutText(), text, rtl ? DT_LEFT : DT_RIGHT);
}
