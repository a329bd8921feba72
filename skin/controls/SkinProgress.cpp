/*
 * Paints a progress bar into the shared work bitmap, then copies it onto the control in one
 * transfer. BeforeMessage takes over WM_PAINT only when the skin has a Progress image. DrawControl
 * either nine-slices the track and then the bar frame over the area, or, for the chunk style, lays
 * the track and repeats the chunk image along the bar.
 */
#include "skin/controls/SkinProgress.h"

#include <commctrl.h>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"

const TClassInfo& TSkinProgress::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinProgress, TSkinControl>(L"TSkinProgress");
  return info;
}

namespace {

constexpr int kFrames = 2, kTrackFrame = 1, kBarFrame = 2;

// Null data, a missing Progress object or an empty image all count as no track.
bool HasTrack(const TSkinData* data) { return data && data->Progress && !data->Progress->Bitmap.Empty(); }

// Frame `frame` of `frames` nine-sliced to the rectangle and laid over the DC, magenta left out.
void DrawPart(HDC dc, const TRect& rect, TDataSkinBorder& progress, int frames, int frame) {
  DrawNineSlice(dc, rect, progress.Bitmap, false, progress.Tile != 0, true, frames, frame, progress.LeftWidth,
                progress.TopHeight, progress.RightWidth, progress.BottomHeight);
}

// The shared work bitmap at the rectangle's size in the skin's face colour; null when it has no area.
TCanvas* PrepareWork(const TRect& rect, TColor face) {
  TBitmap& work = WorkBitmap();
  // Resized on every paint; what it holds lasts only for this paint, since the bitmap is shared.
  work.SetSize(RectWidth(rect), RectHeight(rect));
  if (work.Empty()) return nullptr;
  TCanvas& canvas = *work.Canvas();
  TOwnedBrush brush(CreateSolidBrush(ColorToRGB(face)));
  const TRect area = Rect(0, 0, work.Width(), work.Height());
  FillRect(canvas.Handle(), &area, brush);
  return &canvas;
}

}  // namespace

bool TSkinProgress::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      if (!HasTrack(SkinData)) return true;  // the system paints the bar
      PaintMessage(message);
      return false;
    case WM_ERASEBKGND:
      // A result of 1 reports the background as erased, so the system leaves it alone and the
      // paint covers the control.
      message.Result = 1;
      return false;
    default:
      return true;
  }
}

int TSkinProgress::BarWidth(int width) const {
  const auto position = static_cast<int>(SendMessageW(Handle, PBM_GETPOS, 0, 0));
  // With FALSE, PBM_GETRANGE answers the upper limit.
  const auto upper = static_cast<int>(SendMessageW(Handle, PBM_GETRANGE, FALSE, 0));
  if (position <= 0 || upper <= 0) return 0;
  // The bar takes the same share of the width as the position does of the upper limit: position 30
  // of 100 in 200 pixels gives 60. The product is taken in 64 bits so it cannot overflow.
  return static_cast<int>(static_cast<int64_t>(position) * width / upper);
}

void TSkinProgress::DrawControl(HDC dc, const TRect& rect) {
  if (!HasTrack(SkinData)) return;
  TDataSkinBorder& progress = *SkinData->Progress;
  if (progress.Style == kChunkStyle) {
    DrawChunks(dc, rect, progress);
    return;
  }
  TCanvas* work = PrepareWork(rect, SkinData->ButtonFace);
  if (!work) return;
  const int width = RectWidth(rect), height = RectHeight(rect);
  HDC to = work->Handle();
  // The track fills the whole area first, then the bar frame covers its left part, both over the
  // face colour wherever magenta is left out.
  DrawPart(to, Rect(0, 0, width, height), progress, kFrames, kTrackFrame);
  if (const int bar = BarWidth(width); bar > 0) DrawPart(to, Rect(0, 0, bar, height), progress, kFrames, kBarFrame);
  BitBlt(dc, rect.left, rect.top, width, height, to, 0, 0, SRCCOPY);
}

void TSkinProgress::DrawChunks(HDC dc, const TRect& rect, TDataSkinBorder& progress) {
  TBitmap& chunk = progress.Bitmap2;
  if (chunk.Empty()) return;
  TCanvas* work = PrepareWork(rect, SkinData->ButtonFace);
  if (!work) return;
  const int width = RectWidth(rect), height = RectHeight(rect);
  HDC to = work->Handle();
  DrawPart(to, Rect(0, 0, width, height), progress, 1, 1);
  if (const int bar = BarWidth(width); bar > 0) {
    // The chunks side by side from the bar's start, the last one cut where the bar ends.
    const int chunkWidth = chunk.Width(), chunkHeight = chunk.Height();
    TBitmap strip(bar, chunkHeight);
    HDC stripDC = strip.Canvas()->Handle(), chunkDC = chunk.Canvas()->Handle();
    // k runs from 0 to bar/chunkWidth inclusive: a bar of 50 with chunks 8 wide gives 7 chunks, 56
    // pixels, in a strip 50 wide, so the last chunk is cut.
    for (int k = 0, x = 0; k <= bar / chunkWidth; ++k, x += chunkWidth)
      BitBlt(stripDC, x, 0, chunkWidth, chunkHeight, chunkDC, 0, 0, SRCCOPY);
    // The strip starts after the track's left border and is centred vertically, half of any spare
    // height above it.
    const int left = progress.LeftWidth, top = (height - chunkHeight) / 2;
    DrawTransparent(to, Bounds(left, top, bar, chunkHeight), strip, kSkinTransparentColor);
  }
  BitBlt(dc, rect.left, rect.top, width, height, to, 0, 0, SRCCOPY);
}
