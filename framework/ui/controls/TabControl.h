#pragma once
// A tab control on the system's "SysTabControl32" class: a row of tabs (Tabs, TabIndex) on any
// side. The tabs and the selection are kept here, so they survive a recreation of the window.
#include <vector>

#include "framework/ui/base/WinControl.h"

enum class TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
const TEnumInfo& EnumInfoOf(TTabPosition);

class TTabControl : public TWinControl {
  KORVEL_CLASS(TTabControl)
 public:
  explicit TTabControl(TComponent* owner);

  const std::vector<String>& Tabs() const { return tabs_; }
  void SetTabs(const std::vector<String>& tabs);
  int TabIndex() const;
  void SetTabIndex(int v);
  TTabPosition TabPosition() const { return tabPosition_; }
  void SetTabPosition(TTabPosition v);
  // Rows of tabs instead of scroll arrows when they do not fit (always so for tabs on the side).
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool v);
  // The client area left for the page, below (or beside) the tabs.
  RECT DisplayRect();

  TNotifyEvent OnChange;
  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;
  void SaveWindowState() override;
  // The selected tab changed (by the user or by TabIndex).
  virtual void Change();

 private:
  std::vector<String> tabs_;
  int tabIndex_ = -1;
  TTabPosition tabPosition_ = TTabPosition::tpTop;
  bool multiLine_ = false;
};
