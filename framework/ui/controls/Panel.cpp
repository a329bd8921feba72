/*
 * Draws the panel itself on each paint. It fills the client area with the control's brush, then
 * draws the outer and then the inner bevel, each moving inward from the edge. Finally it writes
 * the caption on one line in whatever rectangle the bevels leave.
 */
#include "framework/ui/controls/Panel.h"

#include "framework/ui/graphics/Font.h"
#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TBevelCut) {
  static const TEnumInfo info{L"TBevelCut", {L"bvNone", L"bvLowered", L"bvRaised", L"bvSpace"}};
  return info;
}

const TClassInfo& TCustomPanel::StaticClass() {
  static const TClassInfo info = rtti::Describe<TCustomPanel, TWinControl>(
      L"TCustomPanel",
      {rtti::Prop<TCustomPanel>(L"BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner),
       rtti::Prop<TCustomPanel>(L"BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter),
       rtti::Prop<TCustomPanel>(L"BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth),
       rtti::Prop<TCustomPanel>(L"Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment)});
  return info;
}

const TClassInfo& TPanel::StaticClass() {
  static const TClassInfo info = rtti::Describe<TPanel, TCustomPanel>(L"TPanel");
  return info;
}

TCustomPanel::TCustomPanel(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 185, 41);
  ownerPaints_ = true;
}

void TCustomPanel::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN;
  // CS_HREDRAW and CS_VREDRAW repaint the whole panel after a resize, since the bevel and the
  // caption position depend on the size.
  params.ClassStyle = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
}

namespace {
// Each pass draws a one-pixel edge and shrinks r by one pixel on every side. A width of 2
// therefore leaves r 4 pixels narrower and 4 shorter. bvSpace shrinks r without drawing, and r
// stays shrunk for the caller.
void DrawBevel(HDC dc, RECT& r, TBevelCut cut, int width) {
  if (cut == TBevelCut::bvNone) return;
  for (int i = 0; i < width; ++i) {
    if (cut != TBevelCut::bvSpace)
      DrawEdge(dc, &r, cut == TBevelCut::bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
    InflateRect(&r, -1, -1);
  }
}
}  // namespace

void TCustomPanel::PaintWindow(HDC dc) {
  RECT r = ClientRect();
  FillRect(dc, &r, ColorBrush());
  // The outer bevel comes first because it shrinks r. That leaves the inner bevel inside it and
  // the caption inside both.
  DrawBevel(dc, r, bevelOuter_, bevelWidth_);
  DrawBevel(dc, r, bevelInner_, bevelWidth_);
  if (Caption().empty()) return;
  // The previous object is kept so it can be selected back after drawing.
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(Font()->Color()));
  // Indexed by the alignment value. The default taCenter gives DT_CENTER.
  static constexpr UINT kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  String text = Caption();
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
            kAlign[static_cast<int>(alignment_)] | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
}
