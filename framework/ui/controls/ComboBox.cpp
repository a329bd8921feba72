/*
 * Keeps the items, the selection and the text on the object, and copies them into each new
 * "COMBOBOX" window in CreateHandleDone. SaveWindowState reads the live selection and typed text
 * back into those fields. While a window exists, ItemIndex asks it directly; without one it
 * returns the stored index. Selection and edit changes raise OnChange.
 */
#include "framework/ui/controls/ComboBox.h"

#include "framework/ui/controls/ButtonControl.h"
#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TComboBoxStyle) {
  // The names are listed in the enum's order, so a name's index is its value.
  static const TEnumInfo info{L"TComboBoxStyle", {L"csDropDown", L"csDropDownList"}};
  return info;
}

const TClassInfo& TComboBox::StaticClass() {
  static const TClassInfo info = rtti::Describe<TComboBox, TWinControl>(
      L"TComboBox", {rtti::Prop<TComboBox>(L"Style", &TComboBox::Style, &TComboBox::SetStyle),
                     rtti::Strings<TComboBox>(L"Items", &TComboBox::SetItems),
                     rtti::Prop<TComboBox>(L"ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex),
                     rtti::Prop<TComboBox>(L"DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount),
                     rtti::Prop<TComboBox>(L"Text", &TComboBox::Text, &TComboBox::SetText),
                     rtti::Event<TComboBox>(L"OnChange", &TComboBox::OnChange)});
  return info;
}

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner) {
  // The default size is 145 by 21 pixels, and the background is the window colour.
  SetBounds(0, 0, 145, 21);
  SetTabStop(true);
  SetColor(clWindow);
  clickEvents_ = false;
}

void TComboBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = L"COMBOBOX";
  params.Style |= WS_VSCROLL | CBS_AUTOHSCROLL |
                  (style_ == TComboBoxStyle::csDropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN);
  // The height of a drop-down combo box's window includes its list.
  params.Height = Height() + dropDownCount_ * (Height() - 6);
}

void TComboBox::CreateHandleDone() {
  for (const String& item : items_)
    SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  // An index of -1 is passed as CB_SETCURSEL's -1, which leaves nothing selected.
  SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(itemIndex_), 0);
  // With nothing selected, a drop-down's edit shows the kept caption; a drop-down list has no free
  // text to show.
  if (itemIndex_ < 0 && style_ == TComboBoxStyle::csDropDown) SetWindowTextW(Handle(), Caption().c_str());
}

void TComboBox::SaveWindowState() {
  // ItemIndex and Text still read the live window here, so the fields receive what the user last
  // chose or typed.
  itemIndex_ = ItemIndex();
  TControl::SetText(Text());
}

void TComboBox::SetStyle(TComboBoxStyle v) {
  if (style_ == v) return;
  style_ = v;
  RecreateWnd();
}

void TComboBox::SetItems(const std::vector<String>& items) {
  items_ = items;
  // Example: index 5 with a new list of 3 items becomes -1.
  if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
  if (!HandleAllocated()) return;
  // Empties the window's list; CreateHandleDone then adds the new items and reselects.
  SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
  CreateHandleDone();
}

int TComboBox::ItemIndex() const {
  if (!HandleAllocated()) return itemIndex_;
  // CB_GETCURSEL returns -1 when nothing is selected, the same "none" value the field uses.
  return static_cast<int>(SendMessageW(const_cast<TComboBox*>(this)->Handle(), CB_GETCURSEL, 0, 0));
}

void TComboBox::SetItemIndex(int v) {
  // Out-of-range values become -1; for example, 3 with 3 items clears the selection.
  itemIndex_ = v >= 0 && v < static_cast<int>(items_.size()) ? v : -1;
  if (HandleAllocated()) SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(itemIndex_), 0);
  else if (itemIndex_ >= 0) TControl::SetText(items_[static_cast<size_t>(itemIndex_)]);
}

void TComboBox::SetText(const String& text) {
  // A drop-down list shows only its items: the text selects the item that has it.
  if (style_ == TComboBoxStyle::csDropDownList) {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == text) return SetItemIndex(static_cast<int>(i));
    return;
  }
  TWinControl::SetText(text);
}

void TComboBox::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND: {
      const WORD code = HIWORD(message.WParam);
      if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) {
        // Only a pick from the list changes the stored index; typing in the edit leaves it.
        if (code == CBN_SELCHANGE) itemIndex_ = ItemIndex();
        if (OnChange) OnChange(this);
      }
      return;
    }
    // Both the direct and the CN_ forms of the edit and list colour messages are answered, so
    // every part of the box uses the control's font colour and colour.
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORLISTBOX:
      message.Result = ControlColors(*this, reinterpret_cast<HDC>(message.WParam));
      return;
  }
  TWinControl::WndProc(message);
}
