/*
 * Registers TBevel's two enumerations and its published Shape and Style properties with the
 * framework's reflection, and paints the bevel from one-pixel strips. Each setter stores its value
 * and invalidates, so the next Paint draws with it. Paint takes two system colours from the style
 * and draws the chosen shape's edges with them, so the same shape looks sunken or raised.
 */
#include "framework/ui/controls/Bevel.h"

#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/base/Published.h"

// The names are listed in the same order as the enumerators are declared.
const TEnumInfo& EnumInfoOf(TBevelShape) {
  static const TEnumInfo info{L"TBevelShape", {L"bsBox", L"bsFrame", L"bsTopLine", L"bsBottomLine", L"bsLeftLine",
                                               L"bsRightLine", L"bsSpacer"}};
  return info;
}
const TEnumInfo& EnumInfoOf(TBevelStyle) {
  static const TEnumInfo info{L"TBevelStyle", {L"bsLowered", L"bsRaised"}};
  return info;
}

const TClassInfo& TBevel::StaticClass() {
  static const TClassInfo info = rtti::Describe<TBevel, TGraphicControl>(
      L"TBevel", {rtti::Prop<TBevel>(L"Shape", &TBevel::Shape, &TBevel::SetShape),
                  rtti::Prop<TBevel>(L"Style", &TBevel::Style, &TBevel::SetStyle)});
  return info;
}

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 50, 50); }

void TBevel::SetShape(TBevelShape v) {
  shape_ = v;
  Invalidate();
}
void TBevel::SetStyle(TBevelStyle v) {
  style_ = v;
  Invalidate();
}

void TBevel::Paint() {
  TCanvas& canvas = *Canvas();
  const int w = Width(), h = Height();
  // Lowered: shadow above and left of the highlight; raised: the other way round.
  const TColor first = style_ == TBevelStyle::bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor second = style_ == TBevelStyle::bsLowered ? clBtnHighlight : clBtnShadow;
  // Fills the half-open rectangle in one colour; for example, line(first, 0, 0, w, 1) is the whole
  // top row.
  const auto line = [&canvas](TColor color, int left, int top, int right, int bottom) {
    canvas.Brush()->SetColor(color);
    canvas.FillRect(TRect{left, top, right, bottom});
  };
  switch (shape_) {
    case TBevelShape::bsBox:
      line(first, 0, 0, w, 1);
      line(first, 0, 0, 1, h);
      line(second, 0, h - 1, w, h);
      line(second, w - 1, 0, w, h);
      break;
    // Two outlines one pixel apart: with w = h = 10 the first spans pixels 0 to 8 and the second 1
    // to 9, drawn second so it covers the first where they cross.
    case TBevelShape::bsFrame:
      canvas.Brush()->SetColor(first);
      canvas.FrameRect(TRect{0, 0, w - 1, h - 1});
      canvas.Brush()->SetColor(second);
      canvas.FrameRect(TRect{1, 1, w, h});
      break;
    case TBevelShape::bsTopLine:
      line(first, 0, 0, w, 1);
      line(second, 0, 1, w, 2);
      break;
    // Uses the last two rows, h - 2 and h - 1, so the line sits at the bottom edge whatever the
    // height.
    case TBevelShape::bsBottomLine:
      line(first, 0, h - 2, w, h - 1);
      line(second, 0, h - 1, w, h);
      break;
    case TBevelShape::bsLeftLine:
      line(first, 0, 0, 1, h);
      line(second, 1, 0, 2, h);
      break;
    case TBevelShape::bsRightLine:
      line(first, w - 2, 0, w - 1, h);
      line(second, w - 1, 0, w, h);
      break;
    // A spacer only takes up room in the layout and draws nothing.
    case TBevelShape::bsSpacer:
      break;
  }
}
