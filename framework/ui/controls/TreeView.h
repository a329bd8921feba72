#pragma once
// A tree view on the system's "SysTreeView32" class. Items are lines whose leading spaces give
// their depth (one space per level), as descriptions store them; they are kept here and built
// into the window whenever it is made.
#include <vector>

#include "framework/ui/base/WinControl.h"

class TTreeView : public TWinControl {
  KORVEL_CLASS(TTreeView)
 public:
  explicit TTreeView(TComponent* owner);

  const std::vector<String>& Items() const { return items_; }
  void SetItems(const std::vector<String>& items);
  bool ShowLines() const { return showLines_; }
  void SetShowLines(bool v);
  bool ShowButtons() const { return showButtons_; }
  void SetShowButtons(bool v);
  bool ShowRoot() const { return showRoot_; }
  void SetShowRoot(bool v);
  // Items opened to show their children when the window is made.
  bool AutoExpand() const { return autoExpand_; }
  void SetAutoExpand(bool v) { autoExpand_ = v; }
  // The number of items in the window (0 before it exists).
  int NativeCount();

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;

 private:
  void Rebuild(bool changed);
  std::vector<String> items_;
  bool showLines_ = true, showButtons_ = true, showRoot_ = true, autoExpand_ = false;
};
