/*
 * Keeps the tab captions and the selected index in fields and rebuilds the system tab control from
 * them each time its window is created. While the window exists, TabIndex reads the selection from
 * it, and SaveWindowState copies that selection back into the field so it can be restored. A
 * user's selection arrives as a notification in WndProc and, like a change through SetTabIndex,
 * fires OnChange through Change, except while loading.
 */
#include "framework/ui/controls/TabControl.h"

#include <commctrl.h>

#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TTabPosition) {
  static const TEnumInfo info{L"TTabPosition", {L"tpTop", L"tpBottom", L"tpLeft", L"tpRight"}};
  return info;
}

const TClassInfo& TTabControl::StaticClass() {
  static const TClassInfo info = rtti::Describe<TTabControl, TWinControl>(
      L"TTabControl", {rtti::Strings<TTabControl>(L"Tabs", &TTabControl::SetTabs),
                       rtti::Prop<TTabControl>(L"TabIndex", &TTabControl::TabIndex, &TTabControl::SetTabIndex),
                       rtti::Prop<TTabControl>(L"TabPosition", &TTabControl::TabPosition,
                                               &TTabControl::SetTabPosition),
                       rtti::Prop<TTabControl>(L"MultiLine", &TTabControl::MultiLine, &TTabControl::SetMultiLine),
                       rtti::Event<TTabControl>(L"OnChange", &TTabControl::OnChange)});
  return info;
}

TTabControl::TTabControl(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 289, 193);
  SetTabStop(true);
  clickEvents_ = false;
}

void TTabControl::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = WC_TABCONTROLW;
  params.Style |= WS_CLIPCHILDREN;
  static constexpr DWORD kSide[] = {0, TCS_BOTTOM, TCS_VERTICAL, TCS_VERTICAL | TCS_RIGHT};
  // Indexed by TTabPosition, so this table follows its order: top, bottom, left, right.
  params.Style |= kSide[static_cast<int>(tabPosition_)];
  // The system lays out tabs on a side only in rows.
  if (multiLine_ || tabPosition_ >= TTabPosition::tpLeft) params.Style |= TCS_MULTILINE;
}

void TTabControl::CreateHandleDone() {
  for (size_t i = 0; i < tabs_.size(); ++i) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(tabs_[i].c_str());
    SendMessageW(Handle(), TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  // Sent even for -1, which leaves no tab selected.
  SendMessageW(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(tabIndex_), 0);
}

void TTabControl::SaveWindowState() { tabIndex_ = TabIndex(); }

void TTabControl::SetTabs(const std::vector<String>& tabs) {
  tabs_ = tabs;
  // Example: index 5 with three new tabs becomes 0, and with no tabs it becomes -1.
  if (tabIndex_ >= static_cast<int>(tabs_.size())) tabIndex_ = tabs_.empty() ? -1 : 0;
  // A new non-empty list always ends up with a selection.
  if (tabIndex_ < 0 && !tabs_.empty()) tabIndex_ = 0;
  if (!HandleAllocated()) return;
  SendMessageW(Handle(), TCM_DELETEALLITEMS, 0, 0);
  // Refilling the items this way does not fire Change.
  CreateHandleDone();
}

int TTabControl::TabIndex() const {
  if (!HandleAllocated()) return tabIndex_;
  return static_cast<int>(SendMessageW(const_cast<TTabControl*>(this)->Handle(), TCM_GETCURSEL, 0, 0));
}

void TTabControl::SetTabIndex(int v) {
  // Anything out of range, including 3 for three tabs, means no selection.
  if (v < -1 || v >= static_cast<int>(tabs_.size())) v = -1;
  // Compared with the live selection, so setting the current tab again fires nothing.
  const bool changed = v != TabIndex();
  tabIndex_ = v;
  if (HandleAllocated()) SendMessageW(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(v), 0);
  if (changed) Change();
}

void TTabControl::SetTabPosition(TTabPosition v) {
  if (tabPosition_ == v) return;
  tabPosition_ = v;
  RecreateWnd();
}

void TTabControl::SetMultiLine(bool v) {
  if (multiLine_ == v) return;
  multiLine_ = v;
  RecreateWnd();
}

RECT TTabControl::DisplayRect() {
  RECT r = ClientRect();
  // FALSE asks the control to shrink the rectangle to the page area; before the window exists the
  // whole client area is returned.
  if (HandleAllocated()) SendMessageW(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  return r;
}

void TTabControl::Change() {
  if (!IsLoading() && OnChange) OnChange(this);
}

void TTabControl::WndProc(TMessage& message) {
  if (message.Msg == CN_NOTIFY) {
    if (reinterpret_cast<NMHDR*>(message.LParam)->code == static_cast<UINT>(TCN_SELCHANGE)) {
      tabIndex_ = TabIndex();
      Change();
    }
    // Every notification is consumed here, including those other than a selection change.
    return;
  }
  TWinControl::WndProc(message);
}
