/*
 * Paints a check box's or radio button's mark. AfterMessage repaints after the messages on which
 * the button may draw its own mark. DrawControl picks a frame of the subclass's mark image from
 * the button's state and style, composes it over the filled background, and copies it to the
 * mark's rectangle.
 */
#include "skin/controls/SkinMarkButton.h"

#include "framework/ui/base/Messages.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/controls/ButtonMark.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinObjects.h"

const TClassInfo& TSkinMarkButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinMarkButton, TSkinControl>(L"TSkinMarkButton");
  return info;
}

void TSkinMarkButton::AfterMessage(TMessage& message) {
  switch (message.Msg) {
    // The button may draw its own mark on these without a paint message: the skin's goes back on.
    case BM_SETCHECK:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case CM_EXIT:
    case kMarkRedrawMessage:
      Redraw();
      return;
  }
  TSkinControl::AfterMessage(message);
}

void TSkinMarkButton::DrawControl(HDC dc, const TRect& rect) {
  TDataSkinButton* buttons = SkinData ? SkinData->Buttons.get() : nullptr;
  // Nothing is drawn without the skin's button data or a window handle.
  if (!buttons || !Handle) return;
  int frames = 1;
  TBitmap& image = MarkImage(*buttons, frames);
  if (image.Empty()) return;
  // The width of one frame: an image 104 wide with 8 frames gives 13.
  const int width = image.Width() / frames, height = image.Height();
  const LRESULT state = SendMessageW(Handle, BM_GETSTATE, 0, 0);
  const DWORD style = static_cast<DWORD>(GetWindowLongW(Handle, GWL_STYLE));
  const bool checked = MarkChecked(Control, state);
  // The indeterminate frame is used only when the subclass shows it; otherwise the frame is looked
  // up by disabled first, then by checked.
  MarkFrame = ShowsIndeterminate() && (state & BST_INDETERMINATE) ? kMarkIndeterminate
                                                                   : kMarkFrames[(style & WS_DISABLED) != 0][checked];
  const TRect mark = MarkRect(rect, width, height, (style & BS_LEFTTEXT) != 0);

  // Background and mark composed off-screen, then one transfer onto the control.
  TBitmap composed(width, height);
  // A frame of zero size gives an empty bitmap, and nothing is drawn.
  if (composed.Empty()) return;
  const TRect local{0, 0, width, height};
  FillBackground(composed.Canvas()->Handle(), local);
  DrawStateImage(*composed.Canvas(), local, frames, MarkFrame, image);
  BitBlt(dc, mark.left, mark.top, width, height, composed.Canvas()->Handle(), 0, 0, SRCCOPY);
}
