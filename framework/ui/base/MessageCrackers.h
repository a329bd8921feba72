#pragma once
// Typed views of a message's parameters: a handler reads names (Pos, Ctl, HitTest), not casts of
// WParam and LParam repeated wherever a message is handled.
#include <windows.h>
#include <windowsx.h>

#include "framework/ui/base/Messages.h"

// WM_MOUSEMOVE and the button messages.
struct TWMMouse {
  explicit TWMMouse(const TMessage& m)
      : Keys(m.WParam), Pos{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)} {}
  WPARAM Keys;
  POINT Pos;
};

// WM_PAINT: a DC in WParam when the caller paints into a DC of its own (a parent, a buffer).
struct TWMPaint {
  explicit TWMPaint(const TMessage& m) : DC(reinterpret_cast<HDC>(m.WParam)) {}
  HDC DC;
};

struct TWMSetCursor {
  explicit TWMSetCursor(const TMessage& m)
      : CursorWnd(reinterpret_cast<HWND>(m.WParam)), HitTest(LOWORD(m.LParam)), MouseMsg(HIWORD(m.LParam)) {}
  HWND CursorWnd;
  WORD HitTest;
  WORD MouseMsg;
};

struct TWMCaptureChanged {
  explicit TWMCaptureChanged(const TMessage& m) : NewCapture(reinterpret_cast<HWND>(m.LParam)) {}
  HWND NewCapture;
};

struct TWMActivate {
  explicit TWMActivate(const TMessage& m)
      : Active(LOWORD(m.WParam)), Minimized(HIWORD(m.WParam) != 0), ActiveWindow(reinterpret_cast<HWND>(m.LParam)) {}
  WORD Active;  // WA_INACTIVE, WA_ACTIVE or WA_CLICKACTIVE
  bool Minimized;
  HWND ActiveWindow;
};

// WM_COMMAND, WM_HSCROLL, WM_VSCROLL and WM_CTLCOLOR*: the child window rides in LParam.
struct TWMChildWindow {
  explicit TWMChildWindow(const TMessage& m) : Child(reinterpret_cast<HWND>(m.LParam)) {}
  HWND Child;
};

// A point of -1, -1 means the menu key or Shift+F10 rather than the mouse.
struct TWMContextMenu {
  explicit TWMContextMenu(const TMessage& m)
      : Window(reinterpret_cast<HWND>(m.WParam)),
        Pos{static_cast<short>(LOWORD(m.LParam)), static_cast<short>(HIWORD(m.LParam))} {}
  HWND Window;
  POINT Pos;
};

struct TWMNotify {
  explicit TWMNotify(const TMessage& m) : NMHdr(reinterpret_cast<NMHDR*>(m.LParam)) {}
  NMHDR* NMHdr;
};

struct TWMDrawItem {
  explicit TWMDrawItem(const TMessage& m) : DrawItemStruct(reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam)) {}
  DRAWITEMSTRUCT* DrawItemStruct;
};

struct TWMMeasureItem {
  explicit TWMMeasureItem(const TMessage& m)
      : MeasureItemStruct(reinterpret_cast<MEASUREITEMSTRUCT*>(m.LParam)) {}
  MEASUREITEMSTRUCT* MeasureItemStruct;
};
