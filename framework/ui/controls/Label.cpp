/*
 * Defines a windowless label that publishes its layout options and draws its caption with
 * DrawTextW. Every setter that can change the text's size calls AdjustBounds. AdjustBounds
 * measures with the same TextFlags that Paint draws with, so the fitted bounds match what is
 * painted.
 */
#include "framework/ui/controls/Label.h"

#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/Font.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TCustomLabel::StaticClass() {
  static const TClassInfo info = rtti::Describe<TCustomLabel, TGraphicControl>(
      L"TCustomLabel",
      {rtti::Prop<TCustomLabel>(L"AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize),
       rtti::Prop<TCustomLabel>(L"Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment),
       rtti::Prop<TCustomLabel>(L"Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent),
       rtti::Prop<TCustomLabel>(L"ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar),
       rtti::Prop<TCustomLabel>(L"WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap)});
  return info;
}

const TClassInfo& TLabel::StaticClass() {
  static const TClassInfo info = rtti::Describe<TLabel, TCustomLabel>(L"TLabel");
  return info;
}

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
  // The default size is 65 by 17 pixels until AdjustBounds fits the label to its text.
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);
}

void TCustomLabel::SetAutoSize(bool v) {
  autoSize_ = v;
  // Turning AutoSize on refits at once; turning it off keeps the current bounds.
  AdjustBounds();
}
void TCustomLabel::SetAlignment(TAlignment v) {
  alignment_ = v;
  // Alignment and Transparent do not change the text's size, so they only repaint.
  Invalidate();
}
void TCustomLabel::SetTransparent(bool v) {
  transparent_ = v;
  Invalidate();
}
void TCustomLabel::SetShowAccelChar(bool v) {
  showAccelChar_ = v;
  AdjustBounds();
  Invalidate();
}
void TCustomLabel::SetWordWrap(bool v) {
  wordWrap_ = v;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetText(const String& text) {
  TGraphicControl::SetText(text);
  // Every caption change refits the label when AutoSize is on.
  AdjustBounds();
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  // AdjustBounds does nothing while loading, so this call catches up once every stored property is
  // set, whatever their order.
  AdjustBounds();
}

void TCustomLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
}

UINT TCustomLabel::TextFlags() const {
  // The table is indexed by the TAlignment value, so its order must match the enum's.
  static constexpr UINT kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  UINT flags = DT_EXPANDTABS | kAlign[static_cast<int>(alignment_)];
  flags |= wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE;
  // Without DT_NOPREFIX, DrawTextW draws "&x" as an underlined x and "&&" as one ampersand.
  if (!showAccelChar_) flags |= DT_NOPREFIX;
  return flags;
}

void TCustomLabel::AdjustBounds() {
  if (!autoSize_ || IsLoading()) return;
  TWindowDC screen;
  TSelectObject useFont(screen, Font()->Handle());
  // An empty label keeps one line's height, so that it does not vanish from the layout.
  const String text = Caption().empty() ? String(L" ") : Caption();
  // With word wrap, the text is measured within the current width and only the height changes; on
  // one line, DT_CALCRECT widens the zero-width rectangle to fit.
  RECT r{0, 0, wordWrap_ ? Width() : 0, 0};
  DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &r, TextFlags() | DT_CALCRECT);
  // Example: an empty caption is measured as " ", giving width 0 and the height of one line.
  const int width = Caption().empty() ? 0 : r.right - r.left;
  SetBounds(Left(), Top(), width, r.bottom - r.top);
}

void TCustomLabel::Paint() {
  TCanvas& canvas = *Canvas();
  HDC dc = canvas.Handle();
  RECT r{0, 0, Width(), Height()};
  // A transparent label leaves whatever is behind it and draws only the text.
  if (!transparent_) {
    canvas.Brush()->SetColor(Color());
    canvas.Brush()->SetStyle(TBrushStyle::bsSolid);
    canvas.FillRect(r);
  }
  const String text = Caption();
  if (text.empty()) return;
  TSelectObject useFont(dc, Font()->Handle());
  SetBkMode(dc, TRANSPARENT);
  if (Enabled()) {
    SetTextColor(dc, ColorToRGB(Font()->Color()));
  } else {
    // When disabled, a highlight copy is drawn one pixel right and down, then the shadow-coloured
    // text is drawn over it, giving an engraved look.
    RECT shadow = r;
    OffsetRect(&shadow, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &shadow, TextFlags());
    SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
  }
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, TextFlags());
}
