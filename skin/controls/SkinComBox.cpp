/*
 * Paints a combo box over the control's own painting. AfterMessage keeps the mouse-down and hover
 * bits in MouseState and repaints at once. DrawControl rereads the window styles and the state
 * frame at each paint. It builds border, drop button and arrow in an off-screen bitmap that starts
 * as a copy of what the DC already shows. It then copies that bitmap back with the text area
 * clipped out. A ComboButton of kSimpleStyle is handed to DrawSimpleCombo. Nothing is drawn unless
 * ComboButton, and for the drop-down look SunkEdge, has a loaded image.
 */
#include "skin/controls/SkinComBox.h"

#include <algorithm>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinData.h"

const TClassInfo& TSkinComBox::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinComBox, TSkinControl>(L"TSkinComBox");
  return info;
}

namespace {

// A null object or one with an empty image makes the caller draw nothing.
bool Usable(const TDataSkinObject* object) { return object && !object->Bitmap.Empty(); }

// The rectangles of a drop-down combo box W wide and H high with an arrow button s wide.
struct TComboLayout {
  TRect Text;    // left to the control: never painted
  TRect Button;  // the drop button
  TRect Glyph;   // where the arrow is centred
};

// Example, w=120, h=22, s=17, button right: Text {2,2,99,20}, Button {101,0,120,22}, Glyph
// {101,0,118,22}; with the button left: Text {21,2,118,20}, Button {0,0,19,22}, Glyph {2,0,19,22}.
TComboLayout LayoutCombo(int w, int h, int s, bool buttonLeft) {
  if (buttonLeft) return {TRect{s + 4, 2, w - 2, h - 2}, TRect{0, 0, s + 2, h}, TRect{2, 0, s + 2, h}};
  return {TRect{2, 2, w - s - 4, h - 2}, TRect{w - s - 2, 0, w, h}, TRect{w - s - 2, 0, w - 2, h}};
}

// What the DC shows now, as the ground under the skin's transparent pixels.
void CopyCurrent(HDC dc, const TRect& rect, TBitmap& work) {
  // Without this seed the skin's transparent pixels would show the new bitmap's blank content
  // instead of the control.
  BitBlt(work.Canvas()->Handle(), 0, 0, work.Width(), work.Height(), dc, rect.left, rect.top, SRCCOPY);
}

// The composed picture onto the DC, the text area left out.
void PutComposed(HDC dc, const TRect& rect, TBitmap& work, const TRect& text) {
  TSavedDCState saved(dc);
  // The text rectangle is in bitmap coordinates, so it is shifted by rect's origin; TSavedDCState
  // restores the clip afterwards.
  ExcludeClipRect(dc, rect.left + text.left, rect.top + text.top, rect.left + text.right, rect.top + text.bottom);
  BitBlt(dc, rect.left, rect.top, work.Width(), work.Height(), work.Canvas()->Handle(), 0, 0, SRCCOPY);
}

}  // namespace

void TSkinComBox::AfterMessage(TMessage& message) {
  // The four handled cases return here and never reach the base's focus, paint or destroy
  // handling.
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A double click counts as a press as well.
      MouseState |= kMouseDown;
      PaintWindow(nullptr);
      return;
    case WM_LBUTTONUP:
      MouseState &= ~kMouseDown;
      PaintWindow(nullptr);
      return;
    case CM_MOUSEENTER:
      // A disabled control ignores hover changes, so it keeps its disabled frame.
      if (!Enabled) return;
      MouseState |= kMouseHot;
      PaintWindow(nullptr);
      return;
    case CM_MOUSELEAVE:
      if (!Enabled) return;
      MouseState &= ~kMouseHot;
      PaintWindow(nullptr);
      return;
  }
  TSkinControl::AfterMessage(message);
}

int TSkinComBox::ReadState() {
  Focused = GetFocus() == Handle;
  Enabled = !(Style & WS_DISABLED);
  // Down wins over everything. Focus without the mouse down gives kFrameHot, 4, just as hovering
  // does.
  return StateFrame(MouseState & kMouseDown, Focused || (MouseState & kMouseHot), Enabled);
}

void TSkinComBox::DrawControl(HDC dc, const TRect& rect) {
  TDataSkinBorder* button = SkinData ? SkinData->ComboButton.get() : nullptr;
  if (!Usable(button)) return;
  Style = static_cast<DWORD>(GetWindowLongW(Handle, GWL_STYLE));
  ExStyle = static_cast<DWORD>(GetWindowLongW(Handle, GWL_EXSTYLE));
  if (button->Style == kSimpleStyle) {
    DrawSimpleCombo(dc, rect);
    return;
  }
  TDataSkinObject* edge = SkinData->SunkEdge.get();
  if (!Usable(edge)) return;
  const int w = RectWidth(rect), h = RectHeight(rect);
  const int frame = ReadState();
  const bool left = ExStyle & WS_EX_LEFTSCROLLBAR;
  // The button is as wide as a horizontal scroll bar's arrow, SM_CXHSCROLL.
  const TComboLayout layout = LayoutCombo(w, h, GetSystemMetrics(SM_CXHSCROLL), left);
  // The mirror image is the whole strip mirrored: its frames run backwards.
  const bool mirrored = left && !button->Bitmap2.Empty();
  TBitmap& image = mirrored ? button->Bitmap2 : button->Bitmap;
  // Example: FrameCount 4 and state frame 2 take mirrored frame 4+1-2=3; a FrameCount of 0 counts
  // as 1.
  const int buttonFrame = mirrored ? std::max(1, button->FrameCount) + 1 - frame : frame;

  TBitmap work(w, h);
  // A zero-sized control or a failed bitmap leaves the DC as it is.
  if (work.Empty()) return;
  CopyCurrent(dc, rect, work);
  HDC to = work.Canvas()->Handle();
  // The border covers the whole control first; the button and arrow are drawn over it.
  DrawSkinObject(to, TRect{0, 0, w, h}, edge->FrameCount, frame, *edge);
  DrawStateImage(*work.Canvas(), layout.Button, button->FrameCount, buttonFrame, image);
  if (TDataSkinObject* glyph = SkinData->ExtraImages.get(); Usable(glyph)) {
    // Example: a 40-wide strip of 4 frames gives gw=10, and a 17-wide Glyph at 101 puts the arrow
    // at x=101+(17-10)/2=104.
    const int gw = glyph->Bitmap.Width() / std::max(1, glyph->FrameCount), gh = glyph->Bitmap.Height();
    const int x = layout.Glyph.left + (RectWidth(layout.Glyph) - gw) / 2;
    const int y = layout.Glyph.top + (RectHeight(layout.Glyph) - gh) / 2;
    DrawStateImage(to, Bounds(x, y, gw, gh), glyph->FrameCount, frame, glyph->Bitmap);
  }
  PutComposed(dc, rect, work, layout.Text);
}

void TSkinComBox::DrawSimpleCombo(HDC dc, const TRect& rect) {
  TDataSkinBorder& button = *SkinData->ComboButton;
  const int w = RectWidth(rect), h = RectHeight(rect);
  const int frame = ReadState();
  TBitmap work(w, h);
  if (work.Empty()) return;
  CopyCurrent(dc, rect, work);
  HDC to = work.Canvas()->Handle();
  // The DC's own brush draws the inner line and the button's ground.
  auto brush = static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH));
  const TRect inner{1, 1, w - 1, h - 1};
  ::FrameRect(to, &inner, brush);
  const TRect field{2, 2, w - 2, h - 2};
  // The button strip is SM_CYVTHUMB wide, flush with the field's right edge.
  const TRect area{field.right - GetSystemMetrics(SM_CYVTHUMB), field.top, field.right, field.bottom};
  ::FillRect(to, &area, brush);
  const int fw = button.Bitmap.Width() / std::max(1, button.FrameCount);
  {
    TStretchModeScope mode(to, COLORONCOLOR);
    // Frame n is the strip's slice starting at (n-1)*fw, stretched to fill the whole button area.
    StretchBlt(to, area.left, area.top, RectWidth(area), RectHeight(area), button.Bitmap.Canvas()->Handle(),
               (frame - 1) * fw, 0, fw, button.Bitmap.Height(), SRCCOPY);
  }
  // The outermost line is drawn last, in the skin's ButtonShadow.
  TOwnedBrush shadow(CreateSolidBrush(ColorToRGB(SkinData->ButtonShadow)));
  const TRect all{0, 0, w, h};
  ::FrameRect(to, &all, shadow);
  // Only the field from its left edge to the button stays untouched.
  PutComposed(dc, rect, work, TRect{field.left, field.top, area.left, field.bottom});
}
