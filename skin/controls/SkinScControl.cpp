#include "skin/controls/SkinScControl.h"

#include "framework/ui/controls/ScrollBar.h"
#include "skin/controls/SkinMessages.h"
#include "skin/data/SkinData.h"

const TClassInfo& TSkinScControl::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinScControl, TSkinScrollBar>(L"TSkinScControl");
  return info;
}

void TSkinScControl::AttachControl(TControl* control, TSkinData* skinData, bool changeColor, TCanvas* canvas) {
  TSkinControl::AttachControl(control, skinData, changeColor, canvas);
}

bool TSkinScControl::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_NCMOUSEMOVE:
      return message.WParam != HTHSCROLL && message.WParam != HTVSCROLL;
    case SBM_SETSCROLLINFO:
      CallOldProc(message);
      PaintWindow(nullptr);
      return false;
    case CN_HSCROLL:
    case CN_VSCROLL:
      PressedPart = PressedPartFor(message.Msg - CN_BASE, LOWORD(message.WParam));
      CallOldProc(message);
      PaintWindow(nullptr);
      return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // The system tracks the bar inside this message; the skin goes back over its last drawing.
      LetSystemTrack(message);
      PaintWindow(nullptr);
      return false;
    case ScrollBarRepaintMessage:
      RepaintPosted();
      return false;
  }
  return true;
}

void TSkinScControl::AfterMessage(TMessage& message) {
  TSkinControl::AfterMessage(message);
  switch (message.Msg) {
    case WM_SETFOCUS:
      // The system marks a focused scroll bar with a blinking caret over its own thumb.
      HideCaret(Handle);
      return;
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
      // The system redraws the part under the mouse as it hovers: the skin goes back over it.
      PaintWindow(nullptr);
      return;
  }
}

bool TSkinScControl::ReadScrollInfo(bool, SCROLLINFO& info) const {
  info.cbSize = sizeof(SCROLLINFO);
  info.fMask = SIF_ALL;
  if (auto* bar = dynamic_cast<TScrollBar*>(Control)) {
    info.nMin = bar->Min();
    info.nMax = bar->Max();
    info.nPage = static_cast<UINT>(bar->PageSize());
    info.nPos = info.nTrackPos = bar->Position();
    return true;
  }
  return GetScrollInfo(Handle, SB_CTL, &info) != 0;
}

void TSkinScControl::DrawControl(HDC dc, const TRect& rect) {
  if (!SkinData || !SkinData->Scrollbar || SkinData->Scrollbar->Bitmap.Empty()) return;
  Style = static_cast<DWORD>(GetWindowLongW(Handle, GWL_STYLE));
  if (Style & (SBS_SIZEBOX | SBS_SIZEGRIP)) return;
  const bool horizontal = !(Style & SBS_VERT);
  Horz.ArrowSize = Vert.ArrowSize = GetSystemMetrics(SM_CXHSCROLL);
  DrawScrollBar(dc, rect, horizontal);
}
