#pragma once
// TSkinControl: the base of every control skinner. It sits between one control and the control's
// message handling (a framework control's WindowProc, or a bare window's procedure through a
// subclass stub), lets a descendant filter each message before the control sees it and act after,
// keeps the hover, pressed, focus and enabled state, and paints from the skin's objects. Detaching
// gives the control back its message handling and its colour.
#include <windows.h>
#include <commctrl.h>

#include "framework/ui/base/Component.h"
#include "framework/ui/base/Control.h"
#include "framework/ui/base/WindowProcHook.h"
#include "framework/ui/base/WindowSubclass.h"
#include "framework/ui/graphics/Color.h"
#include "framework/ui/graphics/GraphicsTypes.h"

class TBitmap;
class TCanvas;
class TDataSkinObject;
class TImageList;
class TSkinData;
class TWinSkinForm;

class TSkinControl : public TComponent {
  KORVEL_CLASS(TSkinControl)
 public:
  // MouseState flags.
  static constexpr uint8_t kMouseHot = 1, kMouseDown = 2;

  // The owner is the form skinner of the control's window.
  explicit TSkinControl(TComponent* owner);
  // Tells the owner it goes (while it is still a skinner), then detaches. A descendant that
  // overrides Detach calls it from its own destructor too: by the time this one runs, only the
  // base's Detach is left.
  ~TSkinControl() override;

  uint8_t MouseState = 0;
  TCanvas* Canvas = nullptr;  // lent by the form skinner
  bool Enabled = true;
  bool Focused = false;
  String Caption;
  TSkinData* SkinData = nullptr;
  HWND Handle = nullptr;
  TControl* Control = nullptr;         // the framework control of AttachControl
  TRect WindowRect{};                  // screen rectangle at the last paint
  TControl* GraphicControl = nullptr;  // a windowless control (speed buttons)
  bool ChangeColor = false;
  TColor OldColor = 0;
  bool Skinned = false;

  virtual void AttachControl(TControl* control, TSkinData* skinData, bool changeColor, TCanvas* canvas);
  virtual void AttachWindow(HWND handle, TSkinData* skinData, TCanvas* canvas);
  virtual void Detach();
  // True passes the message on to the control; false answers it with message.Result.
  virtual bool BeforeMessage(TMessage& message);
  virtual void AfterMessage(TMessage& message);
  virtual void PaintWindow(HDC dc);
  virtual void DrawControl(HDC dc, const TRect& rect);
  virtual void SkinChanged();

  void MessageHook(TMessage& message);
  void CallOldProc(TMessage& message);
  void Redraw();
  void SendMouseLeave();
  void FillBackground(HDC dc, const TRect& rect);
  void PaintMessage(TMessage& message);

  // The form skinner that owns this skinner, or null.
  TWinSkinForm* FormSkinner() const;

 protected:
  void DrawCaption(TCanvas& canvas, const TRect& rect, int alignment, bool enabled, const String& text);
  void DrawImageCaption(TCanvas& canvas, const TRect& rect, int alignment, const String& text, int imageIndex,
                        TImageList* imageList);
  // The same with a system image list, as a foreign control (a tab control) holds one.
  void DrawNativeImageCaption(TCanvas& canvas, const TRect& rect, int alignment, const String& text, int imageIndex,
                              HIMAGELIST imageList);
  void DrawSkinObject(HDC dc, const TRect& rect, int frameCount, int frameIndex, TDataSkinObject& skinObject);
  void DrawStateImage(HDC dc, const TRect& rect, int frameCount, int frameIndex, TBitmap& bitmap);
  void DrawStateImage(TCanvas& canvas, const TRect& rect, int frameCount, int frameIndex, TBitmap& bitmap);
  // The same through the skinner's Canvas, which is left pointing at the DC for further drawing
  // (the plain DC target when there is no Canvas).
  void DrawStateImageOnCanvas(HDC dc, const TRect& rect, int frameCount, int frameIndex, TBitmap& bitmap);

  // Puts MessageHook in front of the control's WindowProc (AttachControl, and the skinners of
  // windowless controls); Detach gives it back.
  void TakeOverWindowProc(TControl* control);

 private:
  // A framework control whose window is destroyed only to be made again.
  bool ControlRecreating() const;

  TWindowProcHook controlHook_;  // AttachControl: the control's WindowProc
  TWindowSubclass windowHook_;   // AttachWindow: the window's procedure
};
