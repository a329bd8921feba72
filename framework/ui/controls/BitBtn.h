#pragma once
// A push button that draws itself: a glyph (drawn without its transparent colour) beside or
// instead of its caption. The glyph strip holds up to four frames: up, disabled, down, held down.
#include <memory>

#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/SpeedButton.h"  // TButtonLayout

class TBitmap;

class TBitBtn : public TButton {
  KORVEL_CLASS(TBitBtn)
 public:
  explicit TBitBtn(TComponent* owner);
  ~TBitBtn() override;

  TBitmap* Glyph() const { return glyph_.get(); }
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int n);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout v);
  int Margin() const { return margin_; }  // -1: glyph and caption centred as one block
  void SetMargin(int v);
  int Spacing() const { return spacing_; }
  void SetSpacing(int v);

  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  // Composes the whole button off-screen and puts it on the item's DC in one transfer.
  virtual void DrawItem(const DRAWITEMSTRUCT& item);

 private:
  std::unique_ptr<TBitmap> glyph_;
  int numGlyphs_ = 1;
  TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
};
