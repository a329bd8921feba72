#pragma once
// A windowless bevel: a sunken or raised box, frame or single line (a separator).
#include "framework/ui/base/GraphicControl.h"

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
const TEnumInfo& EnumInfoOf(TBevelShape);
enum class TBevelStyle { bsLowered, bsRaised };
const TEnumInfo& EnumInfoOf(TBevelStyle);

class TBevel : public TGraphicControl {
  KORVEL_CLASS(TBevel)
 public:
  explicit TBevel(TComponent* owner);
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape v);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle v);

 protected:
  void Paint() override;

 private:
  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};
