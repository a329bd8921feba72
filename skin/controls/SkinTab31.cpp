/*
 * Paints a TTabSet's tabs from the skin's Tabs image flipped upside down. The whole control is
 * composed in a bitmap the size of rect and copied with one BitBlt. PrepareTabImage rebuilds the
 * flipped copy on attach and on each skin change. WM_PAINT is painted here first and then passed
 * on, and erasing is swallowed.
 */
#include "skin/controls/SkinTab31.h"

#include "framework/ui/controls/TabSet.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/BitmapUtils.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinDraw.h"

const TClassInfo& TSkinTab31::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinTab31, TSkinControl>(L"TSkinTab31");
  return info;
}

namespace {
constexpr int kNormalFrame = 1, kSelectedFrame = 2;

bool HasTabs(const TSkinData* data) { return data && data->Tabs && !data->Tabs->Bitmap.Empty(); }
}  // namespace

void TSkinTab31::AttachControl(TControl* control, TSkinData* skinData, bool changeColor, TCanvas* canvas) {
  TSkinControl::AttachControl(control, skinData, changeColor, canvas);
  PrepareTabImage();
}

void TSkinTab31::SkinChanged() {
  TSkinControl::SkinChanged();
  PrepareTabImage();
}

void TSkinTab31::PrepareTabImage() {
  TabImage.Clear();
  // Without a Tabs image TabImage stays empty and DrawControl draws nothing.
  if (!HasTabs(SkinData)) return;
  TabImage.Assign(SkinData->Tabs->Bitmap);
  FlipVertical(TabImage);
}

bool TSkinTab31::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      // The tab set then finds nothing left to paint, or paints into a DC that is painted again
      // after it.
      PaintMessage(message);
      return true;
    case WM_ERASEBKGND:
      // A result of 1 reports the background as erased, and false keeps the message from the tab
      // set.
      message.Result = 1;
      return false;
    default:
      return true;
  }
}

void TSkinTab31::DrawControl(HDC dc, const TRect& rect) {
  auto* tabSet = dynamic_cast<TTabSet*>(Control);
  // A control that is not a TTabSet is left alone.
  if (!tabSet || !HasTabs(SkinData)) return;
  const TDataSkinBorder& tabs = *SkinData->Tabs;
  const int width = RectWidth(rect), height = RectHeight(rect);
  TBitmap composed(width, height);
  if (composed.Empty()) return;
  TCanvas& canvas = *composed.Canvas();
  FillBackground(canvas.Handle(), Rect(0, 0, width, height));
  // The tab set's font is taken so that tab widths match its text.
  canvas.SetFont(*tabSet->Canvas()->Font());

  // Example: width 200 and EndMargin 20 give a limit of 180; at x 150 a 40-pixel tab is skipped,
  // but a 25-pixel one after it fits.
  int x = tabSet->StartMargin();
  const int limit = width - tabSet->EndMargin();
  const std::vector<String>& texts = tabSet->Tabs();
  for (int i = tabSet->FirstIndex(); i < static_cast<int>(texts.size()); ++i) {
    const int frame = i == tabSet->TabIndex() ? kSelectedFrame : kNormalFrame;
    // Example: text 30 pixels wide gives a 39-pixel tab.
    const int tabWidth = canvas.TextWidth(texts[i]) + kTabPadding;
    if (x + tabWidth > limit) continue;  // a narrower tab after it may still fit here
    const TRect tab = Rect(x, 0, x + tabWidth, height);
    DrawNineSlice(canvas.Handle(), tab, TabImage, false, tabs.Tile != 0, tabs.Trans == 1, tabs.FrameCount, frame,
                  tabs.LeftWidth, tabs.TopHeight, tabs.RightWidth, tabs.BottomHeight);
    canvas.Font()->SetColor(frame == kNormalFrame ? tabs.NormalColour2 : tabs.MouseOverColour2);
    DrawCaption(canvas, tab, DT_CENTER, true, texts[i]);
    x += tabWidth;
  }
  BitBlt(dc, rect.left, rect.top, width, height, canvas.Handle(), 0, 0, SRCCOPY);
}
