#include "framework/ui/menus/MainMenu.h"

#include "framework/ui/base/Published.h"

const TClassInfo& TMainMenu::StaticClass() {
  static const TClassInfo info = rtti::Describe<TMainMenu, TMenu>(L"TMainMenu");
  return info;
}

TMainMenu::~TMainMenu() {
  // A menu still attached to a window would be destroyed a second time with the window.
  if (window_ && IsWindow(window_) && Items()->HandleAllocated() && GetMenu(window_) == Items()->Handle())
    SetMenu(window_, nullptr);
  window_ = nullptr;
}

void TMainMenu::MenuChanged() {
  if (window_ && IsWindow(window_)) SendMessageW(window_, CM_MENUCHANGED, 0, 0);
}
