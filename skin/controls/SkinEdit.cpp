#include "skin/controls/SkinEdit.h"

#include "skin/controls/SkinManager.h"
#include "skin/controls/SkinnerKind.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"

const TClassInfo& TSkinEdit::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinEdit, TSkinControl>(L"TSkinEdit");
  return info;
}

namespace {

constexpr COLORREF kInnerLine = RGB(255, 255, 255);

void FrameWith(HDC dc, const TRect& rect, COLORREF colour) {
  TOwnedBrush brush(CreateSolidBrush(colour));
  ::FrameRect(dc, &rect, brush);
}

TRect Inside(const TRect& rect) { return TRect{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}; }

}  // namespace

void TSkinEdit::AfterMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      // Over the edit's own painting, through the window DC; a paint into a given DC is not ours.
      if (!message.WParam) PaintWindow(nullptr);
      return;
    case WM_NCPAINT:
      // The system's sunken edge comes back with every frame paint.
      PaintWindow(nullptr);
      return;
    case WM_PRINT:
      PaintBorder(reinterpret_cast<HDC>(message.WParam));
      return;
  }
  TSkinControl::AfterMessage(message);
}

void TSkinEdit::Notification(TComponent* component, TOperation operation) {
  TSkinControl::Notification(component, operation);
  if (operation == TOperation::opRemove && component == UpDownSkinner) UpDownSkinner = nullptr;
}

void TSkinEdit::DrawControl(HDC dc, const TRect& rect) {
  if (!UpDownSkinner) FindUpDown();
  RECT client{};
  GetClientRect(Handle, &client);
  if (client.right == RectWidth(rect) || client.bottom == RectHeight(rect)) return;  // no border
  FrameWith(dc, rect, ColorToRGB(SkinData ? SkinData->ButtonShadow : clBtnShadow));
  FrameWith(dc, Inside(rect), kInnerLine);
}

void TSkinEdit::PaintBorder(HDC dc) {
  try {
    RECT r;
    if (!Handle || !GetWindowRect(Handle, &r)) return;
    WindowRect = r;
    OffsetRect(&r, -r.left, -r.top);
    if (dc) {
      DrawBorder(dc, r);
    } else if (TWindowFrameDC own(Handle); own) {
      DrawBorder(own, r);
    }
  } catch (...) {
  }
}

void TSkinEdit::DrawBorder(HDC dc, const TRect& rect) {
  RECT client{};
  GetClientRect(Handle, &client);
  if (client.right + 2 >= RectWidth(rect) || client.bottom + 2 >= RectHeight(rect)) return;
  // The inner line in the brush the printing DC holds, the outer one in the skin's shadow.
  const TRect inner = Inside(rect);
  ::FrameRect(dc, &inner, static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH)));
  FrameWith(dc, rect, ColorToRGB(SkinData ? SkinData->ButtonShadow : clBtnShadow));
}

void TSkinEdit::FindUpDown() {
  for (HWND child = GetTopWindow(Handle); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const String className = WindowClassName(child);
    bool spin = false;
    for (const wchar_t* name : kSpinClasses) spin = spin || className == name;
    if (!spin) continue;
    TWinSkinForm* form = FormSkinner();
    TSkinControl* skinner = CreateSkinner(TSkinnerKind::EditUpDown, form);
    if (!skinner) return;
    // Without a form skinner the spin button's skinner lives as long as this one.
    if (!form) InsertComponent(skinner);
    skinner->AttachWindow(child, SkinData, Canvas);
    if (form) form->RegisterSkinner(skinner);
    UpDownSkinner = skinner;
    return;
  }
}
