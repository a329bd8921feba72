#pragma once
// One page of a tabbed notebook: a plain container whose Caption is its tab's text.
#include "framework/ui/base/WinControl.h"

class TTabPage : public TWinControl {
  KORVEL_CLASS(TTabPage)
 public:
  explicit TTabPage(TComponent* owner);
  void SetText(const String& text) override;

 protected:
  void CreateParams(TCreateParams& params) override;
};
