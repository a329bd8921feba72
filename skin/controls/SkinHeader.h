#pragma once
// TSkinHeader: draws a header control (a list view's column header) from the skin's Headerbar:
// every item in frame 1 (items never look pressed), an item without text as the plain frame, and
// the rest of the header after the last column in the same frame. It paints instead of the
// header's background and over the header's own painting.
#include "skin/controls/SkinControl.h"

class TSkinHeader : public TSkinControl {
  KORVEL_CLASS(TSkinHeader)
 public:
  using TSkinControl::TSkinControl;

  static constexpr int kItemFrame = 1;
  // The longest item text read back, terminator included.
  static constexpr int kTextLength = 201;

  // Registers itself with the form skinner that owns it.
  void AttachWindow(HWND handle, TSkinData* skinData, TCanvas* canvas) override;
  bool BeforeMessage(TMessage& message) override;
  void DrawControl(HDC dc, const TRect& rect) override;
  void DrawHeaderItem(HIMAGELIST imageList, TCanvas& canvas, int index, const TRect& rect);

 private:
  bool HasHeaderbar() const;
  // The headerbar's frame 1 at the rectangle's size, copied onto the canvas.
  void DrawHeaderbar(TCanvas& canvas, const TRect& rect);
};
