#pragma once
// TSkinBox: group boxes, panels, radio groups and similar containers keep their own painting; the
// skinner only gives them the skin's button face as their colour, and the old colour back when it
// is detached (not while the whole engine is being released).
#include "skin/controls/SkinControl.h"

class TSkinBox : public TSkinControl {
  KORVEL_CLASS(TSkinBox)
 public:
  explicit TSkinBox(TComponent* owner);
  ~TSkinBox() override;

  // Recolours only: the control's messages are not taken over and Skinned stays false.
  void AttachControl(TControl* control, TSkinData* skinData, bool changeColor, TCanvas* canvas) override;
  void Detach() override;
  void AfterMessage(TMessage& message) override;

 protected:
  // The control freed before the skinner: nothing is left to give the colour back to.
  void Notification(TComponent* component, TOperation operation) override;

 private:
  bool recoloured_ = false;  // the colour is the skin's and OldColor is still to be given back
};
