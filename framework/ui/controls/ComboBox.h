#pragma once
// A combo box on the system's "COMBOBOX" class: a drop-down with an edit, or a drop-down list.
// Items and the selection are kept here, so they survive a recreation of the window.
#include <vector>

#include "framework/ui/base/WinControl.h"

enum class TComboBoxStyle { csDropDown, csDropDownList };
const TEnumInfo& EnumInfoOf(TComboBoxStyle);

class TComboBox : public TWinControl {
  KORVEL_CLASS(TComboBox)
 public:
  explicit TComboBox(TComponent* owner);

  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle v);
  const std::vector<String>& Items() const { return items_; }
  void SetItems(const std::vector<String>& items);
  int ItemIndex() const;
  void SetItemIndex(int v);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int v) { dropDownCount_ = v < 1 ? 1 : v; }
  void SetText(const String& text) override;

  TNotifyEvent OnChange;
  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;
  void SaveWindowState() override;

 private:
  TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
  std::vector<String> items_;
  int itemIndex_ = -1;
  int dropDownCount_ = 8;
};
