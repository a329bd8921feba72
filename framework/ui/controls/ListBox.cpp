/*
 * Wraps the system list box and keeps the items and the selection in fields, so they exist even
 * when there is no window. After each window creation, CreateHandleDone pushes the stored items
 * and selection into the window. While a window exists, ItemIndex reads the selection from the
 * window itself. SaveWindowState copies that selection back into itemIndex_, so the next creation
 * can restore it. Changing Sorted recreates the window, because LBS_SORT is a creation style.
 */
#include "framework/ui/controls/ListBox.h"

#include "framework/ui/controls/ButtonControl.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TListBox::StaticClass() {
  static const TClassInfo info = rtti::Describe<TListBox, TWinControl>(
      L"TListBox", {rtti::Strings<TListBox>(L"Items", &TListBox::SetItems),
                    rtti::Prop<TListBox>(L"ItemIndex", &TListBox::ItemIndex, &TListBox::SetItemIndex),
                    rtti::Prop<TListBox>(L"Sorted", &TListBox::Sorted, &TListBox::SetSorted)});
  return info;
}

TListBox::TListBox(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
  SetColor(clWindow);
  clickEvents_ = false;  // a click is a change of selection, reported by the list itself
}

void TListBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = L"LISTBOX";
  params.Style |= WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  if (sorted_) params.Style |= LBS_SORT;
  params.ExStyle |= WS_EX_CLIENTEDGE;
}

// Adds the strings in stored order. With LBS_SORT the window places each string itself, so window
// positions can differ from items_ order. LB_SETCURSEL with -1 clears the selection.
void TListBox::CreateHandleDone() {
  for (const String& item : items_)
    SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(itemIndex_), 0);
}

void TListBox::SaveWindowState() { itemIndex_ = ItemIndex(); }

void TListBox::SetItems(const std::vector<String>& items) {
  items_ = items;
  // Drops a selection that would point past the new list. For example, itemIndex_ 4 with 3 new
  // items becomes -1.
  if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
  if (!HandleAllocated()) return;
  // Empties the window before refilling it, so existing strings are not added a second time.
  SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
  CreateHandleDone();
}

int TListBox::ItemIndex() const {
  // Without a window, the stored index is the only selection there is. With a window, the window's
  // current selection wins, and that is -1 when nothing is selected.
  if (!HandleAllocated()) return itemIndex_;
  return static_cast<int>(SendMessageW(const_cast<TListBox*>(this)->Handle(), LB_GETCURSEL, 0, 0));
}

void TListBox::SetItemIndex(int v) {
  // Out-of-range values become -1 (no selection). For example, 5 with 3 items gives -1.
  itemIndex_ = v >= 0 && v < static_cast<int>(items_.size()) ? v : -1;
  if (HandleAllocated()) SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(itemIndex_), 0);
}

void TListBox::SetSorted(bool v) {
  if (sorted_ == v) return;
  sorted_ = v;
  RecreateWnd();
}

void TListBox::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      // The notification code is in the high word of WParam. A selection change refreshes
      // itemIndex_ before Click runs.
      if (HIWORD(message.WParam) == LBN_SELCHANGE) {
        itemIndex_ = ItemIndex();
        Click();
      } else if (HIWORD(message.WParam) == LBN_DBLCLK) {
        DblClick();
      }
      return;
    case CN_CTLCOLORLISTBOX:
      message.Result = ControlColors(*this, reinterpret_cast<HDC>(message.WParam));
      return;
  }
  TWinControl::WndProc(message);
}
