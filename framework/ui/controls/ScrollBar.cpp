/*
 * Keeps a scroll bar's range, page size and position in fields and copies them to the system
 * scroll bar whenever its window exists. The Min, Max and Position setters and SetPageSize all
 * pass through SetParams, which clamps the values, pushes them with ApplyScrollInfo and fires
 * OnChange when the position moves. User scrolling arrives in WndProc, becomes a target position
 * in Scroll and goes back through SetPosition, so it is clamped the same way.
 */
#include "framework/ui/controls/ScrollBar.h"

#include <algorithm>

#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TScrollBarKind) {
  static const TEnumInfo info{L"TScrollBarKind", {L"sbHorizontal", L"sbVertical"}};
  return info;
}

const TClassInfo& TScrollBar::StaticClass() {
  static const TClassInfo info = rtti::Describe<TScrollBar, TWinControl>(
      L"TScrollBar", {rtti::Prop<TScrollBar>(L"Kind", &TScrollBar::Kind, &TScrollBar::SetKind),
                      rtti::Prop<TScrollBar>(L"Min", &TScrollBar::Min, &TScrollBar::SetMin),
                      rtti::Prop<TScrollBar>(L"Max", &TScrollBar::Max, &TScrollBar::SetMax),
                      rtti::Prop<TScrollBar>(L"PageSize", &TScrollBar::PageSize, &TScrollBar::SetPageSize),
                      rtti::Prop<TScrollBar>(L"Position", &TScrollBar::Position, &TScrollBar::SetPosition),
                      rtti::Prop<TScrollBar>(L"SmallChange", &TScrollBar::SmallChange, &TScrollBar::SetSmallChange),
                      rtti::Prop<TScrollBar>(L"LargeChange", &TScrollBar::LargeChange, &TScrollBar::SetLargeChange),
                      rtti::Event<TScrollBar>(L"OnChange", &TScrollBar::OnChange)});
  return info;
}

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
  // The default height is the system's horizontal scroll bar height; SetKind swaps width and
  // height for a vertical bar.
  SetBounds(0, 0, 121, GetSystemMetrics(SM_CYHSCROLL));
  SetTabStop(true);
  clickEvents_ = false;
}

void TScrollBar::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = L"SCROLLBAR";
  // The direction is fixed when the window is created, which is why SetKind recreates the window.
  params.Style |= kind_ == TScrollBarKind::sbVertical ? SBS_VERT : SBS_HORZ;
}

void TScrollBar::CreateHandleDone() { ApplyScrollInfo(); }

// Before the window exists this does nothing, and CreateHandleDone calls it again once the window
// is made.
void TScrollBar::ApplyScrollInfo() {
  if (!HandleAllocated()) return;
  SCROLLINFO si{sizeof(si)};
  si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
  si.nMin = min_;
  si.nMax = max_;
  si.nPage = static_cast<UINT>(pageSize_);
  si.nPos = position_;
  SetScrollInfo(Handle(), SB_CTL, &si, TRUE);
}

void TScrollBar::SetKind(TScrollBarKind v) {
  if (kind_ == v) return;
  kind_ = v;
  // While loading, the stored bounds already suit the chosen kind, so they are not swapped.
  if (!IsLoading()) SetBounds(Left(), Top(), Height(), Width());
  RecreateWnd();
}

void TScrollBar::SetParams(int position, int min, int max) {
  if (max < min) max = min;
  // The last position leaves one page visible, as the system's bar does.
  const int last = pageSize_ > 0 ? std::max(min, max - pageSize_ + 1) : max;
  position = std::clamp(position, min, last);
  // Compared before the fields change, so changing only Min or Max fires OnChange just when it
  // pushes the position.
  const bool changed = position != position_;
  min_ = min;
  max_ = max;
  position_ = position;
  ApplyScrollInfo();
  if (changed && !IsLoading() && OnChange) OnChange(this);
}

void TScrollBar::SetPageSize(int v) {
  pageSize_ = std::max(0, v);
  SetParams(position_, min_, max_);
}

void TScrollBar::Scroll(int code, int trackPos) {
  int pos = position_;
  switch (code) {
    case SB_LINEUP: pos -= smallChange_; break;
    case SB_LINEDOWN: pos += smallChange_; break;
    case SB_PAGEUP: pos -= largeChange_; break;
    case SB_PAGEDOWN: pos += largeChange_; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = trackPos; break;
    case SB_TOP: pos = min_; break;
    case SB_BOTTOM: pos = max_; break;
    // Other codes, such as the end of a scroll, leave the position as it is.
    default: return;
  }
  SetPosition(pos);
}

void TScrollBar::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CN_HSCROLL:
    case CN_VSCROLL: {
      // The 16-bit position of the message is not enough for large ranges: ask the bar.
      SCROLLINFO si{sizeof(si)};
      si.fMask = SIF_TRACKPOS;
      GetScrollInfo(Handle(), SB_CTL, &si);
      Scroll(LOWORD(message.WParam), si.nTrackPos);
      return;
    }
  }
  TWinControl::WndProc(message);
}
