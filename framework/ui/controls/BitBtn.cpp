/*
 * Draws a push button with a glyph and a caption. CreateParams makes the button owner-drawn, and
 * the CN_DRAWITEM that reaches WndProc goes to DrawItem. DrawItem composes the face, the default
 * frame, the glyph frame and the caption in a memory bitmap, then copies it to the button in one
 * BitBlt. Each property setter, like a change to the glyph bitmap, only stores the value and
 * invalidates, so layout is worked out again on every paint.
 */
#include "framework/ui/controls/BitBtn.h"

#include <algorithm>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/Font.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TBitBtn::StaticClass() {
  static const TClassInfo info = rtti::Describe<TBitBtn, TButton>(
      L"TBitBtn", {rtti::Object<TBitBtn>(L"Glyph", [](TBitBtn& b) -> TPersistent* { return b.Glyph(); }),
                   rtti::Prop<TBitBtn>(L"NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs),
                   rtti::Prop<TBitBtn>(L"Layout", &TBitBtn::Layout, &TBitBtn::SetLayout),
                   rtti::Prop<TBitBtn>(L"Margin", &TBitBtn::Margin, &TBitBtn::SetMargin),
                   rtti::Prop<TBitBtn>(L"Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing)});
  return info;
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), glyph_(std::make_unique<TBitmap>()) {
  glyph_->OnChange = [this](TObject*) { Invalidate(); };
}

TBitBtn::~TBitBtn() = default;

void TBitBtn::SetNumGlyphs(int n) {
  // Values out of range are pulled in: 0 becomes 1 and 7 becomes 4.
  numGlyphs_ = std::clamp(n, 1, 4);
  Invalidate();
}
void TBitBtn::SetLayout(TButtonLayout v) {
  layout_ = v;
  Invalidate();
}
void TBitBtn::SetMargin(int v) {
  margin_ = v;
  Invalidate();
}
void TBitBtn::SetSpacing(int v) {
  spacing_ = v;
  Invalidate();
}

void TBitBtn::CreateParams(TCreateParams& params) {
  TButton::CreateParams(params);
  // The type bits are cleared first so an inherited button type is not combined with BS_OWNERDRAW.
  params.Style = (params.Style & ~static_cast<DWORD>(BS_TYPEMASK)) | BS_OWNERDRAW;
}

void TBitBtn::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CN_DRAWITEM:
      DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam));
      // TRUE reports that the item has been drawn.
      message.Result = TRUE;
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // The default button's frame follows whether another button has the focus.
      TButton::WndProc(message);
      // Other default buttons on the form are repainted, because DrawItem gives a default button
      // its black frame only while no other button has the focus.
      if (TCustomForm* form = GetParentForm(this)) {
        std::vector<TWinControl*> controls;
        form->GetTabOrderList(controls);
        for (TWinControl* c : controls)
          if (c != this && c->Is<TButton>() && static_cast<TButton*>(c)->Default()) c->Invalidate();
      }
      return;
  }
  TButton::WndProc(message);
}

void TBitBtn::DrawItem(const DRAWITEMSTRUCT& item) {
  const int w = item.rcItem.right - item.rcItem.left, h = item.rcItem.bottom - item.rcItem.top;
  // A zero-sized item has nothing to draw and no buffer could be made for it.
  if (w <= 0 || h <= 0) return;
  const bool pushed = item.itemState & ODS_SELECTED;
  const bool focused = item.itemState & ODS_FOCUS;
  const bool disabled = item.itemState & ODS_DISABLED;

  TMemoryDC memory(item.hDC);
  TOwnedBitmap buffer(CreateCompatibleBitmap(item.hDC, w, h));
  if (!buffer) {
    // Out of GDI memory: leave this paint out rather than copy an empty buffer over the button.
    OutputDebugStringW((L"Korvel: no paint buffer for " + Name() + L" (TBitBtn)\n").c_str());
    return;
  }
  TSelectObject useBuffer(memory, buffer);
  TSelectObject useFont(memory, Font()->Handle());
  RECT face{0, 0, w, h};
  FillRect(memory, &face, ColorBrush());
  // The focused button, or the default button while no other button is focused, gets a one-pixel
  // black frame, and the face shrinks inside it.
  if (focused || (Default() && !OtherButtonFocused())) {
    FrameRect(memory, &face, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&face, -1, -1);
  }
  DrawFrameControl(memory, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  const int offset = pushed ? 1 : 0;

  // Glyph and caption side by side (or stacked), centred as one block unless a margin is set.
  int gw = 0, gh = 0;
  if (!glyph_->Empty()) {
    // The glyph is a strip of equal frames side by side: 64 pixels wide with 4 frames gives
    // 16-pixel frames.
    gw = glyph_->Width() / numGlyphs_;
    gh = glyph_->Height();
  }
  const String caption = Caption();
  SIZE text{0, 0};
  if (!caption.empty()) GetTextExtentPoint32W(memory, caption.c_str(), static_cast<int>(caption.size()), &text);
  const bool horizontal = layout_ == TButtonLayout::blGlyphLeft || layout_ == TButtonLayout::blGlyphRight;
  // Spacing only applies when there is both a glyph and a caption.
  const int gap = (gw > 0 && text.cx > 0) ? spacing_ : 0;
  const int total = horizontal ? gw + gap + text.cx : gh + gap + text.cy;
  // A negative margin centres the block: horizontal, w = 100, gw = 16, gap = 4, text.cx = 40 gives
  // total 60 and start 20.
  const int start = margin_ >= 0 ? margin_ : ((horizontal ? w : h) - total) / 2;
  int gx, gy, tx, ty;
  if (horizontal) {
    gy = (h - gh) / 2;
    ty = (h - text.cy) / 2;
    const bool glyphFirst = layout_ == TButtonLayout::blGlyphLeft;
    gx = glyphFirst ? start : start + text.cx + gap;
    tx = glyphFirst ? start + gw + gap : start;
  } else {
    gx = (w - gw) / 2;
    tx = (w - text.cx) / 2;
    const bool glyphFirst = layout_ == TButtonLayout::blGlyphTop;
    gy = glyphFirst ? start : start + text.cy + gap;
    ty = glyphFirst ? start + gh + gap : start;
  }
  if (gw > 0) {
    // Frame 0 is normal, 1 disabled, 2 pushed; a strip without that frame falls back to 0, so with
    // 2 frames a pushed button uses frame 0.
    int frame = disabled ? 1 : pushed ? 2 : 0;
    if (frame >= numGlyphs_) frame = 0;
    TransparentBlt(memory, gx + offset, gy + offset, gw, gh, glyph_->Canvas()->Handle(), frame * gw, 0, gw, gh,
                   ColorToRGB(glyph_->TransparentColor()));
  }
  if (text.cx > 0) {
    SetBkMode(memory, TRANSPARENT);
    // Disabled text is drawn twice: in the highlight colour one pixel down and right, then in the
    // shadow colour on top, for an engraved look.
    if (disabled) {
      SetTextColor(memory, GetSysColor(COLOR_BTNHIGHLIGHT));
      TextOutW(memory, tx + 1, ty + 1, caption.c_str(), static_cast<int>(caption.size()));
      SetTextColor(memory, GetSysColor(COLOR_BTNSHADOW));
    } else {
      SetTextColor(memory, ColorToRGB(Font()->Color()));
    }
    // The caption, like the glyph, moves one pixel down and right while the button is pushed.
    TextOutW(memory, tx + offset, ty + offset, caption.c_str(), static_cast<int>(caption.size()));
  }
  if (focused) {
    RECT focus = face;
    // The focus rectangle sits three pixels inside the face.
    InflateRect(&focus, -3, -3);
    DrawFocusRect(memory, &focus);
  }
  BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, w, h, memory, 0, 0, SRCCOPY);
}
