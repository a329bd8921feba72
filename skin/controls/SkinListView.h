#pragma once
// TSkinListView: the scroll bars of a list view, and its column header through a header skinner
// owned, like every skinner, by the form skinner.
#include "skin/controls/SkinScrollBar.h"

class TSkinHeader;

class TSkinListView : public TSkinScrollBar {
  KORVEL_CLASS(TSkinListView)
 public:
  using TSkinScrollBar::TSkinScrollBar;

  TSkinHeader* HeaderSkinner = nullptr;

  void AttachControl(TControl* control, TSkinData* skinData, bool ownThumbTracking, TCanvas* canvas) override;
  void Notification(TComponent* component, TOperation operation) override;
};
