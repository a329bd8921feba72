// The skinned menu bar's drop-downs: a pressed button tracks its submenu with TrackPopupMenu, and
// a message-filter hook lets the arrow keys and the mouse move on to the neighbouring drop-down,
// as on the system's own menu bar. Only one menu is tracked at a time in the program.
#include <windows.h>

#include <utility>

#include "framework/ui/base/CallbackBarrier.h"
#include "framework/ui/menus/Hotkey.h"
#include "framework/ui/menus/MainMenu.h"
#include "framework/ui/menus/MenuItem.h"
#include "skin/controls/SkinManager.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/forms/WinSkinMenu.h"

namespace {

struct TMenuTracking {
  TWinSkinForm* Form = nullptr;  // whose bar is tracked
  int Index = -1;                // the button being tracked
  bool SwitchPending = false;    // tracking moves on to another button
  TMenuItem* CurrentItem = nullptr;
  bool FirstCall = false;
  TMenuBtn* SwitchTo = nullptr;  // the neighbour to open once the drop-down has closed
  POINT Cursor{};                // where the cursor was when last seen
  HHOOK Filter = nullptr;
  HHOOK SentWatch = nullptr;  // sees WM_MENUSELECT, which is sent to the window, never queued
} tracking;

// Makes every item of a menu and its submenus owner-drawn, so the skin draws them.
void MakeOwnerDrawn(HMENU menu) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOW info{sizeof info};
    info.fMask = MIIM_FTYPE | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) continue;
    if (!(info.fType & MFT_OWNERDRAW)) {
      info.fMask = MIIM_FTYPE;
      info.fType |= MFT_OWNERDRAW;
      SetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
    }
    if (info.hSubMenu) MakeOwnerDrawn(info.hSubMenu);
  }
}

TMenuBtn* NeighbourButton(bool forward) {
  TWinSkinMenu* bar = tracking.Form ? tracking.Form->MenuBarSkinner : nullptr;
  if (!bar || bar->Buttons.empty()) return nullptr;
  const int n = static_cast<int>(bar->Buttons.size());
  int i = tracking.Index;
  i = forward ? (i + 1 >= n ? 0 : i + 1) : (i - 1 < 0 ? n - 1 : i - 1);
  return bar->Buttons[static_cast<size_t>(i)].get();
}

bool InRightToLeftMenu(const TMenuItem* item) {
  const TMenu* menu = item ? item->GetParentMenu() : nullptr;
  return menu && menu->IsRightToLeft();
}

// The item the drop-down selected: the arrow keys depend on it (a nested submenu, the menu's
// reading order). The menu closing (0xFFFF without a menu) ends the tracking unless it moves on.
void NoteMenuSelect(TWinSkinForm& form, WPARAM wParam, LPARAM lParam) {
  const UINT flags = HIWORD(wParam);
  const HMENU menu = reinterpret_cast<HMENU>(lParam);
  if (flags == 0xFFFF && !menu) {
    if (!tracking.SwitchPending) form.EndMenuTracking();
    return;
  }
  tracking.SwitchPending = false;
  if (TWinSkinMenu* bar = form.MenuBarSkinner; bar && bar->Menu) {
    TMenuItem& top = *bar->Menu->Items();
    const UINT id = LOWORD(wParam);
    tracking.CurrentItem =
        (flags & MF_POPUP) ? top.FindItemByHandle(GetSubMenu(menu, static_cast<int>(id))) : top.FindItem(id);
  }
}

LRESULT FilterMessage(int code, WPARAM wParam, MSG& msg) {
  if (InRightToLeftMenu(tracking.CurrentItem) && (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)) {
    if (msg.wParam == VK_LEFT)
      msg.wParam = VK_RIGHT;
    else if (msg.wParam == VK_RIGHT)
      msg.wParam = VK_LEFT;
  }
  const LRESULT next = CallNextHookEx(tracking.Filter, code, wParam, reinterpret_cast<LPARAM>(&msg));
  if (next != 0 || code != MSGF_MENU) return next;
  if (!tracking.FirstCall) {
    tracking.FirstCall = true;
    // The drop-down opens with its first item selected, as from the keyboard.
    PostMessageW(msg.hwnd, WM_KEYDOWN, VK_DOWN, 0);
  }
  TWinSkinForm* form = tracking.Form;
  if (!form) return next;
  TMenuBtn* target = nullptr;
  switch (msg.message) {
    case WM_KEYDOWN:
      if (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE) tracking.SwitchPending = false;
      if (msg.wParam == VK_LEFT) {
        const TMenuItem* item = tracking.CurrentItem;
        const bool nested = item && !(item->Count() > 0 && const_cast<TMenuItem*>(item)->Handle() == form->TrackedPopup) &&
                            !(item->Parent() && const_cast<TMenuItem*>(item->Parent())->Handle() == form->TrackedPopup);
        if (!nested) target = NeighbourButton(false);
      } else if (msg.wParam == VK_RIGHT) {
        if (!(tracking.CurrentItem && tracking.CurrentItem->Count() > 0)) target = NeighbourButton(true);
      }
      break;
    case WM_SYSKEYDOWN:
      if (msg.wParam == VK_MENU) {
        form->EndMenuTracking();
        return next;
      }
      break;
    case WM_MENUSELECT:
      NoteMenuSelect(*form, msg.wParam, msg.lParam);
      return next;
    case WM_MOUSEMOVE: {
      // Only a real move: a drop-down that opens under a resting cursor must not switch back to
      // the caption the cursor still rests on.
      const POINT screen{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
      if (screen.x == tracking.Cursor.x && screen.y == tracking.Cursor.y) break;
      tracking.Cursor = screen;
      if (form->MenuBarSkinner) target = form->MenuBarSkinner->FindMenuButton(form->ScreenToFrame(screen));
      break;
    }
    default:
      break;
  }
  if (target && target->Index != tracking.Index) {
    tracking.SwitchPending = true;
    // The drop-down closes first; once its tracking has returned, a posted click on the neighbour
    // opens the neighbour's (posted earlier, the menu's own loop would take the click).
    tracking.SwitchTo = target;
    EndMenu();
  }
  return next;
}

LRESULT CALLBACK MenuFilterProc(int code, WPARAM wParam, LPARAM lParam) {
  MSG& msg = *reinterpret_cast<MSG*>(lParam);
  return CallbackBarrier(nullptr, CallNextHookEx(nullptr, code, wParam, lParam),
                         [&] { return FilterMessage(code, wParam, msg); });
}

LRESULT CALLBACK SentMessageProc(int code, WPARAM wParam, LPARAM lParam) {
  const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && sent.message == WM_MENUSELECT && tracking.Form &&
      sent.hwnd == tracking.Form->WindowHandle) {
    CallbackBarrier(nullptr, [&] { NoteMenuSelect(*tracking.Form, sent.wParam, sent.lParam); });
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void InstallMenuFilter() {
  tracking.SwitchPending = false;
  tracking.FirstCall = false;
  tracking.SwitchTo = nullptr;
  GetCursorPos(&tracking.Cursor);
  if (!tracking.Filter) tracking.Filter = SetWindowsHookExW(WH_MSGFILTER, MenuFilterProc, nullptr, GetCurrentThreadId());
  if (!tracking.SentWatch)
    tracking.SentWatch = SetWindowsHookExW(WH_CALLWNDPROC, SentMessageProc, nullptr, GetCurrentThreadId());
}

void RemoveMenuFilter() {
  if (tracking.Filter) UnhookWindowsHookEx(tracking.Filter);
  tracking.Filter = nullptr;
  if (tracking.SentWatch) UnhookWindowsHookEx(tracking.SentWatch);
  tracking.SentWatch = nullptr;
  tracking.CurrentItem = nullptr;
  tracking.Index = -1;
  tracking.FirstCall = false;
}

}  // namespace

bool TWinSkinForm::DropDownMenu(TMenuBtn* button) {
  if (!button) return false;
  PostMessageW(WindowHandle, WM_COMMAND, button->Command, 0);
  if (!button->SubMenu) return false;
  tracking.Index = button->Index;
  tracking.Form = this;
  GetWindowRect(WindowHandle, &WindowRect);
  MakeOwnerDrawn(button->SubMenu);
  TrackingMenu = true;
  const POINT at{button->BoundsRect.left + WindowRect.left, button->BoundsRect.bottom + WindowRect.top};
  TrackedPopup = button->SubMenu;
  InstallMenuFilter();
  if (button->Enabled) TrackPopupMenu(button->SubMenu, TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, 0, WindowHandle, nullptr);
  TMenuBtn* next = std::exchange(tracking.SwitchTo, nullptr);
  RemoveMenuFilter();
  TrackingMenu = false;
  if (tracking.Form == this) tracking.Form = nullptr;
  if (next) PostMenuClick(*next);
  return true;
}

void TWinSkinForm::PostMenuClick(TMenuBtn& button) {
  GetWindowRect(WindowHandle, &WindowRect);
  const int x = WindowRect.left + button.BoundsRect.left + 1, y = WindowRect.top + button.BoundsRect.top + 1;
  PostMessageW(WindowHandle, WM_NCLBUTTONDOWN, HTCLIENT, MAKELPARAM(x, y));
}

TMenuBtn* TWinSkinForm::FindMenuAccelerator(wchar_t character) const {
  if (!MenuBarSkinner) return nullptr;
  for (const auto& button : MenuBarSkinner->Buttons)
    if (button->Enabled && IsAccel(character, button->Caption)) return button.get();
  return nullptr;
}

void TWinSkinForm::EndMenuTracking() { TrackingMenu = false; }
