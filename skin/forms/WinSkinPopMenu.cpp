/*
 * Subclasses a popup menu window so that, while the skin manager is active and the skin has a menu
 * background image, the window's frame comes from that image. AttachPopup records the window, skin
 * and menu and routes every message through PopupWindowProc. DetachPopup removes the hook and
 * drops the rendered bitmap; it runs on WM_DESTROY and in the destructor. Both painting paths
 * first re-render Background at the window's current size. Then they either copy only the frame
 * ring onto the window or, for WM_PRINT, copy the whole image and let the previous procedure draw
 * the items inside it.
 */
#include "skin/forms/WinSkinPopMenu.h"

#include "framework/ui/base/Published.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "skin/controls/SkinManager.h"
#include "skin/controls/SkinMessages.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"

// Set by RenderBackground when no menu handle can be found, and reset by the destructor of the
// skinner it points at, so it is not left pointing at a destroyed object.
TWinSkinPopMenu* PendingPopup = nullptr;

namespace {
// Asks a menu window for the menu it shows.
constexpr UINT kGetMenuOfWindow = 0x01E1;  // MN_GETHMENU
}  // namespace

const TClassInfo& TWinSkinPopMenu::StaticClass() {
  static const TClassInfo info = rtti::Describe<TWinSkinPopMenu, TObject>(L"TWinSkinPopMenu");
  return info;
}

TWinSkinPopMenu::~TWinSkinPopMenu() {
  // Detaching first puts the previous window procedure back, so later messages to the window no
  // longer reach this object.
  DetachPopup();
  if (PendingPopup == this) PendingPopup = nullptr;
}

void TWinSkinPopMenu::AttachPopup(HWND window, TSkinData* skinData, HMENU menu) {
  MenuWindow = window;
  SkinData = skinData;
  MenuHandle = menu;
  // The lambda captures this, so the object has to stay alive for as long as it is attached.
  subclass_.Attach(window, [this](TMessage& m) { PopupWindowProc(m); }, this);
}

void TWinSkinPopMenu::DetachPopup() {
  // Guarded so that a second call does nothing, e.g. the destructor after WM_DESTROY has already
  // detached.
  if (!subclass_.Attached()) return;
  subclass_.Detach();
  Background.Clear();
}

void TWinSkinPopMenu::PopupWindowProc(TMessage& message) {
  // Answered with 1 before anything else, whether or not the skin manager is active.
  if (message.Msg == SkipQueryMessage) {
    message.Result = 1;
    return;
  }
  // With no skin manager, or an inactive one, every message goes straight to the previous
  // procedure and the window looks as the system draws it.
  if (!SkinManager || !SkinManager->Active) {
    subclass_.CallPrevious(message);
    return;
  }
  switch (message.Msg) {
    case WM_DESTROY:
      // Unhooked before the previous procedure handles the destroy, so no later message of this
      // window is routed through this object.
      DetachPopup();
      subclass_.CallPrevious(message);
      return;
    case WM_NCPAINT:
      // Without an image, or when the frame lies in the client area and is covered at WM_PAINT
      // instead, the message falls through to the previous procedure.
      if (!HasBackgroundImage() || FrameInClientArea()) break;
      PaintPopupFrame();
      // Returning 0 without calling the previous procedure keeps the system from drawing its own
      // frame over the skinned one.
      message.Result = 0;
      return;
    case WM_PAINT:
      subclass_.CallPrevious(message);
      // The system's frame just painted in the client area is covered with the skin's.
      if (HasBackgroundImage() && FrameInClientArea()) PaintPopupFrame();
      return;
    case WM_PRINT:
      if (!HasBackgroundImage()) break;
      PrintPopup(message);
      return;
    default:
      break;
  }
  subclass_.CallPrevious(message);
}

POINT TWinSkinPopMenu::ItemOrigin() const {
  RECT window{};
  GetWindowRect(MenuWindow, &window);
  POINT origin{0, 0};
  ClientToScreen(MenuWindow, &origin);
  // The screen position of the client origin minus the window's top-left corner gives window
  // coordinates. A window at (100,200) whose client area starts at (103,203) yields (3,3); one
  // whose client area fills it yields (0,0).
  return POINT{origin.x - window.left, origin.y - window.top};
}

bool TWinSkinPopMenu::FrameInClientArea() const {
  RECT window{}, client{};
  GetWindowRect(MenuWindow, &window);
  GetClientRect(MenuWindow, &client);
  // True only when the client rectangle has exactly the window's size, that is, when there is no
  // non-client border at all.
  return client.right == window.right - window.left && client.bottom == window.bottom - window.top;
}

bool TWinSkinPopMenu::HasBackgroundImage() const {
  return SkinData && !SkinData->NoSkin && SkinData->MenuBackground && !SkinData->MenuBackground->Bitmap.Empty();
}

void TWinSkinPopMenu::RenderBackground() {
  RECT window{};
  GetWindowRect(MenuWindow, &window);
  // Dereferenced without a check, so both callers reach this only after HasBackgroundImage has
  // returned true.
  TDataSkinObject& skin = *SkinData->MenuBackground;
  std::unique_ptr<TBitmap> rendered =
      BuildNineSlice(TRect{0, 0, window.right - window.left, window.bottom - window.top}, skin.Bitmap,
                     skin.LeftWidth, skin.TopHeight, skin.RightWidth, skin.BottomHeight, false, skin.Tile != 0, 1, 1);
  // A failed build leaves Background empty, which both painting paths treat as nothing to draw.
  if (rendered)
    Background.Assign(*rendered);
  else
    Background.Clear();
  // The window is asked only when no handle is known yet; a handle given to AttachPopup or found
  // earlier is kept.
  if (!MenuHandle)
    MenuHandle = reinterpret_cast<HMENU>(SendMessageW(MenuWindow, kGetMenuOfWindow, 0, 0));
  // Where the window cannot say, the first item drawn in it will.
  if (!MenuHandle) PendingPopup = this;
}

void TWinSkinPopMenu::PaintPopupFrame() {
  RenderBackground();
  if (Background.Empty()) return;
  TWindowFrameDC dc(MenuWindow);
  if (!dc) return;
  const int w = Background.Width(), h = Background.Height(), k = kFrameWidth;
  // The ring only: the items paint the inside themselves.
  TSavedDCState saved(dc);
  // With the inside clipped away, the blit touches only the 3-pixel ring; for a 120x80 window the
  // excluded rectangle is (3,3)-(117,77).
  ExcludeClipRect(dc, k, k, w - k, h - k);
  BitBlt(dc, 0, 0, w, h, Background.Canvas()->Handle(), 0, 0, SRCCOPY);
}

void TWinSkinPopMenu::PrintPopup(TMessage& message) {
  RenderBackground();
  const HDC dc = reinterpret_cast<HDC>(message.WParam);
  // With no image or no device context, the previous procedure prints the window unskinned.
  if (Background.Empty() || !dc) {
    subclass_.CallPrevious(message);
    return;
  }
  const int w = Background.Width(), h = Background.Height(), k = kFrameWidth;
  // Unlike WM_NCPAINT, the whole image is copied, so the area inside the frame already shows the
  // background before the items draw.
  BitBlt(dc, 0, 0, w, h, Background.Canvas()->Handle(), 0, 0, SRCCOPY);
  TSavedDCState saved(dc);
  SetBkMode(dc, TRANSPARENT);
  // Clipping to the inside keeps the items' drawing off the frame that was just copied.
  IntersectClipRect(dc, k, k, w - k, h - k);
  // The items arrive as owner-draw requests and paint over the background.
  subclass_.CallPrevious(message);
}
