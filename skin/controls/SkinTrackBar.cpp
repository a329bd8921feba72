#include "skin/controls/SkinTrackBar.h"

#include "framework/ui/base/Messages.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinData.h"

const TClassInfo& TSkinTrackBar::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinTrackBar, TSkinControl>(L"TSkinTrackBar");
  return info;
}

namespace {

constexpr int kThumbFrames = 5, kThumbFrame = 2;

// What each custom-draw stage and part is answered with, and whether the thumb is drawn then.
// Any stage or part not listed is left to the system.
struct TCustomDrawRule {
  DWORD stage;
  DWORD_PTR part;  // of item stages
  bool drawThumb;
  LRESULT answer;
};
constexpr TCustomDrawRule kCustomDrawRules[] = {
    {CDDS_PREPAINT, 0, false, CDRF_NOTIFYITEMDRAW},
    {CDDS_ITEMPREPAINT, TBCD_TICS, false, CDRF_DODEFAULT},
    {CDDS_ITEMPREPAINT, TBCD_THUMB, true, CDRF_SKIPDEFAULT},
    {CDDS_ITEMPREPAINT, TBCD_CHANNEL, false, CDRF_DODEFAULT},
};

bool IsCustomDraw(const TMessage& message) {
  const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
  return header && header->code == static_cast<UINT>(NM_CUSTOMDRAW);
}

}  // namespace

bool TSkinTrackBar::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      message.Result = 1;
      return false;
    case WM_NOTIFY:
    case CN_NOTIFY:
      if (!IsCustomDraw(message)) return true;
      message.Result = CustomDrawAnswer(*reinterpret_cast<NMCUSTOMDRAW*>(message.LParam));
      return false;
    default:
      return true;
  }
}

LRESULT TSkinTrackBar::CustomDrawAnswer(NMCUSTOMDRAW& draw) {
  for (const TCustomDrawRule& rule : kCustomDrawRules) {
    if (rule.stage != draw.dwDrawStage) continue;
    if (rule.stage == CDDS_ITEMPREPAINT && rule.part != draw.dwItemSpec) continue;
    if (rule.drawThumb) {
      try {
        DrawThumb(draw.hdc);
      } catch (...) {
        // A thumb that cannot be drawn is left out; the notification still gets its answer.
      }
    }
    return rule.answer;
  }
  return CDRF_DODEFAULT;
}

void TSkinTrackBar::DrawThumb(HDC dc) {
  if (!SkinData) return;
  RECT thumb{};
  SendMessageW(Handle, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  TDataSkinObject* image = nullptr;
  if ((GetWindowLongW(Handle, GWL_STYLE) & TBS_VERT) && SkinData->ThumbVert)
    image = SkinData->ThumbVert.get();
  else if (SkinData->ThumbHorz)
    image = SkinData->ThumbHorz.get();
  if (image && !image->Bitmap.Empty()) {
    // The same frame whatever the thumb's state.
    DrawStateImage(dc, thumb, kThumbFrames, kThumbFrame, image->Bitmap);
    return;
  }
  if (!Canvas) return;
  Canvas->SetHandle(dc);
  TPen& pen = *Canvas->Pen();
  const TColor kept = pen.Color();
  pen.SetColor(SkinData->ButtonShadow);
  Canvas->Rectangle(thumb);
  pen.SetColor(kept);
  Canvas->SetHandle(nullptr);
}
