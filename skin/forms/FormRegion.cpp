// The window's shape: the client part and the four border parts, each a rectangle or, where the
// border image has transparent parts, the pixels of the rendered part that are not magenta.
#include <windows.h>

#include "skin/controls/SkinManager.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"
#include "skin/forms/WinSkinForm.h"

namespace {

// Every pixel of a rendered part counts unless it is magenta (within 1 of it on each channel).
constexpr int kRegionTolerance = 1;

void AddToRegion(HRGN target, HRGN part) { CombineRgn(target, target, part, RGN_OR); }

}  // namespace

void TWinSkinForm::UpdateRegion() {
  RECT window{};
  if (!GetWindowRect(WindowHandle, &window)) return;
  const int width = window.right - window.left, height = window.bottom - window.top;
  if (width <= 0 || height <= 0) return;
  if (WindowKind == kMdiChild && ShowState != kShowNormal) return;
  if (width == RegionWidth && height == RegionHeight && WindowKind != kMdiChild && SkinPhase != kPhaseRefreshing)
    return;
  regionOwned_ = false;
  const TDataSkinBorder* borders[] = {SkinData->BorderLeft.get(), SkinData->BorderRight.get(),
                                      SkinData->BorderTop.get(), SkinData->BorderBottom.get()};
  bool anyTransparent = false;
  for (const TDataSkinBorder* border : borders) anyTransparent |= border->Trans != 0;
  if (!anyTransparent) {
    SetRegion(CreateRectRgn(0, 0, width, height));
    return;
  }
  RegionWidth = width;
  RegionHeight = height;
  HRGN region = CreateRectRgn(FrameLeft, FrameTop, width - FrameRight, height - FrameBottom);
  if (FrameKind != kFrameUnskinned) {
    const bool shapeLeft = SkinData->BorderLeft->Trans == 1 && height > 1;
    const bool shapeRight = SkinData->BorderRight->Trans == 1 && height > 1;
    const bool shapeBottom = SkinData->BorderBottom->Trans == 1 && FrameBottom >= 2;
    const TRect top{FrameLeft, 0, width - FrameRight, FrameTop};
    const bool shapeTop = SkinData->BorderTop->Trans == 1 && FrameTop > 1 && RectWidth(top) > 0 && RectHeight(top) > 0;
    const HRGN parts[] = {
        BorderPartRegion(1, TRect{0, 0, FrameLeft, height}, shapeLeft),
        BorderPartRegion(2, TRect{width - FrameRight, 0, width, height}, shapeRight),
        BorderPartRegion(4, TRect{FrameLeft, height - FrameBottom, width - FrameRight, height}, shapeBottom),
        BorderPartRegion(3, top, shapeTop)};
    for (HRGN part : parts) {
      if (!part) continue;
      AddToRegion(region, part);
      DeleteObject(part);
    }
  }
  SetRegion(region);
}

HRGN TWinSkinForm::BorderPartRegion(int part, const TRect& rect, bool shaped) {
  if (RectWidth(rect) <= 0 || RectHeight(rect) <= 0) return nullptr;
  if (!shaped) return CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
  // The title strip as last painted (caption and buttons included) shapes the top; before the
  // first paint, the top border alone.
  if (part == 3 && !TitleCache.Empty() && TitleCache.Width() >= rect.right && TitleCache.Height() >= RectHeight(rect)) {
    TBitmap strip(RectWidth(rect), RectHeight(rect));
    BitBlt(strip.Canvas()->Handle(), 0, 0, RectWidth(rect), RectHeight(rect), TitleCache.Canvas()->Handle(), rect.left,
           0, SRCCOPY);
    return BitmapToRegion(strip, rect.left, rect.top, kRegionTolerance, kRegionTolerance, kRegionTolerance,
                          kSkinTransparentColor)
        .Release();
  }
  std::unique_ptr<TBitmap> rendered = RenderBorderPart(part, RectWidth(rect), RectHeight(rect));
  if (!rendered || rendered->Empty()) return CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
  return BitmapToRegion(*rendered, rect.left, rect.top, kRegionTolerance, kRegionTolerance, kRegionTolerance,
                        kSkinTransparentColor)
      .Release();
}

void TWinSkinForm::SetRegion(HRGN region) {
  // The window owns the region from here on.
  if (SetWindowRgn(WindowHandle, region, TRUE)) {
    regionOwned_ = true;
  } else {
    DeleteObject(region);
  }
}

void TWinSkinForm::DropRegion() {
  if (!regionOwned_) return;
  TitleCache.Clear();
  captionBackground_.Clear();
  SetWindowRgn(WindowHandle, nullptr, FALSE);
  regionOwned_ = false;
}
