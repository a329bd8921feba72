#include "skin/controls/SkinHeader.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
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
  if (TWinSkinForm* form = FormSkinner()) form->RegisterSkinner(this);
}

bool TSkinHeader::HasHeaderbar() const { return SkinData && SkinData->Headerbar && !SkinData->Headerbar->Bitmap.Empty(); }

bool TSkinHeader::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      if (!HasHeaderbar()) return true;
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
  if (auto font = reinterpret_cast<HFONT>(SendMessageW(Handle, WM_GETFONT, 0, 0))) {
    LOGFONTW logFont{};
    if (GetObjectW(font, sizeof logFont, &logFont)) canvas.Font()->SetLogFont(logFont);
  }
  canvas.Font()->SetColor(SkinData->ButtonText);
  SetBkMode(canvas.Handle(), TRANSPARENT);
  const auto imageList = reinterpret_cast<HIMAGELIST>(SendMessageW(Handle, HDM_GETIMAGELIST, 0, 0));
  int edge = rect.left;
  const int count = Header_GetItemCount(Handle);
  for (int i = 0; i < count; ++i) {
    RECT item{};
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
  SendMessageW(Handle, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  DrawHeaderbar(canvas, rect);
  if (!text[0]) return;
  const int image = (item.fmt & (HDF_IMAGE | HDF_OWNERDRAW)) ? item.iImage : -1;
  DrawItemCaption(canvas, rect, kAlignmentOf[item.fmt & HDF_JUSTIFYMASK], text, image, imageList);
}

void TSkinHeader::DrawItemCaption(TCanvas& canvas, const TRect& rect, int alignment, const String& text,
                                  int imageIndex, HIMAGELIST imageList) {
  int cx = 0, cy = 0;
  const bool image = imageIndex != -1 && imageList && ImageList_GetIconSize(imageList, &cx, &cy);
  if (!image) {
    DrawImageCaption(canvas, rect, alignment, text, -1, nullptr);
    return;
  }
  const UINT format = DT_CENTER | DT_SINGLELINE | DT_EXPANDTABS;
  canvas.Brush()->SetStyle(TBrushStyle::bsClear);
  canvas.Font()->SetStyle(TFontStyles());
  if (!Enabled) canvas.Font()->SetColor(clBtnShadow);
  HDC dc = canvas.Handle();
  canvas.TextExtent(String());  // selects the font into the DC
  SetBkMode(dc, TRANSPARENT);
  TRect measured = rect;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT | DT_NOCLIP);
  const int textWidth = RectWidth(measured), textHeight = RectHeight(measured);
  const int width = RectWidth(rect), height = RectHeight(rect);
  int x = 2;
  if (alignment == 1) x = (width - cx - textWidth) / 2;
  else if (alignment == 2) x = width - cx - textWidth - 2;
  ImageList_Draw(imageList, imageIndex, dc, rect.left + x, rect.top + (height - cy) / 2, ILD_TRANSPARENT);
  TRect box = Bounds(rect.left + x + cx + 1, rect.top + (height - textHeight) / 2, textWidth, textHeight);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
}
