#pragma once
// A form's menu bar. The form it is attached to hears of every change as CM_MENUCHANGED, sent to
// the form's window so that whoever subclassed the window sees it as well as the form.
#include "framework/ui/menus/Menu.h"

class TMainMenu : public TMenu {
  KORVEL_CLASS(TMainMenu)
 public:
  explicit TMainMenu(TComponent* owner) : TMenu(owner) {}
  ~TMainMenu() override;

  // The window that shows this menu (set by the form), or null.
  HWND WindowHandle() const { return window_; }
  void SetWindowHandle(HWND window) { window_ = window; }

 protected:
  HMENU CreateMenuHandle() override { return CreateMenu(); }
  bool IsMenuBar() const override { return true; }
  void MenuChanged() override;

 private:
  HWND window_ = nullptr;
};
