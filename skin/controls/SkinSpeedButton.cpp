/*
 * Draws a windowless speed button from the skin's button image, glyph and caption by taking over
 * the control's message handling. BeforeMessage answers WM_PAINT that carries a DC by drawing
 * through DrawSpeedButton, and lets the speed button handle presses first before marking the mouse
 * as down. AfterMessage keeps the hot and down bits of MouseState from key, mouse-up and
 * enter/leave messages and repaints through PaintWindow, which draws on the control's own canvas.
 * DrawSpeedButton composes the whole look in the shared work bitmap and copies it out in one draw.
 */
#include "skin/controls/SkinSpeedButton.h"

#include "framework/ui/base/GraphicControl.h"
#include "framework/ui/base/Messages.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/base/WinControl.h"
#include "framework/ui/controls/SpeedButton.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"
#include "skin/data/SkinObjects.h"
#include "skin/forms/WinSkinForm.h"

const TClassInfo& TSkinSpeedButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinSpeedButton, TSkinBitButton>(L"TSkinSpeedButton");
  return info;
}

TSkinSpeedButton::TSkinSpeedButton(TComponent* owner) : TSkinBitButton(owner) {}

TSpeedButton* TSkinSpeedButton::SpeedButton() const { return dynamic_cast<TSpeedButton*>(GraphicControl); }

// The colour flag is dropped; a speed button attaches without it.
void TSkinSpeedButton::AttachControl(TControl* control, TSkinData* skinData, bool, TCanvas* canvas) {
  AttachGraphicControl(control, skinData, canvas);
}

void TSkinSpeedButton::AttachGraphicControl(TControl* control, TSkinData* skinData, TCanvas* canvas) {
  // Skinned stays false and Handle 0: there is no window to take over.
  if (GraphicControl || !control) return;
  SkinData = skinData;
  Canvas = canvas;
  GraphicControl = control;
  TakeOverWindowProc(control);
  if (TWinSkinForm* form = FormSkinner()) form->RegisterSkinner(this);
}

bool TSkinSpeedButton::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT: {
      // Without a DC, a skin button image or a control, the speed button paints itself.
      if (!message.WParam || !ButtonObject() || !GraphicControl) return true;
      try {
        TCanvas canvas;
        canvas.SetHandle(reinterpret_cast<HDC>(message.WParam));
        DrawSpeedButton(canvas, TRect{0, 0, GraphicControl->Width(), GraphicControl->Height()});
        canvas.SetHandle(nullptr);
      } catch (...) {
        // A failed paint leaves the button unpainted; it must not reach the error box at every paint.
      }
      // Reports the paint as handled, so the control's own painting does not run.
      message.Result = 1;
      return false;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // The speed button handles the press itself (capture, Down, its click on the release).
      CallOldProc(message);
      // Marked after the old procedure, so the down look follows the button's own handling of the
      // press.
      MouseState |= kMouseDown;
      PaintWindow(nullptr);
      return false;
    default:
      return true;
  }
}

void TSkinSpeedButton::AfterMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_KEYDOWN:
      // The space key shows the pressed look like a mouse press does.
      if (message.WParam != VK_SPACE) break;
      MouseState |= kMouseDown;
      PaintWindow(nullptr);
      return;
    case WM_KEYUP:
      if (message.WParam != VK_SPACE) break;
      [[fallthrough]];
    case WM_LBUTTONUP:
      MouseState &= ~kMouseDown;
      PaintWindow(nullptr);
      return;
    case CM_MOUSEENTER:
      MouseState |= kMouseHot;
      PaintWindow(nullptr);
      return;
    case CM_MOUSELEAVE:
      // Leaving clears down as well, so a button dragged off shows normal.
      MouseState &= ~(kMouseHot | kMouseDown);
      // Repaints only if visible, since a hidden button has nothing on screen.
      if (GraphicControl && GraphicControl->Visible()) PaintWindow(nullptr);
      return;
    case WM_NCDESTROY:
    case CM_RELEASE:
      Detach();
      return;
  }
  TSkinButton::AfterMessage(message);
}

void TSkinSpeedButton::PaintWindow(HDC) {
  auto* control = dynamic_cast<TGraphicControl*>(GraphicControl);
  // The control's canvas draws through the parent's window, so there must be a parent that has a
  // handle.
  if (!control || !control->Parent() || !control->Parent()->HandleAllocated()) return;
  try {
    DrawSpeedButton(*control->Canvas(), TRect{0, 0, control->Width(), control->Height()});
  } catch (...) {
  }
}

void TSkinSpeedButton::DrawSpeedButton(TCanvas& canvas, const TRect& rect) {
  TDataSkinButton* buttons = ButtonObject();
  TSpeedButton* speed = SpeedButton();
  if (!buttons || !speed) return;
  const bool enabled = speed->Enabled();
  ButtonState = speed->Down() ? kButtonPressed
                              : ButtonStateFrame(enabled, MouseState & kMouseDown, MouseState & kMouseHot);
  // Example: pressed gives glyph 3, and a button with only 2 glyphs falls back to glyph 1.
  int glyphIndex = kSpeedGlyphOfState[ButtonState];
  if (glyphIndex > speed->NumGlyphs()) glyphIndex = 1;

  const int width = RectWidth(rect), height = RectHeight(rect);
  if (width <= 0 || height <= 0) return;
  TBitmap& work = WorkBitmap();
  work.SetSize(width, height);
  work.SetTransparent(false);
  TCanvas& workCanvas = *work.Canvas();
  // The work bitmap is shared, so the button's font is set on each draw.
  workCanvas.Font()->Assign(*speed->Font());
  const TRect face{0, 0, width, height};
  HDC memory = workCanvas.Handle();
  // The background goes first, so transparent parts of the skin frame show the face.
  FillBackground(memory, face);
  DrawSkinObject(memory, face, buttons->FrameCount, ButtonState, *buttons);

  TBitmap* glyph = speed->Glyph();
  const String& caption = speed->Caption();
  if (glyph && !glyph->Empty()) {
    workCanvas.Font()->SetColor(LookTextColor(ButtonState, enabled));
    const TGlyphLayout layout = LayoutGlyphAndCaption(speed->Layout(), width, height,
                                                      GlyphSize(glyph, speed->NumGlyphs()),
                                                      CaptionSize(workCanvas, caption, width, height),
                                                      speed->Margin(), speed->Spacing(), true);
    DrawGlyph(workCanvas, layout.Glyph, speed->NumGlyphs(), glyphIndex, *glyph);
    TRect textBox = layout.Text;
    DrawTextW(TextDC(workCanvas), caption.c_str(), static_cast<int>(caption.size()), &textBox, layout.Format);
  } else {
    // Without a glyph, the caption is centred on the whole face.
    DrawCaption(workCanvas, face, DT_CENTER, enabled, caption);
  }
  // A single draw to the target avoids flicker from the steps above.
  canvas.Draw(rect.left, rect.top, work);
}
