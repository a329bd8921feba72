#pragma once
// A windowless text label that by default sizes itself to its text.
#include "framework/ui/base/GraphicControl.h"

class TCustomLabel : public TGraphicControl {
  KORVEL_CLASS(TCustomLabel)
 public:
  explicit TCustomLabel(TComponent* owner);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  bool ShowAccelChar() const { return showAccelChar_; }  // "&x" underlines x
  void SetShowAccelChar(bool v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);

  void SetText(const String& text) override;
  void Loaded() override;

 protected:
  void Paint() override;
  void FontChanged() override;
  // Fits the bounds to the text (keeping the left edge) when AutoSize is on.
  void AdjustBounds();

 private:
  UINT TextFlags() const;
  bool autoSize_ = true;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool transparent_ = false;
  bool showAccelChar_ = true;
  bool wordWrap_ = false;
};

class TLabel : public TCustomLabel {
  KORVEL_CLASS(TLabel)
 public:
  using TCustomLabel::TCustomLabel;
};
