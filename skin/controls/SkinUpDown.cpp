/*
 * Paints an up-down control's two buttons into a bitmap the size of the client area and copies it
 * to the DC. Each button's state comes from Enabled, MouseState and the half of the control the
 * cursor is in. Mouse-button messages go to the control first and are then followed by an
 * immediate repaint, so the pressed look follows the control's own step; painting and erasing
 * never reach the control. Skinned buttons use UpDownVert or UpDownHorz frames chosen by
 * ArrowFrame; without a glyph image a filled rectangle and a stroked arrow are drawn.
 */
#include "skin/controls/SkinUpDown.h"

#include <commctrl.h>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinData.h"

const TClassInfo& TSkinUpDown::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinUpDown, TSkinControl>(L"TSkinUpDown");
  return info;
}

namespace {

// The arrow of a plain button as pen strokes from (x1, y1) to (x2, y2), the end point left out,
// relative to the arrow's point.
struct TStroke {
  int x1, y1, x2, y2;
};
constexpr int kStrokes = 7;
// Left and right use only the first four strokes; the remaining entries are zero and never drawn,
// because kStrokeCount stops the loop.
constexpr TStroke kArrowGlyphs[4][kStrokes] = {
    // up
    {{0, 0, 0, -1}, {1, 1, 4, 4}, {0, 1, 3, 4}, {0, 2, 2, 4}, {-1, 1, -4, 4}, {0, 2, -3, 4}, {0, 1, -2, 4}},
    // down
    {{0, 3, 0, 4}, {1, 2, 4, -1}, {0, 2, 3, -1}, {0, 1, 2, 0}, {-1, 2, -4, -1}, {0, 2, -3, -1}, {0, 1, -2, 0}},
    // left: one connected line
    {{0, 0, 1, 2}, {1, 2, 1, -2}, {1, -2, -1, 0}, {-1, 0, 1, 2}},
    // right: one connected line
    {{0, 0, -1, 2}, {-1, 2, -1, -2}, {-1, -2, 1, 0}, {1, 0, -1, 2}},
};
constexpr int kStrokeCount[4] = {7, 7, 4, 4};

// A skin counts only with its glyph image; a button image without Bitmap2 still gives the plain
// look.
bool HasGlyphs(const TDataSkinBorder* skin) { return skin && !skin->Bitmap2.Empty(); }

}  // namespace

bool TSkinUpDown::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      PaintMessage(message);
      // false: the paint is handled here and the control never paints.
      return false;
    case WM_ERASEBKGND:
      message.Result = 1;
      return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // The control captures the mouse and steps first; the pressed look follows.
      CallOldProc(message);
      MouseState |= kMouseDown;
      PaintWindow(nullptr);
      return false;
    case WM_LBUTTONUP:
      // The pressed flag is cleared before the control sees the release, so the repaint that
      // follows shows it released.
      MouseState &= static_cast<uint8_t>(~kMouseDown);
      CallOldProc(message);
      PaintWindow(nullptr);
      return false;
    default:
      return true;
  }
}

// Example: pressing the upper half with the cursor above the middle draws up as pressed and down
// as normal; a disabled control shows both disabled.
int TSkinUpDown::ButtonState(bool cursorInOtherHalf) const {
  if (!Enabled) return kStateDisabled;
  if (cursorInOtherHalf) return kStateNormal;
  if (MouseState & kMouseDown) return kStatePressed;
  if (MouseState & kMouseHot) return kStateHot;
  return kStateNormal;
}

void TSkinUpDown::DrawControl(HDC dc, const TRect& rect) {
  if (!SkinData) return;
  TRect area{};
  GetClientRect(Handle, &area);
  TBitmap composed(RectWidth(area), RectHeight(area));
  if (composed.Empty()) return;
  TCanvas& canvas = *composed.Canvas();
  // The whole area is filled before any inset, so the one-pixel margin shows the background.
  FillBackground(canvas.Handle(), area);
  if (Inset) InflateRect(&area, -1, -1);

  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(Handle, &cursor);
  // Enabled is read again on every paint.
  Enabled = (GetWindowLongW(Handle, GWL_STYLE) & WS_DISABLED) == 0;

  // Only the coordinate along the buttons decides which half the cursor is in.
  if (GetWindowLongW(Handle, GWL_STYLE) & UDS_HORZ) {
    // Example: width 20 gives half 10; a cursor at x 0 to 9 marks the left button as the one it is
    // over.
    const int half = RectWidth(area) / 2;
    TDataSkinBorder* skin = SkinData->UpDownHorz.get();
    DrawArrow(canvas, Rect(area.left, area.top, area.left + half, area.bottom), kButtonLeft,
              ButtonState(cursor.x >= half), skin);
    DrawArrow(canvas, Rect(area.left + half, area.top, area.right, area.bottom), kButtonRight,
              ButtonState(cursor.x < half), skin);
  } else {
    const int half = RectHeight(area) / 2;
    TDataSkinBorder* skin = SkinData->UpDownVert.get();
    DrawArrow(canvas, Rect(area.left, area.top, area.right, area.top + half), kButtonUp,
              ButtonState(cursor.y >= half), skin);
    DrawArrow(canvas, Rect(area.left, area.top + half, area.right, area.bottom), kButtonDown,
              ButtonState(cursor.y < half), skin);
  }
  BitBlt(dc, rect.left, rect.top, composed.Width(), composed.Height(), canvas.Handle(), 0, 0, SRCCOPY);
}

void TSkinUpDown::DrawArrow(TCanvas& canvas, const TRect& rect, int button, int state, TDataSkinBorder* skin) {
  if (HasGlyphs(skin))
    DrawSkinnedArrow(canvas, rect, button, state, *skin);
  else
    DrawPlainArrow(canvas, rect, button, state);
}

void TSkinUpDown::DrawSkinnedArrow(TCanvas& canvas, const TRect& rect, int button, int state,
                                   TDataSkinBorder& skin) {
  // A FrameCount of zero or less is treated as one frame.
  const int frames = skin.FrameCount > 0 ? skin.FrameCount : 1;
  const int frame = ArrowFrame(button, state);
  DrawStateImage(canvas, rect, frames, frame, skin.Bitmap);
  if (skin.Bitmap2.Empty()) return;
  // Example: a glyph image 80 pixels wide with 8 frames gives 10-pixel glyphs, placed 3 pixels in
  // from a 16-pixel button's left edge.
  const int glyphWidth = skin.Bitmap2.Width() / frames, glyphHeight = skin.Bitmap2.Height();
  const TRect glyph = Bounds(rect.left + (RectWidth(rect) - glyphWidth) / 2,
                             rect.top + (RectHeight(rect) - glyphHeight) / 2, glyphWidth, glyphHeight);
  DrawStateImage(canvas, glyph, frames, frame, skin.Bitmap2);
}

void TSkinUpDown::DrawPlainArrow(TCanvas& canvas, const TRect& rect, int button, int state) {
  // Hot and pressed share the sunken shadow fill.
  const bool sunk = state == kStatePressed || state == kStateHot;
  canvas.Brush()->SetStyle(TBrushStyle::bsSolid);
  canvas.Brush()->SetColor(sunk ? SkinData->ButtonShadow : SkinData->ButtonFace);
  canvas.Pen()->SetColor(SkinData->ButtonDkShadow);
  canvas.Rectangle(rect);
  const int x = rect.left + RectWidth(rect) / 2;
  int y = rect.top + RectHeight(rect) / 2;
  // Up and down strokes reach from one pixel above the point to four below; lifting the point by 2
  // roughly centres them.
  if (button == kButtonUp || button == kButtonDown) y -= 2;
  DrawArrowGlyph(canvas, x, y, button);
}

// Each stroke starts with a new MoveTo; LineTo leaves out the end point.
void TSkinUpDown::DrawArrowGlyph(TCanvas& canvas, int x, int y, int button) {
  for (int i = 0; i < kStrokeCount[button]; ++i) {
    const TStroke& s = kArrowGlyphs[button][i];
    canvas.MoveTo(x + s.x1, y + s.y1);
    canvas.LineTo(x + s.x2, y + s.y2);
  }
}
