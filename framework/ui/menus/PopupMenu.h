#pragma once
// A context menu shown at a screen point. Its menu messages go to the popup owner window, which
// hands them back to the menu they belong to.
#include "framework/ui/menus/Menu.h"

class TPopupMenu : public TMenu {
  KORVEL_CLASS(TPopupMenu)
 public:
  explicit TPopupMenu(TComponent* owner);
  ~TPopupMenu() override;

  // Runs OnPopup, updates the items' actions and tracks the menu at (x, y) in screen coordinates
  // until it closes. The chosen item's OnClick runs when its WM_COMMAND is handled, after this.
  virtual void Popup(int x, int y);
  // The control the menu was last shown for, if the caller says so.
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* component) { popupComponent_ = component; }

  TNotifyEvent OnPopup;

 private:
  TComponent* popupComponent_ = nullptr;
};
