#pragma once
// A group box with one radio button (a child control) per item, laid out in columns; ItemIndex is
// the checked item (-1 for none). Items fill each column from the top before the next column.
#include <vector>

#include "framework/ui/controls/GroupBox.h"

class TRadioButton;

class TCustomRadioGroup : public TCustomGroupBox {
  KORVEL_CLASS(TCustomRadioGroup)
 public:
  explicit TCustomRadioGroup(TComponent* owner);
  ~TCustomRadioGroup() override;

  const std::vector<String>& Items() const { return items_; }
  void SetItems(const std::vector<String>& items);
  // Changes one item's text; the selection stays where it is.
  void SetItem(int index, const String& text);
  int ItemCount() const { return static_cast<int>(items_.size()); }
  int Columns() const { return columns_; }
  void SetColumns(int v);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int v);
  // The radio button of one item.
  TRadioButton* Buttons(int index) const { return buttons_.at(static_cast<size_t>(index)); }

  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;

 protected:
  void FontChanged() override;

 private:
  void UpdateButtons();
  void ArrangeButtons();
  void ButtonClicked(TRadioButton* button);
  std::vector<String> items_;
  std::vector<TRadioButton*> buttons_;
  int columns_ = 1;
  int itemIndex_ = -1;
  bool updating_ = false;
};

class TRadioGroup : public TCustomRadioGroup {
  KORVEL_CLASS(TRadioGroup)
 public:
  using TCustomRadioGroup::TCustomRadioGroup;
};
