/*
 * Publishes TBrush's Color and Style properties and makes its HBRUSH. Solid and hatch brushes are
 * created once and kept in handle_, while bsClear always returns the stock hollow brush, which
 * handle_ never holds. Both setters return early on an unchanged value, so Changed fires only when
 * something differs.
 */
#include "framework/ui/graphics/Brush.h"

#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TBrushStyle) {
  static const TEnumInfo info{L"TBrushStyle", {L"bsSolid", L"bsClear", L"bsHorizontal", L"bsVertical",
                                               L"bsFDiagonal", L"bsBDiagonal", L"bsCross", L"bsDiagCross"}};
  return info;
}

const TClassInfo& TBrush::StaticClass() {
  static const TClassInfo info = rtti::Describe<TBrush, TGraphicsObject>(
      L"TBrush", {rtti::Color<TBrush>(L"Color", &TBrush::Color, &TBrush::SetColor),
                  rtti::Prop<TBrush>(L"Style", &TBrush::Style, &TBrush::SetStyle)});
  return info;
}

TBrush::TBrush() = default;
TBrush::~TBrush() = default;

void TBrush::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  // Delphi-style: choosing a colour for a hollow brush makes it solid.
  if (style_ == TBrushStyle::bsClear) style_ = TBrushStyle::bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

HBRUSH TBrush::Handle() {
  if (style_ == TBrushStyle::bsClear) return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  if (!handle_) {
    // Indexed by the style's ordinal; the slots for bsSolid and bsClear are never read, because
    // those styles never reach CreateHatchBrush.
    static constexpr int kHatch[] = {0, 0, HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS};
    COLORREF rgb = ColorToRGB(color_);
    handle_.Reset(style_ == TBrushStyle::bsSolid ? CreateSolidBrush(rgb)
                                                 : CreateHatchBrush(kHatch[static_cast<int>(style_)], rgb));
  }
  return handle_;
}

void TBrush::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TBrush*>(&source);
  // Sources that are not brushes are passed to the base class.
  if (!other) return TGraphicsObject::Assign(source);
  // Self-assignment returns before Changed, so no notification fires.
  if (other == this) return;
  color_ = other->color_;
  style_ = other->style_;
  Changed();
}
