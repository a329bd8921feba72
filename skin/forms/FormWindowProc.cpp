// The skinned window's procedures: the native one in three stages (what every window needs, the
// state it tracks, then the non-client area the skin draws), the framework form's, and the hover
// timer that ends hot states.
#include <windows.h>

#include "framework/ui/base/Form.h"
#include "framework/ui/base/Messages.h"
#include "framework/ui/base/Timer.h"
#include "skin/controls/SkinControl.h"
#include "skin/controls/SkinManager.h"
#include "skin/controls/SkinMessages.h"
#include "skin/data/SkinData.h"
#include "skin/forms/NCObject.h"
#include "skin/forms/WinSkinMenu.h"
#include "skin/forms/WinSkinForm.h"

namespace {

// The screen point of a non-client mouse message or a hit test (signed: left of or above the
// primary monitor is negative).
POINT MessagePoint(LPARAM lParam) {
  return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

}  // namespace

void TWinSkinForm::SkinWindowProc(TMessage& message) {
  if (SkinWindowStage1(message)) return;
  if (WindowKind != kMdiChild && (GetWindowLongW(WindowHandle, GWL_STYLE) & WS_CHILD)) {
    CallOld(message);
    return;
  }
  if (SkinWindowStage2(message)) return;
  if (!NonClientSkinned()) {
    CallOld(message);
    return;
  }
  SkinWindowStage3(message);
}

bool TWinSkinForm::NonClientSkinned() const {
  if (ShowState == kShowMinimized || SkinPhase == kPhaseAttached) return false;
  return !(WindowKind == kMdiChild && ShowState != kShowNormal);
}

// What every skinned window needs, whether or not its frame is skinned. True when handled.
bool TWinSkinForm::SkinWindowStage1(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      CallOld(message);
      if (IsForeign()) {
        RECT client{};
        GetClientRect(WindowHandle, &client);
        FillRect(reinterpret_cast<HDC>(message.WParam), &client, SkinData->ButtonFaceBrush);
        message.Result = 1;
      }
      return true;
    case WM_STYLECHANGED:
      if (message.WParam == static_cast<WPARAM>(GWL_STYLE))
        WindowStyle = reinterpret_cast<const STYLESTRUCT*>(message.LParam)->styleNew;
      CallOld(message);
      return true;
    case WM_NCDESTROY: {
      SkinPhase = kPhaseReleasing;
      ReleaseDestroyed();
      CallOld(message);
      SkinPhase = kPhaseDestroyed;
      // The manager frees this skinner a little later, outside the window's last message.
      TSkinManage& manager = GetSkinManager();
      manager.PendingSkinData = SkinData;
      manager.ScheduleAction(TSkinManage::kPurge, TSkinManage::kActionInterval);
      return true;
    }
    case WM_CTLCOLORBTN:
      CallOld(message);
      if (IsForeign()) SetBkMode(reinterpret_cast<HDC>(message.WParam), TRANSPARENT);
      return true;
    case WM_CTLCOLORSTATIC:
      CallOld(message);
      if (IsForeign()) {
        SetBkMode(reinterpret_cast<HDC>(message.WParam), TRANSPARENT);
        message.Result = reinterpret_cast<LRESULT>(SkinData->ButtonFaceBrush.Get());
      }
      return true;
    case SkipQueryMessage:
      message.Result = 1;
      return true;
    case WM_SETTEXT:
    case WM_SETICON: {
      if (!XcMainMenu()) break;
      // The system paints its own caption for a new title or icon of a visible window: while the
      // skin draws the frame, that paint is kept off the screen and the skinned frame painted
      // instead. The caption text of every skinned window, a framework form's or a foreign
      // one's, follows the window text.
      const bool topLevel = WindowKind == kMdiChild || !(GetWindowLongW(WindowHandle, GWL_STYLE) & WS_CHILD);
      const bool skinDraws = topLevel && NonClientSkinned() && FramePaintable();
      if (skinDraws)
        CallOldUndrawn(message);
      else
        CallOld(message);
      if (message.Msg == WM_SETTEXT)
        ReadCaptionText();
      else
        CaptureWindowIcon();
      if (skinDraws) PaintFrame();
      return true;
    }
    default:
      break;
  }
  if (!XcMainMenu()) {
    CallOld(message);
    return true;
  }
  return false;
}

// The system paints its own caption for a title or icon change of a visible window; run the
// previous procedure with the window marked hidden, so that only the skinned frame is painted.
void TWinSkinForm::CallOldUndrawn(TMessage& message) {
  const LONG style = GetWindowLongW(WindowHandle, GWL_STYLE);
  if (style & WS_VISIBLE) SetWindowLongW(WindowHandle, GWL_STYLE, style & ~WS_VISIBLE);
  undrawnCall_ = true;
  try {
    CallOld(message);
  } catch (...) {
    undrawnCall_ = false;
    if (style & WS_VISIBLE)
      SetWindowLongW(WindowHandle, GWL_STYLE, GetWindowLongW(WindowHandle, GWL_STYLE) | WS_VISIBLE);
    throw;
  }
  undrawnCall_ = false;
  if (style & WS_VISIBLE)
    SetWindowLongW(WindowHandle, GWL_STYLE, GetWindowLongW(WindowHandle, GWL_STYLE) | WS_VISIBLE);
}

void TWinSkinForm::ReadCaptionText() {
  wchar_t text[1000] = {};
  SendMessageW(WindowHandle, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
  CaptionText = text;
}

// The state the skinner tracks. True when handled.
bool TWinSkinForm::SkinWindowStage2(TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE:
      OnSize(message);
      return true;
    case WM_ACTIVATE:
    case WM_NCACTIVATE:
      Active = LOWORD(message.WParam) != 0;
      return false;
    case WM_GETMINMAXINFO:
      OnGetMinMaxInfo(message);
      return true;
    case WM_WINDOWPOSCHANGED:
      ReadShowState();
      CallOld(message);
      return true;
    case WM_COMMAND:
      // Commands of the system's own system menu, tracked as a popup, come back as WM_COMMAND.
      switch (LOWORD(message.WParam)) {
        case SC_SIZE: case SC_MOVE: case SC_MINIMIZE: case SC_MAXIMIZE: case SC_NEXTWINDOW:
        case SC_PREVWINDOW: case SC_CLOSE: case SC_RESTORE:
          PostMessageW(WindowHandle, WM_SYSCOMMAND, LOWORD(message.WParam), 0);
          return true;
        default:
          CallOld(message);
          return true;
      }
    case WM_SYSCOMMAND:
      OnSysCommand(message);
      return true;
    case SkinnedNotifyMessage:
      OnSkinnedNotify();
      return true;
    case CM_MENUCHANGED: {
      // The framework shows the menu again: keep the system from painting its frame meanwhile.
      const bool paintFrames = SkinData->PaintFrames;
      SkinData->PaintFrames = false;
      CallOld(message);
      SkinData->PaintFrames = paintFrames;
      if (MenuBarSkinner && SkinData->MenuUpdate && GetMenu(WindowHandle)) {
        MenuBarSkinner->ReadNativeMenu();
        PaintFrame();
      }
      return true;
    }
    default:
      return false;
  }
}

// The non-client area the skin draws.
void TWinSkinForm::SkinWindowStage3(TMessage& message) {
  switch (message.Msg) {
    case WM_NCCALCSIZE:
      OnNcCalcSize(message);
      return;
    case WM_NCHITTEST: {
      CallOld(message);
      if (message.Result != HTNOWHERE) return;
      const POINT p = ScreenToFrame(MessagePoint(message.LParam));
      if (p.y > FrameTop) message.Result = HTMENU;
      else if (p.y > 3) message.Result = HTCAPTION;
      return;
    }
    case WM_NCPAINT:
      OnNcPaint(message);
      return;
    case WM_NCACTIVATE:
      OnNcActivate(message);
      return;
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
      OnNcMouse(message);
      return;
    case WM_MEASUREITEM:
      if (!OnMeasureItem(message)) CallOld(message);
      return;
    case WM_DRAWITEM:
      if (!OnDrawItem(message)) CallOld(message);
      return;
    case FramePaintMessage:
      PaintFrame();
      return;
    default:
      CallOld(message);
  }
}

void TWinSkinForm::OnSkinnedNotify() {
  if (SkinPhase == kPhaseAttached) {
    if (WindowKind == kMdiChild && SkinManager && SkinManager->MdiMaximized) {
      SetCaptionStyles(true);
      SetWindowPos(WindowHandle, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    } else if (ShowState != kShowMinimized && FrameKind != kFrameUnskinned) {
      SkinPhase = kPhaseApplyingFrame;
      ApplyFrameSize(false);
      SkinPhase = kPhaseActive;
      UpdateRegion();
    }
  }
  SkinPhase = kPhaseActive;
  if (HoverTimer) HoverTimer->SetEnabled(true);
}

void TWinSkinForm::OnNcCalcSize(TMessage& message) {
  CallOld(message);
  if (!message.WParam) {
    message.Result = 0;
    return;
  }
  auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam);
  if ((WindowKind == kMdiChild && ShowState != kShowNormal) || FrameKind == kFrameUnskinned) {
    params->rgrc[1] = params->rgrc[0];
    message.Result = WVR_VALIDRECTS;
    return;
  }
  const WINDOWPOS& pos = *params->lppos;
  const RECT client{pos.x + FrameLeft, pos.y + FrameTop + MenuBarHeight, pos.x + pos.cx - FrameRight,
                    pos.y + pos.cy - FrameBottom};
  params->rgrc[0] = client;
  params->rgrc[1] = client;
  message.Result = WVR_VALIDRECTS;
}

void TWinSkinForm::OnNcPaint(TMessage& message) {
  message.Result = 0;
  if (!SkinData->PaintFrames) return;
  if ((WindowKind == kMdiChild && ShowState != kShowNormal) || FrameKind == kFrameUnskinned) {
    CallOld(message);
    return;
  }
  // wParam 1 means the whole frame; a region handle limits the paint to what needs it.
  const HRGN update = message.WParam > 1 ? reinterpret_cast<HRGN>(message.WParam) : nullptr;
  if (update) {
    // The system owns the update region; the DC works on a copy.
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(clip, update, nullptr, RGN_COPY);
    TWindowFrameDC dc(WindowHandle, clip, DCX_WINDOW | DCX_INTERSECTRGN);
    if (dc) {
      PaintFrame(dc);
      return;
    }
  }
  PaintFrame();
}

void TWinSkinForm::OnNcActivate(TMessage& message) {
  Active = message.WParam != 0;
  if (HoverTimer) HoverTimer->SetEnabled(Active);
  if (!Active && HotControl) {
    HotControl->SendMouseLeave();
    HotControl = nullptr;
  }
  if (!(WindowKind == kMdiChild && ShowState != kShowNormal)) PaintFrame();
  // The system does not paint its caption.
  message.Result = TRUE;
}

void TWinSkinForm::OnSize(TMessage& message) {
  CallOld(message);
  switch (message.WParam) {
    case SIZE_RESTORED: ShowState = kShowNormal; break;
    case SIZE_MINIMIZED: ShowState = kShowMinimized; break;
    case SIZE_MAXIMIZED: ShowState = kShowMaximized; break;
    default: break;
  }
  if (ShowState == kShowMinimized) return;
  if (WindowKind == kMdiChild && ((SkinManager && SkinManager->MdiMaximized) || ShowState != kShowNormal)) return;
  if (SkinPhase == kPhaseActive || SkinPhase == kPhaseRefreshing) UpdateRegion();
}

void TWinSkinForm::OnGetMinMaxInfo(TMessage& message) {
  CallOld(message);
  ReadShowState();
  if (ShowState == kShowMinimized) {
    SetCaptionStyles(true);
  } else if (WindowKind != kMdiChild) {
    SetCaptionStyles(false);
  } else if (ShowState == kShowNormal) {
    if (SkinManager && SkinManager->MdiMaximized) SkinManager->SetMdiMax(false);
    SetCaptionStyles(false);
  } else {
    SetCaptionStyles(true);
  }
  auto* info = reinterpret_cast<MINMAXINFO*>(message.LParam);
  info->ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED)};
}

void TWinSkinForm::OnSysCommand(TMessage& message) {
  const UINT command = message.WParam & 0xFFF0;
  const WPARAM key = static_cast<WPARAM>(message.LParam);
  // Alt+Space opens the skinned system menu: the system's own would be drawn without the skin (or,
  // with the caption styles taken away, not at all).
  if (!TrackingMenu && command == SC_KEYMENU && key == L' ' && !GetCapture() && ShowSystemMenuFromKeyboard()) {
    message.Result = 0;
    return;
  }
  if (!TrackingMenu && command == SC_KEYMENU && key != L' ' && key != L'-' && !GetCapture()) {
    // Alt or F10 alone does not enter the system's menu mode over a skinned frame.
    if (key == 0 || FindMenuAccelerator(static_cast<wchar_t>(key))) {
      message.Result = 1;
      return;
    }
  }
  switch (command) {
    case SC_MINIMIZE:
      ShowState = kShowMinimized;
      if (WindowKind == kMdiChild) SetCaptionStyles(true);
      break;
    case SC_MAXIMIZE:
      ShowState = kShowMaximized;
      break;
    case SC_RESTORE:
      ShowState = kShowNormal;
      if (WindowKind == kMdiChild) SetCaptionStyles(false);
      break;
    default:
      break;
  }
  CallOld(message);
}

void TWinSkinForm::OnNcMouse(TMessage& message) {
  const POINT screen = MessagePoint(message.LParam);
  TNCObject* object = FindCaptionButton(ScreenToFrame(screen));
  switch (message.Msg) {
    case WM_NCMOUSEMOVE:
      if (!Active) return;
      if (object) {
        object->MouseEnter();
        message.Result = 0;
        return;
      }
      if (HotObject) HotObject->MouseLeave();
      CallOld(message);
      return;
    case WM_NCLBUTTONDBLCLK:
      // A double click on the title restores or maximizes; on a caption button its second press
      // is a press of that button (twice on the system-menu button closes the window).
      if (!object) {
        if (ShowState != kShowNormal)
          RestoreWindow();
        else if (CaptionStyles & kHasMaximizeBox)
          ToggleMaximize();
        message.Result = 0;
        return;
      }
      [[fallthrough]];
    case WM_NCLBUTTONDOWN:
      if (object) {
        if (!Active) SetForegroundWindow(WindowHandle);
        object->MouseDown();
        message.Result = 0;
        if (auto* menuButton = dynamic_cast<TMenuBtn*>(object)) {
          DropDownMenu(menuButton);
          // The drop-down has closed: the button is no longer pressed.
          if (HotObject == menuButton) menuButton->MouseLeave();
        }
        return;
      }
      // A maximized window cannot be dragged by its title.
      if (ShowState == kShowMaximized && Active && message.WParam == HTCAPTION) message.WParam = HTMENU;
      CallOld(message);
      return;
    case WM_NCLBUTTONUP:
      if (object) {
        if (object == HotObject && dynamic_cast<TWinSysButton*>(object)) {
          object->MouseUp();
          ExecuteCaptionAction(screen);
        }
        message.Result = 0;
        return;
      }
      CallOld(message);
      return;
    case WM_NCRBUTTONDOWN:
      if (message.WParam == HTCAPTION && WindowKind != kMdiChild) {
        ShowSystemMenu(screen);
        message.Result = 0;
        return;
      }
      CallOld(message);
      return;
    default:
      CallOld(message);
  }
}

POINT TWinSkinForm::ScreenToFrame(POINT p) const {
  ::ScreenToClient(WindowHandle, &p);
  if (ShowState != kShowMinimized) {
    p.x += FrameLeft;
    p.y += FrameTop + MenuBarHeight;
  }
  return p;
}

TNCObject* TWinSkinForm::FindCaptionButton(POINT p) const {
  for (const auto& button : CaptionButtons)
    if (button->Visible && button->SkinButton->Action >= 0 && PtInRect(&button->BoundsRect, p)) return button.get();
  return MenuBarSkinner ? MenuBarSkinner->FindMenuButton(p) : nullptr;
}

void TWinSkinForm::OnHoverTimer(TObject*) {
  if (TrackingMenu) return;
  POINT cursor{};
  if (!GetCursorPos(&cursor)) return;
  if (HotObject) {
    const POINT p = ScreenToFrame(cursor);
    if (!PtInRect(&HotObject->BoundsRect, p)) HotObject->MouseLeave();
  }
  if (IsForeign() && HotControl && !PtInRect(&HotControl->WindowRect, cursor)) {
    TSkinControl* leaving = HotControl;
    HotControl = nullptr;
    leaving->SendMouseLeave();
  }
}

void TWinSkinForm::FormWindowProcHook(TMessage& message) {
  switch (message.Msg) {
    case WM_SETTEXT:
      formHook_.CallPrevious(message);
      ReadCaptionText();
      // Inside the window procedure's hidden call the skinned frame is painted once it returns.
      if (!undrawnCall_)
        SetWindowPos(WindowHandle, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return;
    case SkinRefreshMessage:
      RefreshSkin();
      return;
    case CM_DIALOGCHAR:
      // Alt with a top-level caption's letter opens that drop-down.
      if ((GetKeyState(VK_MENU) & 0x8000) && !(GetKeyState(VK_CONTROL) & 0x8000) &&
          !(GetKeyState(VK_SHIFT) & 0x8000)) {
        if (TMenuBtn* button = FindMenuAccelerator(static_cast<wchar_t>(message.WParam))) {
          PostMenuClick(*button);
          message.Result = 1;
          return;
        }
      }
      formHook_.CallPrevious(message);
      return;
    default:
      formHook_.CallPrevious(message);
  }
}

// The MDI client of an MDI frame: new children are skinned as they arrive, and the client shows
// no scroll bars of the system's while the skin draws the frame.
void TWinSkinForm::MdiClientWindowProc(TMessage& message) {
  const bool skinned = XcMainMenu();
  switch (message.Msg) {
    case WM_NCCALCSIZE:
      if (skinned) {
        const LONG style = GetWindowLongW(MdiClient, GWL_STYLE);
        if (style & (WS_HSCROLL | WS_VSCROLL))
          SetWindowLongW(MdiClient, GWL_STYLE, style & ~static_cast<LONG>(WS_HSCROLL | WS_VSCROLL));
      }
      CallOldMdiClient(message);
      return;
    case WM_MDICREATE:
      SkinData->MenuUpdate = false;
      CallOldMdiClient(message);
      NewMdiChild = reinterpret_cast<HWND>(message.Result);
      return;
    case WM_MDIDESTROY:
      CallOldMdiClient(message);
      if (!skinned) return;
      GetSkinManager().SetMdiMax(ActiveMdiChildMaximized());
      // No child is shown maximized any more: the bar shows the frame's own menu again.
      if (MenuBarSkinner && !SkinManager->MdiMaximized) {
        SkinData->MenuUpdate = SavedMenuUpdate;
        MenuBarSkinner->ReadFormMenu();
        PaintFrame();
      }
      return;
    case WM_MDITILE:
    case WM_MDICASCADE:
      if (skinned && SkinManager && SkinManager->MdiMaximized) SkinManager->SetMdiMax(false);
      CallOldMdiClient(message);
      return;
    case WM_MDISETMENU: {
      CallOldMdiClient(message);
      if (!skinned || !MenuBarSkinner) return;
      // The system has put the new frame menu on the window; the bar takes it instead.
      const auto frameMenu = reinterpret_cast<HMENU>(message.WParam);
      if ((frameMenu && frameMenu != MenuBarSkinner->NativeMenuHandle) ||
          static_cast<INT_PTR>(message.WParam) < 0 || NewMdiChild) {
        MenuBarSkinner->ReadMdiMenu(frameMenu);
        PaintFrame();
      }
      if (GetMenu(WindowHandle)) SetMenu(WindowHandle, nullptr);
      return;
    }
    case WM_MDIREFRESHMENU:
      CallOldMdiClient(message);
      if (NewMdiChild) {
        SkinNewMdiChild();
        PostMessageW(WindowHandle, FramePaintMessage, 0, 0);
        NewMdiChild = nullptr;
      }
      return;
    default:
      CallOldMdiClient(message);
  }
}

// An MDI child is skinned through its frame, not at its own activation.
void TWinSkinForm::SkinNewMdiChild() {
  if (!IsWindow(NewMdiChild)) return;
  TSkinManage& manager = GetSkinManager();
  const bool activatingAll = manager.ActivatingAll;
  manager.ActivatingAll = true;
  try {
    manager.SkinWindow(NewMdiChild);
  } catch (...) {
    manager.ActivatingAll = activatingAll;
    throw;
  }
  manager.ActivatingAll = activatingAll;
}
