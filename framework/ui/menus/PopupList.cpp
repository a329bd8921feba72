/*
 * Keeps one process-wide list of live popup menus and one hidden popup window that is never shown.
 * Menus join the list when they are constructed and leave it when they are destroyed. Window()
 * creates the window on first need, and Remove destroys it when the list empties, so it can come
 * and go many times. Its window procedure offers each menu message to the listed menus in order
 * until one takes it.
 */
#include "framework/ui/menus/PopupList.h"

#include <algorithm>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/CallbackBarrier.h"
#include "framework/ui/menus/PopupMenu.h"

namespace {
const wchar_t kClassName[] = L"TPopupList";
}

// Function-local static: built on the first call and shared by every popup menu.
TPopupMenuList& PopupList() {
  static TPopupMenuList list;
  return list;
}

void TPopupMenuList::Add(TPopupMenu* menu) { menus_.push_back(menu); }

void TPopupMenuList::Remove(TPopupMenu* menu) {
  menus_.erase(std::remove(menus_.begin(), menus_.end(), menu), menus_.end());
  // The last popup menu takes the window with it: nothing is left for static destructors.
  if (menus_.empty() && window_) {
    DestroyWindow(window_);
    window_ = nullptr;
  }
}

HWND TPopupMenuList::Window() {
  if (window_) return window_;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{sizeof(wc)};
  // A window created earlier in this process already registered the class, and registering it
  // again would fail, so the existing class is reused.
  if (!GetClassInfoExW(instance, kClassName, &wc)) {
    wc = WNDCLASSEXW{sizeof(wc)};
    wc.lpfnWndProc = &TPopupMenuList::WndProc;
    wc.hInstance = instance;
    wc.lpszClassName = kClassName;
    if (!RegisterClassExW(&wc)) throw Exception(L"无法注册窗口类 TPopupList");
  }
  window_ = CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
  if (!window_) throw Exception(L"无法创建弹出菜单的窗口");
  return window_;
}

LRESULT CALLBACK TPopupMenuList::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_COMMAND: case WM_INITMENUPOPUP: case WM_MENUCHAR: case WM_MEASUREITEM: case WM_DRAWITEM: {
      TMessage message{msg, wParam, lParam, 0};
      // A handler may free menus: walk a copy and stop at the first that takes the message.
      const bool taken = CallbackBarrier(nullptr, false, [&] {
        // A menu freed by an earlier handler has already left menus_ through its destructor, so
        // the check against the live list skips it.
        const std::vector<TPopupMenu*> menus = PopupList().menus_;
        for (TPopupMenu* menu : menus)
          if (std::find(PopupList().menus_.begin(), PopupList().menus_.end(), menu) != PopupList().menus_.end() &&
              menu->Dispatch(message))
            return true;
        return false;
      });
      if (taken) return message.Result;
      break;
    }
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}
