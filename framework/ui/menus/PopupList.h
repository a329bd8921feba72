#pragma once
// The hidden window that owns every popup menu while it is tracked: Windows sends it the menu
// messages (WM_INITMENUPOPUP, WM_MENUCHAR, owner-draw measure and draw) and posts it the chosen
// command, and it hands each to the popup menu it belongs to. The window exists while at least
// one popup menu does.
#include <windows.h>

#include <vector>

class TPopupMenu;

class TPopupMenuList {
 public:
  void Add(TPopupMenu* menu);
  void Remove(TPopupMenu* menu);
  HWND Window();
  int Count() const { return static_cast<int>(menus_.size()); }

 private:
  static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  std::vector<TPopupMenu*> menus_;
  HWND window_ = nullptr;
};

TPopupMenuList& PopupList();
