/*
 * Draws and hit-tests a row of tabs itself instead of using a system tab window. LayOut is the one
 * place that measures. It gives each tab from FirstIndex on a rectangle and leaves an empty one
 * for tabs before FirstIndex or past the right limit. PaintWindow and TabAtPos both use it, so
 * what is drawn and what is clicked agree. A left click picks the tab under the mouse through
 * SetTabIndex, which fires OnChange only outside loading.
 */
#include "framework/ui/controls/TabSet.h"

#include <algorithm>

#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/base/Published.h"

namespace {
// Room around a tab's text, the same that a skinner lays tabs out with.
constexpr int kTabPadding = 9;
}  // namespace

const TClassInfo& TTabSet::StaticClass() {
  static const TClassInfo info = rtti::Describe<TTabSet, TWinControl>(
      L"TTabSet", {rtti::Strings<TTabSet>(L"Tabs", &TTabSet::SetTabs),
                   rtti::Prop<TTabSet>(L"TabIndex", &TTabSet::TabIndex, &TTabSet::SetTabIndex),
                   rtti::Prop<TTabSet>(L"FirstIndex", &TTabSet::FirstIndex, &TTabSet::SetFirstIndex),
                   rtti::Prop<TTabSet>(L"StartMargin", &TTabSet::StartMargin, &TTabSet::SetStartMargin),
                   rtti::Prop<TTabSet>(L"EndMargin", &TTabSet::EndMargin, &TTabSet::SetEndMargin),
                   rtti::Event<TTabSet>(L"OnChange", &TTabSet::OnChange)});
  return info;
}

// The control paints itself and raises Click only from MouseDown on a tab, so the generic click
// events are off. The canvas starts with the control's font, and FontChanged keeps it in step.
TTabSet::TTabSet(TComponent* owner) : TWinControl(owner), canvas_(std::make_unique<TCanvas>()) {
  SetBounds(0, 0, 185, 21);
  ownerPaints_ = true;
  clickEvents_ = false;
  canvas_->SetFont(*Font());
}

TTabSet::~TTabSet() { Destroying(); }

void TTabSet::FontChanged() {
  TWinControl::FontChanged();
  canvas_->SetFont(*Font());
}

void TTabSet::SetTabs(const std::vector<String>& tabs) {
  tabs_ = tabs;
  // An index past the new list becomes -1 (no selection) without firing OnChange. FirstIndex is
  // clamped into range, which is 0 when the list is empty.
  if (tabIndex_ >= static_cast<int>(tabs_.size())) tabIndex_ = -1;
  firstIndex_ = std::clamp(firstIndex_, 0, std::max(0, static_cast<int>(tabs_.size()) - 1));
  Invalidate();
}

void TTabSet::SetTabIndex(int v) {
  // Any out-of-range value, such as 5 with three tabs, is taken as -1. Setting the current index
  // again returns early and fires nothing.
  if (v < -1 || v >= static_cast<int>(tabs_.size())) v = -1;
  if (v == tabIndex_) return;
  tabIndex_ = v;
  Invalidate();
  if (!IsLoading() && OnChange) OnChange(this);
}

void TTabSet::SetFirstIndex(int v) {
  firstIndex_ = std::clamp(v, 0, std::max(0, static_cast<int>(tabs_.size()) - 1));
  Invalidate();
}

std::vector<RECT> TTabSet::LayOut(HDC dc) {
  std::vector<RECT> rects(tabs_.size(), RECT{});
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  int x = startMargin_;
  const int limit = Width() - endMargin_;
  for (size_t i = static_cast<size_t>(firstIndex_); i < tabs_.size(); ++i) {
    SIZE size{};
    GetTextExtentPoint32W(dc, tabs_[i].c_str(), static_cast<int>(tabs_[i].size()), &size);
    // Example: with width 100 and end margin 5 the limit is 95. From x 5, tabs 40, 60 and 20 wide
    // land at 5–45, skipped (it would end at 105), and 45–65.
    const int w = size.cx + kTabPadding;
    // A tab that does not fit is left out; a narrower one after it may still fit.
    if (x + w > limit) continue;
    rects[i] = RECT{x, 0, x + w, Height()};
    x += w;
  }
  SelectObject(dc, old);
  return rects;
}

std::vector<RECT> TTabSet::TabRects() {
  // A screen DC is enough for measuring, since LayOut selects the control's font before it
  // measures.
  HDC dc = GetDC(nullptr);
  std::vector<RECT> rects = LayOut(dc);
  ReleaseDC(nullptr, dc);
  return rects;
}

int TTabSet::TabAtPos(POINT p) {
  const std::vector<RECT> rects = TabRects();
  for (size_t i = 0; i < rects.size(); ++i)
    if (PtInRect(&rects[i], p)) return static_cast<int>(i);
  return -1;
}

void TTabSet::PaintWindow(HDC dc) {
  canvas_->SetHandle(dc);
  RECT all = ClientRect();
  FillRect(dc, &all, ColorBrush());
  const std::vector<RECT> rects = LayOut(dc);
  HGDIOBJ oldFont = SelectObject(dc, Font()->Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(Font()->Color()));
  // The line the tabs hang from; the selected tab breaks it, as if it lay in front.
  RECT top{0, 0, all.right, 1};
  FillRect(dc, &top, GetSysColorBrush(COLOR_3DDKSHADOW));
  for (size_t i = 0; i < rects.size(); ++i) {
    RECT r = rects[i];
    // Tabs left out have an empty rectangle and are not drawn.
    if (r.right <= r.left) continue;
    const bool selected = static_cast<int>(i) == tabIndex_;
    // Unselected tabs start 2 pixels lower and get the button face. The selected tab reaches up to
    // row 0 over the top line and gets the window colour.
    if (!selected) r.top += 2;
    RECT face{r.left, selected ? 0 : r.top, r.right, r.bottom - 1};
    FillRect(dc, &face, GetSysColorBrush(selected ? COLOR_WINDOW : COLOR_BTNFACE));
    DrawEdge(dc, &r, EDGE_RAISED, BF_LEFT | BF_RIGHT | BF_BOTTOM);
    DrawTextW(dc, tabs_[i].c_str(), static_cast<int>(tabs_[i].size()), &r,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  canvas_->SetHandle(nullptr);
}

void TTabSet::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TWinControl::MouseDown(button, shift, x, y);
  // Only the left button selects. A click on no tab (hit -1) changes nothing and raises no Click.
  if (button != TMouseButton::mbLeft) return;
  const int hit = TabAtPos(POINT{x, y});
  if (hit >= 0) {
    SetTabIndex(hit);
    Click();
  }
}
