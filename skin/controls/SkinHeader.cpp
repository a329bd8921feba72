/*
 * Skins a header control when the skin has a Headerbar image. Without one, it passes every message
 * on and draws nothing. BeforeMessage swallows the background erase. DrawControl builds each item
 * in an off-screen bitmap: first a bar piece, then the caption with its optional image. It fills
 * the strip right of the last item with the bar and copies the result to the DC in one block.
 */
#include "skin/controls/SkinHeader.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/controls/WindowFont.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"
#include "skin/forms/WinSkinForm.h"

const TClassInfo& TSkinHeader::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinHeader, TSkinControl>(L"TSkinHeader");
  return info;
}

namespace {

// DrawText-style alignment of an item by its justification bits: left, right, centre.
constexpr int kAlignmentOf[4] = {0, 2, 1, 0};

}  // namespace

void TSkinHeader::AttachWindow(HWND handle, TSkinData* skinData, TCanvas* canvas) {
  TSkinControl::AttachWindow(handle, skinData, canvas);
  // The form skinner, when there is one, learns of this skinner on attach.
  if (TWinSkinForm* form = FormSkinner()) form->RegisterSkinner(this);
}

bool TSkinHeader::HasHeaderbar() const { return SkinData && SkinData->Headerbar && !SkinData->Headerbar->Bitmap.Empty(); }

bool TSkinHeader::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      if (!HasHeaderbar()) return true;
      // A result of 1 reports the background as erased, so the control does not erase it; the
      // composed paint covers the whole area.
      message.Result = 1;
      return false;
  }
  return true;
}

void TSkinHeader::DrawControl(HDC dc, const TRect& rect) {
  if (!HasHeaderbar()) return;
  TBitmap work(RectWidth(rect), RectHeight(rect));
  if (work.Empty()) return;
  TCanvas& canvas = *work.Canvas();
  TakeWindowFont(canvas, Handle);
  canvas.Font()->SetColor(SkinData->ButtonText);
  SetBkMode(canvas.Handle(), TRANSPARENT);
  const auto imageList = reinterpret_cast<HIMAGELIST>(SendMessageW(Handle, HDM_GETIMAGELIST, 0, 0));
  // With no items the edge stays at the left, and the bar fills the whole width.
  int edge = rect.left;
  const int count = Header_GetItemCount(Handle);
  for (int i = 0; i < count; ++i) {
    RECT item{};
    // An item whose rectangle cannot be read is skipped and does not move the edge.
    if (!Header_GetItemRect(Handle, i, &item)) continue;
    DrawHeaderItem(imageList, canvas, i, item);
    edge = std::max(edge, static_cast<int>(item.right));
  }
  if (edge < rect.right) DrawHeaderbar(canvas, TRect{edge, rect.top, rect.right, rect.bottom});
  BitBlt(dc, rect.left, rect.top, work.Width(), work.Height(), canvas.Handle(), 0, 0, SRCCOPY);
}

void TSkinHeader::DrawHeaderbar(TCanvas& canvas, const TRect& rect) {
  TDataSkinObject& bar = *SkinData->Headerbar;
  std::unique_ptr<TBitmap> built =
      BuildNineSlice(TRect{0, 0, RectWidth(rect), RectHeight(rect)}, bar.Bitmap, bar.LeftWidth, bar.TopHeight,
                     bar.RightWidth, bar.BottomHeight, false, bar.Tile != 0, bar.FrameCount, kItemFrame);
  if (!built || built->Empty()) return;
  BitBlt(canvas.Handle(), rect.left, rect.top, built->Width(), built->Height(), built->Canvas()->Handle(), 0, 0,
         SRCCOPY);
}

void TSkinHeader::DrawHeaderItem(HIMAGELIST imageList, TCanvas& canvas, int index, const TRect& rect) {
  wchar_t text[kTextLength] = {};
  HDITEMW item{};
  item.mask = HDI_TEXT | HDI_FORMAT | HDI_IMAGE;
  item.pszText = text;
  item.cchTextMax = kTextLength;
  // The caption is cut at kTextLength characters.
  SendMessageW(Handle, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  DrawHeaderbar(canvas, rect);
  // An item without text shows only its bar piece.
  if (!text[0]) return;
  // Without HDF_IMAGE or HDF_OWNERDRAW the index is -1, and DrawNativeImageCaption draws no image.
  const int image = (item.fmt & (HDF_IMAGE | HDF_OWNERDRAW)) ? item.iImage : -1;
  // fmt & HDF_JUSTIFYMASK gives 0 to 3; HDF_RIGHT (1) maps to 2 and HDF_CENTER (2) to 1, the
  // alignment numbers DrawNativeImageCaption uses.
  DrawNativeImageCaption(canvas, rect, kAlignmentOf[item.fmt & HDF_JUSTIFYMASK], text, image, imageList);
}
