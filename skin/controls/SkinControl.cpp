#include "skin/controls/SkinControl.h"

#include <commctrl.h>

#include <optional>

#include "framework/ui/base/WinControl.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/ImageList.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"
#include "skin/data/SkinObjects.h"
#include "skin/forms/WinSkinForm.h"

const TClassInfo& TSkinControl::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinControl, TComponent>(L"TSkinControl");
  return info;
}

namespace {

constexpr int kMaxCaption = 1000;

String ReadWindowText(HWND window) {
  if (!window) return String();
  wchar_t text[kMaxCaption + 1] = {};
  SendMessageW(window, WM_GETTEXT, kMaxCaption + 1, reinterpret_cast<LPARAM>(text));
  return text;
}

bool Inverted(const TRect& r) { return r.right < r.left || r.bottom < r.top; }

// Text goes over the skin's image: no background of its own, the plain face of the canvas font.
// Returns the canvas's DC with that font selected.
HDC PrepareText(TCanvas& canvas, bool enabled) {
  canvas.Brush()->SetStyle(TBrushStyle::bsClear);
  canvas.Font()->SetStyle(TFontStyles());
  if (!enabled) canvas.Font()->SetColor(clBtnShadow);
  HDC dc = canvas.Handle();
  canvas.TextExtent(String());  // selects the font and its colour into the DC
  SetBkMode(dc, TRANSPARENT);
  return dc;
}

// The measured box of the text, at the rectangle's top-left.
TRect MeasureText(HDC dc, const TRect& rect, const String& text, UINT format) {
  TRect box = rect;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format | DT_CALCRECT | DT_NOCLIP);
  return box;
}

}  // namespace

TSkinControl::TSkinControl(TComponent* owner) : TComponent(owner) {}

TSkinControl::~TSkinControl() {
  // The form skinner recognises its skinners by class: it must hear of this one while it still is one.
  NotifyRemoval();
  Detach();
}

TWinSkinForm* TSkinControl::FormSkinner() const {
  TComponent* owner = Owner();
  return owner && owner->Is<TWinSkinForm>() ? static_cast<TWinSkinForm*>(owner) : nullptr;
}

bool TSkinControl::ControlRecreating() const {
  return Control && Control->IsWindowed() && static_cast<const TWinControl*>(Control)->Recreating();
}

void TSkinControl::TakeOverWindowProc(TControl* control) {
  controlHook_.Attach(control, [this](TMessage& message) { MessageHook(message); });
}

void TSkinControl::AttachControl(TControl* control, TSkinData* skinData, bool changeColor, TCanvas* canvas) {
  if (Skinned || !control) return;
  ChangeColor = changeColor;
  SkinData = skinData;
  Canvas = canvas;
  Control = control;
  auto* windowed = control->IsWindowed() ? static_cast<TWinControl*>(control) : nullptr;
  Handle = windowed ? windowed->Handle() : nullptr;
  TakeOverWindowProc(control);
  if (windowed) windowed->SetDoubleBuffered(true);
  if (TWinSkinForm* form = FormSkinner()) form->RegisterSkinner(this);
  Focused = Handle && GetFocus() == Handle;
  Enabled = Handle ? (GetWindowLongW(Handle, GWL_STYLE) & WS_DISABLED) == 0 : control->Enabled();
  Caption = ReadWindowText(Handle);
  if (ChangeColor) {
    OldColor = control->Color();
    control->SetColor(SkinData ? SkinData->ButtonFace : clBtnFace);
  }
  control->Invalidate();
  Skinned = true;
}

void TSkinControl::AttachWindow(HWND handle, TSkinData* skinData, TCanvas* canvas) {
  if (Skinned) return;
  Handle = handle;
  SkinData = skinData;
  Canvas = canvas;
  Enabled = true;
  Caption = ReadWindowText(handle);
  windowHook_.Attach(handle, [this](TMessage& message) { MessageHook(message); }, this);
  Skinned = true;
}

void TSkinControl::Detach() {
  // Only a detach that gave something back restores the colour: a second one may come after the
  // control is gone.
  const bool attached = controlHook_.Attached() || windowHook_.Attached();
  controlHook_.Detach();
  windowHook_.Detach();
  if (!attached || !ChangeColor || !Control) return;
  // While the skinners are being released (the window or the whole engine going) the control is
  // left as it is.
  const TWinSkinForm* form = FormSkinner();
  if (form && form->SkinPhase == TWinSkinForm::kPhaseReleasing) return;
  Control->SetColor(OldColor);
}

void TSkinControl::MessageHook(TMessage& message) {
  // A recreated control keeps this hook; its handle is the new window's from the first message on.
  if (controlHook_.Attached() && Control && Control->IsWindowed()) {
    auto* windowed = static_cast<TWinControl*>(Control);
    if (windowed->HandleAllocated()) Handle = windowed->Handle();
  }
  if (!BeforeMessage(message)) return;
  CallOldProc(message);
  AfterMessage(message);
}

void TSkinControl::CallOldProc(TMessage& message) {
  // The saved procedure stays callable after a detach in the middle of a message.
  if (windowHook_.PreviousProc())
    windowHook_.CallPrevious(message);
  else
    controlHook_.CallPrevious(message);
}

bool TSkinControl::BeforeMessage(TMessage&) { return true; }

void TSkinControl::AfterMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case CM_ENABLEDCHANGED:
      Redraw();
      break;
    case WM_SETTEXT:
      Caption = message.LParam ? reinterpret_cast<const wchar_t*>(message.LParam) : L"";
      Redraw();
      break;
    case WM_PAINT:
      // A double-buffered framework control turns the screen's WM_PAINT into a second one that
      // carries the buffer's DC: that one is painted, so that the result reaches the screen in the
      // buffer's single copy and not again straight onto the window.
      if (!message.WParam && Control && Control->IsWindowed() &&
          static_cast<TWinControl*>(Control)->DoubleBuffered())
        break;
      PaintWindow(reinterpret_cast<HDC>(message.WParam));
      break;
    case WM_NCDESTROY:
      // A window destroyed only to be made again keeps its skinner.
      if (!ControlRecreating()) Detach();
      break;
  }
}

void TSkinControl::Redraw() {
  RECT r;
  if (!Handle || !GetWindowRect(Handle, &r) || !GetParent(Handle)) return;
  OffsetRect(&r, -r.left, -r.top);
  InvalidateRect(Handle, &r, FALSE);
  UpdateWindow(Handle);
}

void TSkinControl::SendMouseLeave() {
  if (Handle) SendMessageW(Handle, CM_MOUSELEAVE, 0, 0);
}

void TSkinControl::FillBackground(HDC dc, const TRect& rect) {
  TOwnedBrush brush(CreateSolidBrush(ColorToRGB(SkinData ? SkinData->ButtonFace : clBtnFace)));
  ::FillRect(dc, &rect, brush);
}

void TSkinControl::PaintWindow(HDC dc) {
  // A failed paint leaves the control unpainted; it must not reach the error box at every paint.
  try {
    RECT r;
    if (!Handle || !GetWindowRect(Handle, &r)) return;
    WindowRect = r;
    OffsetRect(&r, -r.left, -r.top);
    if (dc) {
      DrawControl(dc, r);
    } else if (TWindowFrameDC own(Handle); own) {
      DrawControl(own, r);
    }
  } catch (...) {
  }
}

void TSkinControl::DrawControl(HDC, const TRect&) {}

void TSkinControl::PaintMessage(TMessage& message) {
  try {
    HDC dc = reinterpret_cast<HDC>(message.WParam);
    std::optional<TPaintDC> paint;
    if (!dc) {
      paint.emplace(Handle);
      dc = *paint;
    }
    RECT r;
    if (dc && GetWindowRect(Handle, &r)) {
      WindowRect = r;
      OffsetRect(&r, -r.left, -r.top);
      DrawControl(dc, r);
    }
  } catch (...) {
  }
}

void TSkinControl::SkinChanged() {
  if (ChangeColor && Control) Control->SetColor(SkinData ? SkinData->ButtonFace : clBtnFace);
  if (Handle)
    InvalidateRect(Handle, nullptr, TRUE);
  else if (GraphicControl)
    GraphicControl->Invalidate();
}

void TSkinControl::DrawCaption(TCanvas& canvas, const TRect& rect, int alignment, bool enabled, const String& text) {
  const UINT format = static_cast<UINT>(alignment) | DT_EXPANDTABS;
  HDC dc = PrepareText(canvas, enabled);
  TRect box = MeasureText(dc, rect, text, format);
  // C++ division truncates toward zero, as the layout asks for text taller than the rectangle.
  const int dy = (RectHeight(rect) - RectHeight(box)) / 2 - 1;
  if (alignment == DT_CENTER) {
    OffsetRect(&box, (RectWidth(rect) - RectWidth(box)) / 2, dy);
  } else {
    OffsetRect(&box, 0, dy);
    box.left = rect.left;
    box.right = rect.right;
  }
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
}

void TSkinControl::DrawImageCaption(TCanvas& canvas, const TRect& rect, int alignment, const String& text,
                                    int imageIndex, TImageList* imageList) {
  HIMAGELIST list = imageIndex != -1 && imageList ? imageList->Handle() : nullptr;
  DrawNativeImageCaption(canvas, rect, alignment, text, imageIndex, list);
}

void TSkinControl::DrawNativeImageCaption(TCanvas& canvas, const TRect& rect, int alignment, const String& text,
                                          int imageIndex, HIMAGELIST imageList) {
  int cx = 0, cy = 0;
  const bool image = imageIndex != -1 && imageList && ImageList_GetIconSize(imageList, &cx, &cy);
  if (!image) cx = cy = 0;
  const UINT format = DT_CENTER | DT_SINGLELINE | DT_EXPANDTABS;
  HDC dc = PrepareText(canvas, Enabled);
  const TRect measured = MeasureText(dc, rect, text, format);
  const int textWidth = text.empty() ? 0 : RectWidth(measured), textHeight = RectHeight(measured);
  const int width = RectWidth(rect), height = RectHeight(rect);
  int x = 2;
  if (alignment == 1) x = (width - cx - textWidth) / 2;
  else if (alignment == 2) x = width - cx - textWidth - 2;
  if (image) ImageList_Draw(imageList, imageIndex, dc, rect.left + x, rect.top + (height - cy) / 2, ILD_TRANSPARENT);
  TRect box = Bounds(rect.left + x + cx + 1, rect.top + (height - textHeight) / 2, textWidth, textHeight);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
}

void TSkinControl::DrawSkinObject(HDC dc, const TRect& rect, int frameCount, int frameIndex,
                                  TDataSkinObject& skinObject) {
  if (Inverted(rect) || skinObject.Bitmap.Empty()) return;
  std::unique_ptr<TBitmap> built =
      BuildNineSlice(rect, skinObject.Bitmap, skinObject.LeftWidth, skinObject.TopHeight, skinObject.RightWidth,
                     skinObject.BottomHeight, false, skinObject.Tile != 0, frameCount, frameIndex);
  if (!built || built->Empty()) return;
  if (skinObject.Trans == 1)
    DrawTransparent(dc, rect, *built, kSkinTransparentColor);
  else
    BitBlt(dc, rect.left, rect.top, built->Width(), built->Height(), built->Canvas()->Handle(), 0, 0, SRCCOPY);
}

void TSkinControl::DrawStateImage(TCanvas& canvas, const TRect& rect, int frameCount, int frameIndex,
                                  TBitmap& bitmap) {
  if (Inverted(rect) || bitmap.Empty()) return;
  TBitmap frame(RectWidth(rect), RectHeight(rect));
  if (frame.Empty()) return;
  const int frameWidth = bitmap.Width() / (frameCount > 0 ? frameCount : 1);
  {
    HDC to = frame.Canvas()->Handle();
    TStretchModeScope mode(to, COLORONCOLOR);
    StretchBlt(to, 0, 0, frame.Width(), frame.Height(), bitmap.Canvas()->Handle(), (frameIndex - 1) * frameWidth,
               0, frameWidth, bitmap.Height(), SRCCOPY);
  }
  frame.SetTransparentColor(kSkinTransparentColor);
  frame.SetTransparent(true);
  canvas.Draw(rect.left, rect.top, frame);
}

void TSkinControl::DrawStateImage(HDC dc, const TRect& rect, int frameCount, int frameIndex, TBitmap& bitmap) {
  TCanvas target;
  target.SetHandle(dc);
  DrawStateImage(target, rect, frameCount, frameIndex, bitmap);
  target.SetHandle(nullptr);
}

void TSkinControl::DrawStateImageOnCanvas(HDC dc, const TRect& rect, int frameCount, int frameIndex,
                                          TBitmap& bitmap) {
  if (!Canvas) {
    DrawStateImage(dc, rect, frameCount, frameIndex, bitmap);
    return;
  }
  Canvas->SetHandle(dc);
  DrawStateImage(*Canvas, rect, frameCount, frameIndex, bitmap);
}
