/*
 * Skins push buttons, both framework buttons and bare dialog button windows. BeforeMessage takes
 * painting and the left-button press before the button sees them. AfterMessage follows keys, mouse
 * moves, release, enter and leave to update MouseState, redraw and click. The form skinner's
 * HotControl is shared by all its skinners and holds the one button currently hot. DrawControl
 * reads focus, enabled state and caption from the window, draws the skin frame and caption
 * off-screen, and copies the result in one BitBlt.
 */
#include "skin/controls/SkinButton.h"

#include "framework/ui/base/Messages.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinObjects.h"
#include "skin/forms/WinSkinForm.h"

const TClassInfo& TSkinButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinButton, TSkinControl>(L"TSkinButton");
  return info;
}

namespace {
constexpr int kMaxCaption = 1000;
}  // namespace

TSkinButton::TSkinButton(TComponent* owner) : TSkinControl(owner) {}

// Returning true lets the message go on to the button; returning false means the skinner has
// handled it.
bool TSkinButton::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      // A skin without a button image leaves the button its own look.
      if (!ButtonObject()) return true;
      PaintMessage(message);
      return false;
    case WM_ERASEBKGND:
      if (!ButtonObject()) return true;
      // A result of 1 reports the background as erased, so no default erase happens before the
      // skinned paint.
      message.Result = 1;
      return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // The button never sees the press: it neither captures the mouse nor clicks by itself.
      if (!Focused) SetFocus(Handle);
      // The click itself comes later, on WM_LBUTTONUP, and only if kMouseDown is still set then.
      MouseState |= kMouseDown;
      PaintWindow(nullptr);
      return false;
    default:
      return true;
  }
}

void TSkinButton::AfterMessage(TMessage& message) {
  TWinSkinForm* form = FormSkinner();
  switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_KEYUP:
      // The key reached the button, which clicks by itself; only the look follows the key.
      if (message.WParam != VK_SPACE) break;
      if (message.Msg == WM_KEYDOWN)
        MouseState |= kMouseDown;
      else
        MouseState &= ~kMouseDown;
      Redraw();
      return;
    case WM_MOUSEMOVE:
      if (!(MouseState & kMouseHot)) BecomeHot();
      return;
    case WM_LBUTTONUP:
      // A release with no press seen here neither redraws nor clicks. This happens, for example,
      // after CM_MOUSELEAVE has cleared kMouseDown.
      if (!(MouseState & kMouseDown)) return;
      MouseState &= ~kMouseDown;
      Redraw();
      ClickButton();
      return;
    case CM_MOUSEENTER:
      if (!Enabled) return;
      MouseState |= kMouseHot;
      Redraw();
      // Recording this skinner as hot lets another button that becomes hot later send it the
      // leave.
      if (form) form->HotControl = this;
      return;
    case CM_MOUSELEAVE:
      if (!Enabled) return;
      MouseState &= ~(kMouseHot | kMouseDown);
      Redraw();
      if (form && form->HotControl == this) form->HotControl = nullptr;
      return;
  }
  TSkinControl::AfterMessage(message);
}

void TSkinButton::BecomeHot() {
  MouseState |= kMouseHot;
  TWinSkinForm* form = FormSkinner();
  if (!form) {
    Redraw();
    return;
  }
  // A bare window hears no leave of its own: the one that was hot before is told here.
  if (form->HotControl && form->HotControl != this) form->HotControl->SendMouseLeave();
  // Redraws and takes over HotControl only once, not on every mouse move.
  if (form->HotControl != this) {
    Redraw();
    form->HotControl = this;
  }
}

void TSkinButton::ClickButton() {
  if (Control) {
    // A button's click also hands its modal result to the form.
    Control->Click();
    return;
  }
  if (!Handle) return;
  const int id = GetDlgCtrlID(Handle);
  // For a bare dialog button, the click is posted to the parent as a BN_CLICKED notification
  // carrying the button's control ID.
  PostMessageW(GetParent(Handle), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Handle));
}

TDataSkinButton* TSkinButton::ButtonObject() const {
  TDataSkinButton* buttons = SkinData ? SkinData->Buttons.get() : nullptr;
  // A skin whose button image is empty counts as having none, so painting falls back to the
  // button's own look.
  return buttons && !buttons->Bitmap.Empty() ? buttons : nullptr;
}

void TSkinButton::RefreshState() {
  Focused = Handle && GetFocus() == Handle;
  Enabled = Handle ? (GetWindowLongW(Handle, GWL_STYLE) & WS_DISABLED) == 0 : true;
  // At most 1000 characters of the caption are read; the buffer has one extra slot for the
  // terminating null.
  wchar_t text[kMaxCaption + 1] = {};
  if (Handle) SendMessageW(Handle, WM_GETTEXT, kMaxCaption + 1, reinterpret_cast<LPARAM>(text));
  Caption = text;
  if (Caption.empty() && Control) Caption = Control->Text();
}

TColor TSkinButton::StateTextColor(int state) const {
  const TDataSkinButton* buttons = SkinData ? SkinData->Buttons.get() : nullptr;
  // This colour is returned for any state other than the three listed, and when the skin has no
  // button object.
  TColor color = SkinData ? SkinData->ButtonText : clBtnText;
  if (!buttons) return color;
  switch (state) {
    case kButtonNormal: return buttons->NormalColour2;
    case kButtonHot: return buttons->MouseOverColour2;
    case kButtonPressed: return buttons->PressedColour2;
    default: return color;
  }
}

void TSkinButton::UseControlFont(TCanvas& canvas, TColor color) {
  HFONT font = Handle ? reinterpret_cast<HFONT>(SendMessageW(Handle, WM_GETFONT, 0, 0)) : nullptr;
  // Falls back to the default GUI font when there is no window or the window reports no font.
  if (!font) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTW logFont{};
  if (GetObjectW(font, sizeof logFont, &logFont)) canvas.Font()->SetLogFont(logFont);
  canvas.Font()->SetColor(color);
}

void TSkinButton::DrawControl(HDC dc, const TRect& rect) {
  TDataSkinButton* buttons = ButtonObject();
  if (!buttons) return;
  RefreshState();
  ButtonState = ButtonStateFrame(Enabled, MouseState & kMouseDown, Focused || (MouseState & kMouseHot));
  const TRect face{0, 0, RectWidth(rect), RectHeight(rect)};
  if (RectWidth(face) <= 0 || RectHeight(face) <= 0) return;
  ButtonBitmap.SetSize(face.right, face.bottom);
  TCanvas& canvas = *ButtonBitmap.Canvas();
  HDC memory = canvas.Handle();
  FillBackground(memory, face);
  // Push buttons use a fixed frame count, whereas bit buttons take theirs from the skin.
  DrawSkinObject(memory, face, kPushButtonFrames, ButtonState, *buttons);
  UseControlFont(canvas, StateTextColor(ButtonState));
  DrawCaption(canvas, face, DT_CENTER, Enabled, Caption);
  BitBlt(dc, rect.left, rect.top, face.right, face.bottom, canvas.Handle(), 0, 0, SRCCOPY);
}
