/*
 * Paints a status bar entirely from the skin: WM_PAINT goes through PaintMessage and erasing is
 * suppressed, so the control never draws itself. DrawControl composes into the shared work bitmap
 * the background, then the simple panel or each panel at the rectangle the control reports, then
 * the size grip, and copies the result in one blit. A panel uses the skin's edge image when it has
 * pixels and otherwise a one-pixel bevel in system colours; the text is drawn the same way in both
 * cases.
 */
#include "skin/controls/SkinStatusBar.h"

#include <commctrl.h>

#include "framework/ui/controls/StatusBar.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/controls/WindowFont.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"

const TClassInfo& TSkinStatusBar::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinStatusBar, TSkinControl>(L"TSkinStatusBar");
  return info;
}

namespace {

constexpr int kEdgeFrames = 3;
constexpr int kGripFrame = 5;  // of ExtraImages
constexpr int kTextIndent = 2;

// By TAlignment (taLeftJustify, taRightJustify, taCenter): the DrawText alignment, and the
// alignment a right-to-left panel uses instead.
constexpr int kTextAlignment[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
// Mirrors left and right for a right-to-left panel and keeps the centre. Example: taLeftJustify
// becomes taRightJustify, then DT_RIGHT.
constexpr TAlignment kRightToLeft[] = {TAlignment::taRightJustify, TAlignment::taLeftJustify, TAlignment::taCenter};
// By TStatusPanelBevel (pbNone, pbLowered, pbRaised).
constexpr int kBevelFrame[] = {TSkinStatusBar::kFrameNone, TSkinStatusBar::kFrameLowered,
                               TSkinStatusBar::kFrameRaised};

// An object counts only when it exists and its bitmap has pixels.
bool HasImage(const TDataSkinObject* object) { return object && !object->Bitmap.Empty(); }

void FillSolid(HDC dc, const TRect& rect, TColor colour) {
  TOwnedBrush brush(CreateSolidBrush(ColorToRGB(colour)));
  FillRect(dc, &rect, brush);
}

}  // namespace

bool TSkinStatusBar::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      PaintMessage(message);
      return false;
    case WM_ERASEBKGND:
      // Erasing is reported as done, because DrawControl fills the background itself.
      message.Result = 1;
      return false;
    default:
      return true;
  }
}

void TSkinStatusBar::DrawControl(HDC dc, const TRect& rect) {
  if (!SkinData) return;
  const int width = RectWidth(rect), height = RectHeight(rect);
  TBitmap& work = WorkBitmap();
  work.SetSize(width, height);
  if (work.Empty()) return;
  TCanvas& canvas = *work.Canvas();
  const TRect area = Rect(0, 0, width, height);
  FillBackground(canvas.Handle(), area);
  // Re-read on each paint from the window style; DrawPanelText uses it.
  Enabled = (GetWindowLongW(Handle, GWL_STYLE) & WS_DISABLED) == 0;

  // The work canvas is shared, so its font is saved here and restored after the blit.
  TFont kept;
  kept.Assign(*canvas.Font());
  if (Control) canvas.SetFont(*Control->Font());
  // Styles are cleared before the window's own font is taken.
  canvas.Font()->SetStyle(TFontStyles());
  TakeWindowFont(canvas, Handle);
  // Panel text takes the edge object's second normal colour when the skin has one.
  if (SkinData->StatusBarEdges) canvas.Font()->SetColor(SkinData->StatusBarEdges->NormalColour2);

  auto* bar = dynamic_cast<TStatusBar*>(Control);
  const int count = bar ? bar->Panels()->Count() : 0;
  // One lowered panel across the whole bar is drawn when there is no TStatusBar, when it is in
  // simple mode, or when it has no panels.
  if (!bar || bar->SimplePanel() || count == 0) {
    DrawPanel(canvas, area, DT_LEFT, bar ? bar->SimpleText() : String(), kFrameLowered);
  } else {
    for (int i = 0; i < count; ++i) {
      const TStatusPanel& panel = *bar->Panel(i);
      TAlignment alignment = panel.Alignment();
      if (panel.BiDiMode() == TBiDiMode::bdRightToLeft) alignment = kRightToLeft[static_cast<int>(alignment)];
      RECT r{};
      // A panel whose rectangle the control does not report is skipped.
      if (!SendMessageW(Handle, SB_GETRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r))) continue;
      // The last panel is stretched to the bar's right edge.
      if (i == count - 1) r.right = area.right;
      DrawPanel(canvas, r, kTextAlignment[static_cast<int>(alignment)], panel.Text(),
                kBevelFrame[static_cast<int>(panel.Bevel())]);
    }
  }
  // The grip is drawn only if the window has SBARS_SIZEGRIP, and on top of the panels.
  if (GetWindowLongW(Handle, GWL_STYLE) & SBARS_SIZEGRIP) DrawSizeGrip(canvas, area);

  BitBlt(dc, rect.left, rect.top, width, height, canvas.Handle(), 0, 0, SRCCOPY);
  canvas.Font()->Assign(kept);
}

void TSkinStatusBar::DrawPanel(TCanvas& canvas, const TRect& rect, int alignment, const String& text, int frame) {
  if (HasImage(SkinData->StatusBarEdges.get()))
    DrawSkinnedPanel(canvas, rect, alignment, text, frame);
  else
    DrawPlainPanel(canvas, rect, alignment, text, frame);
}

void TSkinStatusBar::DrawSkinnedPanel(TCanvas& canvas, const TRect& rect, int alignment, const String& text,
                                      int frame) {
  // An inverted rectangle is skipped; an empty one still gets its text.
  if (rect.right < rect.left || rect.bottom < rect.top) return;
  TDataSkinObject& edges = *SkinData->StatusBarEdges;
  // Opaque whatever Trans says: the panel is the bar's surface.
  std::unique_ptr<TBitmap> built = BuildNineSlice(rect, edges.Bitmap, edges.LeftWidth, edges.TopHeight,
                                                  edges.RightWidth, edges.BottomHeight, false, edges.Tile != 0,
                                                  kEdgeFrames, frame);
  // A nine-slice that could not be built leaves the background, and the text is still drawn.
  if (built && !built->Empty())
    BitBlt(canvas.Handle(), rect.left, rect.top, built->Width(), built->Height(), built->Canvas()->Handle(), 0, 0,
           SRCCOPY);
  DrawPanelText(canvas, rect, alignment, text);
}

void TSkinStatusBar::DrawPlainPanel(TCanvas& canvas, TRect rect, int alignment, const String& text, int frame) {
  if (rect.right < rect.left || rect.bottom < rect.top) return;
  // Lowered and raised draw the bevel; kFrameNone draws only the text.
  if (frame != kFrameNone) {
    // A one-pixel bevel: shadow above and left, highlight below and right when lowered.
    const TColor topLeft = frame == kFrameLowered ? clBtnShadow : clBtnHighlight;
    const TColor bottomRight = frame == kFrameLowered ? clBtnHighlight : clBtnShadow;
    HDC dc = canvas.Handle();
    FillSolid(dc, Rect(rect.left, rect.top, rect.right - 1, rect.top + 1), topLeft);
    FillSolid(dc, Rect(rect.left, rect.top, rect.left + 1, rect.bottom - 1), topLeft);
    FillSolid(dc, Rect(rect.right - 1, rect.top, rect.right, rect.bottom), bottomRight);
    FillSolid(dc, Rect(rect.left, rect.bottom - 1, rect.right, rect.bottom), bottomRight);
    // The text stays inside the bevel.
    InflateRect(&rect, -1, -1);
  }
  DrawPanelText(canvas, rect, alignment, text);
}

void TSkinStatusBar::DrawPanelText(TCanvas& canvas, TRect rect, int alignment, String text) {
  // A panel without text still gets its frame; its text is one blank.
  if (text.empty()) text = L" ";
  // The indent keeps the text off both panel edges.
  rect.left += kTextIndent;
  rect.right -= kTextIndent;
  DrawCaption(canvas, rect, alignment, Enabled, text);
}

void TSkinStatusBar::DrawSizeGrip(TCanvas& canvas, const TRect& rect) {
  TDataSkinObject* extra = SkinData->ExtraImages.get();
  if (!HasImage(extra)) return;
  const int frames = extra->FrameCount > 0 ? extra->FrameCount : 1;
  // The grip is one frame wide. Example: a 60-pixel strip with 6 frames gives a 10-pixel grip.
  const int gripWidth = extra->Bitmap.Width() / frames, gripHeight = extra->Bitmap.Height();
  // The grip sits one pixel in from the bottom-right corner.
  const TRect grip = Rect(rect.right - 1 - gripWidth, rect.bottom - 1 - gripHeight, rect.right - 1, rect.bottom - 1);
  DrawStateImage(canvas, grip, frames, kGripFrame, extra->Bitmap);
}
