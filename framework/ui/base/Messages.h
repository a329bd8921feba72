#pragma once
// The message record every control's WindowProc takes, and the framework's own messages.
#include <windows.h>

struct TMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;
};

// Framework notifications between controls (never seen by Windows itself).
constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_ENABLEDCHANGED = CM_BASE + 0x0C;
constexpr UINT CM_MOUSEENTER = CM_BASE + 0x13;
constexpr UINT CM_MOUSELEAVE = CM_BASE + 0x14;
constexpr UINT CM_EXIT = CM_BASE + 0x1B;
constexpr UINT CM_RELEASE = CM_BASE + 0x21;
constexpr UINT CM_VISIBLECHANGED = CM_BASE + 0x09;
constexpr UINT CM_TEXTCHANGED = CM_BASE + 0x12;
constexpr UINT CM_FONTCHANGED = CM_BASE + 0x0E;
constexpr UINT CM_COLORCHANGED = CM_BASE + 0x0F;
constexpr UINT CM_ENTER = CM_BASE + 0x1A;
constexpr UINT CM_DIALOGKEY = CM_BASE + 0x40;   // a navigation key offered to the form first
constexpr UINT CM_DIALOGCHAR = CM_BASE + 0x41;  // a character key no control handled
constexpr UINT CM_MENUCHANGED = CM_BASE + 0x42; // a form's menu changed
constexpr UINT CM_BUTTONPRESSED = CM_BASE + 0x43; // a grouped button went down (WParam = group)
// A control's window is being recreated: WParam 0 just before the old window goes, 1 once the new
// one exists. Sent to the control and every windowed control beneath it, through their windows.
constexpr UINT CM_RECREATEWND = CM_BASE + 0x50;

// Notifications reflected by the parent to the child control that caused them.
constexpr UINT CN_BASE = 0xBC00;
constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND;
constexpr UINT CN_NOTIFY = CN_BASE + WM_NOTIFY;
constexpr UINT CN_HSCROLL = CN_BASE + WM_HSCROLL;
constexpr UINT CN_VSCROLL = CN_BASE + WM_VSCROLL;
constexpr UINT CN_DRAWITEM = CN_BASE + WM_DRAWITEM;
constexpr UINT CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM;
constexpr UINT CN_CTLCOLORMSGBOX = CN_BASE + WM_CTLCOLORMSGBOX;
constexpr UINT CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT;
constexpr UINT CN_CTLCOLORLISTBOX = CN_BASE + WM_CTLCOLORLISTBOX;
constexpr UINT CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN;
constexpr UINT CN_CTLCOLORDLG = CN_BASE + WM_CTLCOLORDLG;
constexpr UINT CN_CTLCOLORSCROLLBAR = CN_BASE + WM_CTLCOLORSCROLLBAR;
constexpr UINT CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC;
constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
constexpr UINT CN_CHAR = CN_BASE + WM_CHAR;

static_assert(CN_NOTIFY == 0xBC4E && CN_HSCROLL == 0xBD14);
