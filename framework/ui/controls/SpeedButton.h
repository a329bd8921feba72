/*
 * Declares a windowless speed button that owns its glyph bitmap, a strip of NumGlyphs frames, and
 * tracks both a paint state and a separate Down flag. A nonzero GroupIndex makes buttons of one
 * parent exclusive.
 */
#pragma once
// A windowless push button with a glyph of up to four states (up, disabled, down, held down).
// Buttons of one GroupIndex are exclusive: one goes down, the others come up.
#include <memory>

#include "framework/ui/base/GraphicControl.h"

class TBitmap;

enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
const TEnumInfo& EnumInfoOf(TButtonLayout);
// bsDown is shown while the mouse holds the button and bsExclusive while a grouped button stays
// down.
enum class TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

class TSpeedButton : public TGraphicControl {
  KORVEL_CLASS(TSpeedButton)
 public:
  explicit TSpeedButton(TComponent* owner);
  ~TSpeedButton() override;

  TBitmap* Glyph() const { return glyph_.get(); }
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int n);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v) { groupIndex_ = v; }
  bool Down() const { return down_; }
  void SetDown(bool v);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v) { allowAllUp_ = v; }
  bool Flat() const { return flat_; }
  void SetFlat(bool v);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout v);
  int Margin() const { return margin_; }
  void SetMargin(int v);
  int Spacing() const { return spacing_; }
  void SetSpacing(int v);
  TButtonState State() const { return state_; }

  void WndProc(TMessage& message) override;
  void Click() override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;

 private:
  void UpdateExclusive();
  int GlyphIndex() const;
  std::unique_ptr<TBitmap> glyph_;
  int numGlyphs_ = 1;
  // Zero means ungrouped: such a button never stays down.
  int groupIndex_ = 0;
  bool down_ = false;
  bool allowAllUp_ = false;
  bool flat_ = false;
  // Set from a left press until its release.
  bool dragging_ = false;
  TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
  // A negative margin centres glyph and caption in the button.
  int margin_ = -1;
  // Added between glyph and caption only when both are present.
  int spacing_ = 4;
  TButtonState state_ = TButtonState::bsUp;
};
