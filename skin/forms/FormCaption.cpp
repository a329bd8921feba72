// What the caption buttons and the skinned system menu do.
#include <windows.h>

#include "framework/ui/base/Timer.h"
#include "framework/ui/menus/MenuItem.h"
#include "framework/ui/menus/PopupMenu.h"
#include "framework/ui/menus/ShortCut.h"
#include "skin/controls/SkinManager.h"
#include "skin/controls/SkinMessages.h"
#include "skin/data/SkinData.h"
#include "skin/forms/NCObject.h"
#include "skin/forms/WinSkinForm.h"

namespace {

// Items of the skinned system menu; the tag is also the glyph's index in SystemMenuImages.
constexpr int kRestoreTag = 0, kMaximizeTag = 1, kMinimizeTag = 2, kCloseTag = 3, kSeparatorTag = 100;

}  // namespace

// The hover timer is stopped first. WM_CLOSE is posted rather than sent, so the window closes only
// after the current handler has returned.
void TWinSkinForm::CloseWindow() {
  if (HoverTimer) HoverTimer->SetEnabled(false);
  PostMessageW(WindowHandle, WM_CLOSE, 0, 0);
}

// Acts only when HotObject is a TWinSysButton, and switches on that button's skin action code. Any
// code not listed here is posted back to the window as SkipQueryMessage, with the code in wParam.
void TWinSkinForm::ExecuteCaptionAction(POINT screenPoint) {
  auto* button = dynamic_cast<TWinSysButton*>(HotObject);
  if (!button) return;
  const int action = button->SkinButton->Action;
  switch (action) {
    case 0: CloseWindow(); break;
    case 1: case 22: ToggleMaximize(); break;
    case 2: case 23: ToggleMinimize(); break;
    // The menu opens one pixel right of and below the click point.
    case 3: case 11: case 12: ShowSystemMenu(POINT{screenPoint.x + 1, screenPoint.y + 1}); break;
    case 7: case 60: SendToActiveMdiChild(SC_MINIMIZE); break;
    case 8: case 61: SendToActiveMdiChild(SC_RESTORE); break;
    case 9: case 62: SendToActiveMdiChild(SC_CLOSE); break;
    default: PostMessageW(WindowHandle, SkipQueryMessage, static_cast<WPARAM>(action), 0);
  }
}

// ShowState changes at once, ahead of the posted SC_MAXIMIZE, so a second toggle before the
// message is handled already sees the new state. HotObject is cleared so that no caption button
// stays hot.
void TWinSkinForm::ToggleMaximize() {
  if (ShowState == kShowMaximized) {
    RestoreWindow();
    return;
  }
  ShowState = kShowMaximized;
  PostMessageW(WindowHandle, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  HotObject = nullptr;
}

void TWinSkinForm::ToggleMinimize() {
  if (ShowState == kShowMinimized) {
    RestoreWindow();
    return;
  }
  ShowState = kShowMinimized;
  PostMessageW(WindowHandle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void TWinSkinForm::RestoreWindow() {
  ShowState = kShowNormal;
  PostMessageW(WindowHandle, WM_SYSCOMMAND, SC_RESTORE, 0);
}

// Does nothing unless this is an MDI frame with a client window. The command is sent
// synchronously, so the manager's MdiMaximized flag can be checked against the child's state just
// afterwards and cleared if the child is no longer maximized.
void TWinSkinForm::SendToActiveMdiChild(UINT command) {
  if (WindowKind != kMdiFrame || !MdiClient) return;
  if (HWND child = reinterpret_cast<HWND>(SendMessageW(MdiClient, WM_MDIGETACTIVE, 0, 0)))
    SendMessageW(child, WM_SYSCOMMAND, command, 0);
  if (SkinManager && SkinManager->MdiMaximized && !ActiveMdiChildMaximized()) SkinManager->SetMdiMax(false);
}

// Replaces any earlier menu. The items are drawn by this form's own measure and draw handlers, and
// each click dispatches on the item's tag. Restore, the separator and Close are always added;
// Maximize and Minimize are added only when the caption has that box.
void TWinSkinForm::BuildSystemMenu() {
  SystemPopupMenu = std::make_unique<TPopupMenu>(nullptr);
  SystemPopupMenu->SetOwnerDraw(true);
  SystemPopupMenu->SetImages(SkinData->SystemMenuImages.get());
  auto add = [this](const wchar_t* caption, int tag) {
    auto* item = new TMenuItem(SystemPopupMenu.get());
    item->OnMeasureItem = [this](TObject* s, TCanvas& c, int& w, int& h) { MeasureMenuItem(s, c, w, h); };
    item->OnAdvancedDrawItem = [this](TObject* s, TCanvas& c, const TRect& r, TOwnerDrawState st) {
      DrawSkinMenuItem(s, c, r, st);
    };
    item->SetCaption(caption);
    item->SetTag(tag);
    item->SetImageIndex(tag == kSeparatorTag ? -1 : tag);
    item->OnClick = [this, tag](TObject*) {
      switch (tag) {
        case kRestoreTag: RestoreWindow(); break;
        case kMaximizeTag: ToggleMaximize(); break;
        case kMinimizeTag: ToggleMinimize(); break;
        case kCloseTag: CloseWindow(); break;
        default: break;
      }
    };
    SystemPopupMenu->Items()->Add(item);
    return item;
  };
  add(L" Restore ", kRestoreTag);
  if (CaptionStyles & kHasMaximizeBox) add(L" Maximize ", kMaximizeTag);
  if (CaptionStyles & kHasMinimizeBox) add(L" Minimize ", kMinimizeTag);
  add(L"-", kSeparatorTag);
  add(L" Close ", kCloseTag)->SetShortCut(TextToShortCut(L"Shift+F4"));
}

// Tells a second click from a first one by timing. With DoubleClickTime 500, clicks at 1000 and
// 1300 ticks differ by 300, so the second click closes the window. The unsigned subtraction keeps
// working when GetTickCount wraps, and a LastClickTime of 0 means no click has been recorded yet.
void TWinSkinForm::ShowSystemMenu(POINT p) {
  const DWORD now = GetTickCount();
  if (LastClickTime != 0 && now - LastClickTime <= DoubleClickTime) {
    // A second click on the system-menu button closes the window, as on the system's caption.
    CloseWindow();
    return;
  }
  LastClickTime = now;
  PopupSystemMenu(p);
}

// Returns false, leaving the key unhandled here, when the caption has no system menu, the skinned
// menu has not been built, the skin does not cover the system menu, or the window is an MDI child.
bool TWinSkinForm::ShowSystemMenuFromKeyboard() {
  if (!(CaptionStyles & kHasSystemMenu) || !SystemPopupMenu ||
      !SkinData->SkinControls.Contains(TSkinControlType::xcSystemMenu) || WindowKind == kMdiChild)
    return false;
  RECT outer{};
  GetWindowRect(WindowHandle, &outer);
  // Under the title bar at the window's left edge, where the system opens it.
  PopupSystemMenu(POINT{outer.left + FrameLeft, outer.top + FrameTop});
  return true;
}

// Each item's enabled state is refreshed from ShowState first. A maximized window, for example,
// gets Restore and Minimize enabled and Maximize disabled. The skinned popup is used only under
// the same conditions ShowSystemMenuFromKeyboard checks; otherwise the system menu is tracked.
void TWinSkinForm::PopupSystemMenu(POINT p) {
  if (SystemPopupMenu) {
    TMenuItem& items = *SystemPopupMenu->Items();
    for (int i = 0; i < items.Count(); ++i) {
      TMenuItem& item = *items.Items(i);
      switch (item.Tag()) {
        case kRestoreTag: item.SetEnabled(ShowState != kShowNormal); break;
        case kMaximizeTag: item.SetEnabled(ShowState != kShowMaximized); break;
        case kMinimizeTag: item.SetEnabled(ShowState != kShowMinimized); break;
        default: break;
      }
    }
  }
  if (SystemPopupMenu && SkinData->SkinControls.Contains(TSkinControlType::xcSystemMenu) && WindowKind != kMdiChild) {
    SystemPopupMenu->Popup(p.x, p.y);
    return;
  }
  // The system's own menu; its commands come back as WM_COMMAND and go on as WM_SYSCOMMAND.
  TrackPopupMenu(GetSystemMenu(WindowHandle, FALSE), TPM_RIGHTBUTTON, p.x, p.y, 0, WindowHandle, nullptr);
}
