/*
 * Declares the panel's bevel and caption-alignment settings. Each setter stores its value and
 * calls Invalidate, because PaintWindow draws the whole look.
 */
#pragma once
// A panel: a window of our own drawing with bevels and a caption, which may hold other controls.
#include "framework/ui/base/WinControl.h"

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
const TEnumInfo& EnumInfoOf(TBevelCut);

class TCustomPanel : public TWinControl {
  KORVEL_CLASS(TCustomPanel)
 public:
  explicit TCustomPanel(TComponent* owner);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut v) { bevelInner_ = v; Invalidate(); }
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut v) { bevelOuter_ = v; Invalidate(); }
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int v) { bevelWidth_ = v; Invalidate(); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v) { alignment_ = v; Invalidate(); }

 protected:
  void CreateParams(TCreateParams& params) override;
  void PaintWindow(HDC dc) override;

 private:
  TBevelCut bevelInner_ = TBevelCut::bvNone;
  // Defaults are a raised one-pixel outer bevel, no inner bevel and a centred caption.
  TBevelCut bevelOuter_ = TBevelCut::bvRaised;
  int bevelWidth_ = 1;
  TAlignment alignment_ = TAlignment::taCenter;
};

class TPanel : public TCustomPanel {
  KORVEL_CLASS(TPanel)
 public:
  using TCustomPanel::TCustomPanel;
};
