/*
 * Manages a group box holding one radio button per item string. SetItems creates or deletes
 * buttons to match the list. SetItemIndex checks the matching button, and button clicks report the
 * new index back to the group. An ItemIndex set while loading is stored and applied in Loaded. The
 * layout is recomputed after changes to size, font, columns or items.
 */
#include "framework/ui/controls/RadioGroup.h"

#include <algorithm>

#include "framework/ui/graphics/Font.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/controls/RadioButton.h"

const TClassInfo& TCustomRadioGroup::StaticClass() {
  static const TClassInfo info = rtti::Describe<TCustomRadioGroup, TCustomGroupBox>(
      L"TCustomRadioGroup",
      {rtti::Strings<TCustomRadioGroup>(L"Items", &TCustomRadioGroup::SetItems),
       rtti::Prop<TCustomRadioGroup>(L"Columns", &TCustomRadioGroup::Columns, &TCustomRadioGroup::SetColumns),
       rtti::Prop<TCustomRadioGroup>(L"ItemIndex", &TCustomRadioGroup::ItemIndex, &TCustomRadioGroup::SetItemIndex)});
  return info;
}

const TClassInfo& TRadioGroup::StaticClass() {
  static const TClassInfo info = rtti::Describe<TRadioGroup, TCustomRadioGroup>(L"TRadioGroup");
  return info;
}

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner) : TCustomGroupBox(owner) {}

TCustomRadioGroup::~TCustomRadioGroup() {
  Destroying();  // frees the buttons while the group is still whole
}

void TCustomRadioGroup::SetItems(const std::vector<String>& items) {
  items_ = items;
  UpdateButtons();
}

// items_.at throws for an out-of-range index before the buttons are touched.
void TCustomRadioGroup::SetItem(int index, const String& text) {
  items_.at(static_cast<size_t>(index)) = text;
  buttons_[static_cast<size_t>(index)]->SetCaption(text);
}

void TCustomRadioGroup::SetColumns(int v) {
  // Keeps the column count between 1 and 16. For example, 0 becomes 1 and 20 becomes 16.
  columns_ = std::clamp(v, 1, 16);
  ArrangeButtons();
}

void TCustomRadioGroup::SetItemIndex(int v) {
  if (IsLoading()) {
    itemIndex_ = v;  // applied in Loaded, once the items are there
    return;
  }
  // Out-of-range values become -1, which unchecks every button. updating_ stays set while
  // checking, because checking a button runs its Click and so reaches ButtonClicked. There,
  // updating_ keeps the group's Click from running.
  if (v < -1 || v >= ItemCount()) v = -1;
  itemIndex_ = v;
  updating_ = true;
  if (v >= 0) buttons_[static_cast<size_t>(v)]->SetChecked(true);
  else
    for (TRadioButton* b : buttons_) b->SetChecked(false);
  updating_ = false;
}

void TCustomRadioGroup::Loaded() {
  TCustomGroupBox::Loaded();
  // Applies the index stored during loading now that the buttons exist. It then lays out the
  // buttons, since ArrangeButtons does nothing while loading.
  SetItemIndex(itemIndex_);
  ArrangeButtons();
}

void TCustomRadioGroup::UpdateButtons() {
  // Surplus buttons are deleted from the end, so the remaining buttons keep their indices.
  while (buttons_.size() > items_.size()) {
    delete buttons_.back();
    buttons_.pop_back();
  }
  while (buttons_.size() < items_.size()) {
    auto* button = new TRadioButton(this);
    // Each button reports its click to the group, which turns it into the group's index and its
    // own Click.
    button->OnClick = [this](TObject* sender) { ButtonClicked(static_cast<TRadioButton*>(sender)); };
    button->SetParent(this);
    buttons_.push_back(button);
  }
  for (size_t i = 0; i < items_.size(); ++i) buttons_[i]->SetCaption(items_[i]);
  // An index past a shortened list becomes -1. While loading, the index is left for Loaded to
  // apply.
  if (itemIndex_ >= ItemCount()) itemIndex_ = -1;
  if (!IsLoading()) SetItemIndex(itemIndex_);
  ArrangeButtons();
}

void TCustomRadioGroup::ButtonClicked(TRadioButton* button) {
  // Clicks caused by SetItemIndex are ignored, and so is a sender that is not one of this group's
  // buttons.
  if (updating_) return;
  auto it = std::find(buttons_.begin(), buttons_.end(), button);
  if (it == buttons_.end()) return;
  itemIndex_ = static_cast<int>(it - buttons_.begin());
  Click();
}

void TCustomRadioGroup::SetBounds(int left, int top, int width, int height) {
  TCustomGroupBox::SetBounds(left, top, width, height);
  ArrangeButtons();
}

void TCustomRadioGroup::FontChanged() {
  TCustomGroupBox::FontChanged();
  ArrangeButtons();
}

void TCustomRadioGroup::ArrangeButtons() {
  if (buttons_.empty() || IsLoading()) return;
  // The caption line takes one text height at the top, the frame a few pixels at the bottom;
  // the rest is shared evenly by the rows, any spare pixels split above and below.
  TWindowDC screen;
  TSelectObject useFont(screen, Font()->Handle());
  TEXTMETRICW tm{};
  GetTextMetricsW(screen, &tm);
  const int textHeight = tm.tmHeight;
  const int count = ItemCount();
  // Rows per column, rounded up. Items fill one column top to bottom before the next, so 5 items
  // in 2 columns make 3 rows and item 3 lands in column 1, row 0.
  const int rows = (count + columns_ - 1) / columns_;
  // The width minus 10 pixels is split evenly among the columns, and the first column starts 8
  // pixels in.
  const int columnWidth = (Width() - 10) / columns_;
  // For example, height 107 with text height 16 gives space 86. With 3 rows, rowHeight is 28 and
  // top is 16 + 1 + (86 % 3) / 2 = 18.
  const int space = Height() - textHeight - 5;
  // Row height is at least 1 pixel, even when space is zero or negative.
  const int rowHeight = std::max(space / rows, 1);
  const int top = textHeight + 1 + (space % rows) / 2;
  for (int i = 0; i < count; ++i)
    buttons_[static_cast<size_t>(i)]->SetBounds(8 + (i / rows) * columnWidth, top + (i % rows) * rowHeight,
                                                 columnWidth, rowHeight);
}
