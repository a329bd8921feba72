#pragma once
// A list box on the system's "LISTBOX" class, with its vertical scroll bar. Items and the selection
// are kept here, so they survive a recreation of the window.
#include <vector>

#include "framework/ui/base/WinControl.h"

class TListBox : public TWinControl {
  KORVEL_CLASS(TListBox)
 public:
  explicit TListBox(TComponent* owner);

  const std::vector<String>& Items() const { return items_; }
  void SetItems(const std::vector<String>& items);
  int ItemIndex() const;
  void SetItemIndex(int v);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);

  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;
  void SaveWindowState() override;

 private:
  std::vector<String> items_;
  int itemIndex_ = -1;
  bool sorted_ = false;
};
