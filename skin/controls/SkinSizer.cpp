#include "skin/controls/SkinSizer.h"

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinData.h"

const TClassInfo& TSkinSizer::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinSizer, TSkinControl>(L"TSkinSizer");
  return info;
}

bool TSkinSizer::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      // Answered here, so that the update region is validated and the system's grip never shows.
      PaintMessage(message);
      return false;
    case WM_ERASEBKGND:
      message.Result = 1;
      return false;
  }
  return true;
}

void TSkinSizer::DrawControl(HDC dc, const TRect& rect) {
  TBitmap work(RectWidth(rect), RectHeight(rect));
  if (work.Empty()) return;
  HDC to = work.Canvas()->Handle();
  const RECT all{0, 0, work.Width(), work.Height()};
  // The background is not erased: the face fills what the grip covered.
  FillBackground(to, all);
  TOwnedBrush shadow(CreateSolidBrush(ColorToRGB(SkinData ? SkinData->ButtonShadow : clBtnShadow)));
  ::FrameRect(to, &all, shadow);
  BitBlt(dc, rect.left, rect.top, work.Width(), work.Height(), to, 0, 0, SRCCOPY);
}
