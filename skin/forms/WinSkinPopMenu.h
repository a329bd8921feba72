#pragma once
// TWinSkinPopMenu: takes over one menu window ("#32768") of the thread. It paints the window's
// 3-pixel frame from the skin's MenuBackground image and keeps that image rendered at the window's
// size, so that the form skinner can draw each owner-drawn item on the part of it the item covers.
#include <windows.h>

#include <memory>

#include "framework/ui/base/Object.h"
#include "framework/ui/base/WindowSubclass.h"
#include "framework/ui/graphics/Bitmap.h"

class TSkinData;

class TWinSkinPopMenu : public TObject {
  KORVEL_CLASS(TWinSkinPopMenu)
 public:
  // The width of the frame the popup skinner paints; the items lie inside it.
  static constexpr int kFrameWidth = 3;

  TWinSkinPopMenu() = default;
  ~TWinSkinPopMenu() override;

  void AttachPopup(HWND window, TSkinData* skinData, HMENU menu);
  void DetachPopup();
  bool Attached() const { return subclass_.Attached(); }

  HWND MenuWindow = nullptr;
  TSkinData* SkinData = nullptr;
  TBitmap Background;  // MenuBackground at the window's size
  HMENU MenuHandle = nullptr;

  // Where the menu's client area (in which the items lie) starts in the window: inside a 3-pixel
  // non-client frame, or at the corner where the system draws its frame in the client area.
  POINT ItemOrigin() const;

 private:
  void PopupWindowProc(TMessage& message);
  bool HasBackgroundImage() const;
  void RenderBackground();
  void PaintPopupFrame();
  // The system draws the frame in the client area when the window has no non-client one.
  bool FrameInClientArea() const;
  void PrintPopup(TMessage& message);
  TWindowSubclass subclass_;
};

// The popup skinner whose menu is not known yet: the next item drawn tells it.
extern TWinSkinPopMenu* PendingPopup;
