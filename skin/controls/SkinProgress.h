#pragma once
// TSkinProgress: paints a progress bar from the skin's Progress object: the track (frame 1) with
// the bar (frame 2) over it as wide as the position is of the upper limit, or, with Style 1, the
// track with the chunk image repeated along the bar. It always fills from the left and takes the
// lower limit as 0. Without a Progress image the system paints the bar.
#include "skin/controls/SkinControl.h"

class TDataSkinBorder;

class TSkinProgress : public TSkinControl {
  KORVEL_CLASS(TSkinProgress)
 public:
  using TSkinControl::TSkinControl;

  static constexpr int kChunkStyle = 1;

  bool BeforeMessage(TMessage& message) override;
  void DrawControl(HDC dc, const TRect& rect) override;

 private:
  void DrawChunks(HDC dc, const TRect& rect, TDataSkinBorder& progress);
  // The bar's width in a track `width` wide: 0 unless the position and the upper limit are above 0.
  int BarWidth(int width) const;
};
