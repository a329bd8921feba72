#pragma once
// A tab set: a row of tabs hanging down from its top edge, painted by the control itself (no
// system class). Tabs from FirstIndex on are laid out from StartMargin; a tab that would pass
// the width less EndMargin is left out. Canvas is the surface of the paint under way.
#include <memory>
#include <vector>

#include "framework/ui/base/WinControl.h"

class TCanvas;

class TTabSet : public TWinControl {
  KORVEL_CLASS(TTabSet)
 public:
  explicit TTabSet(TComponent* owner);
  ~TTabSet() override;

  const std::vector<String>& Tabs() const { return tabs_; }
  void SetTabs(const std::vector<String>& tabs);
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int v);
  // The first tab shown (the row scrolls by it).
  int FirstIndex() const { return firstIndex_; }
  void SetFirstIndex(int v);
  int StartMargin() const { return startMargin_; }
  void SetStartMargin(int v) { startMargin_ = v; Invalidate(); }
  int EndMargin() const { return endMargin_; }
  void SetEndMargin(int v) { endMargin_ = v; Invalidate(); }
  TCanvas* Canvas() const { return canvas_.get(); }
  // The tab under a client point, or -1.
  int TabAtPos(POINT p);
  // The rectangles of the tabs shown, by tab index (empty for tabs left out).
  std::vector<RECT> TabRects();

  TNotifyEvent OnChange;

 protected:
  void PaintWindow(HDC dc) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void FontChanged() override;

 private:
  std::vector<RECT> LayOut(HDC dc);
  std::vector<String> tabs_;
  int tabIndex_ = -1;
  int firstIndex_ = 0;
  int startMargin_ = 5;
  int endMargin_ = 5;
  std::unique_ptr<TCanvas> canvas_;
};
