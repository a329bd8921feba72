/*
 * Describes TPen to the property system and builds its HPEN from the colour, width and style only
 * when asked. Each setter ignores a value equal to the current one and otherwise calls Changed,
 * which frees the handle so that Handle rebuilds it; Mode is not part of the HPEN but still raises
 * a change. Rop2 turns the mode into the number SetROP2 expects.
 */
#include "framework/ui/graphics/Pen.h"

#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TPenStyle) {
  static const TEnumInfo info{L"TPenStyle", {L"psSolid", L"psDash", L"psDot", L"psDashDot", L"psDashDotDot",
                                             L"psClear", L"psInsideFrame"}};
  return info;
}

// These names follow the enum's order, which is the R2_ order that Rop2 counts on.
const TEnumInfo& EnumInfoOf(TPenMode) {
  static const TEnumInfo info{
      L"TPenMode", {L"pmBlack", L"pmNotMerge", L"pmMaskNotPen", L"pmNotCopy", L"pmMaskPenNot", L"pmNot", L"pmXor",
                    L"pmNotMask", L"pmMask", L"pmNotXor", L"pmNop", L"pmMergeNotPen", L"pmCopy", L"pmMergePenNot",
                    L"pmMerge", L"pmWhite"}};
  return info;
}

const TClassInfo& TPen::StaticClass() {
  static const TClassInfo info = rtti::Describe<TPen, TGraphicsObject>(
      L"TPen", {rtti::Color<TPen>(L"Color", &TPen::Color, &TPen::SetColor),
                rtti::Prop<TPen>(L"Width", &TPen::Width, &TPen::SetWidth),
                rtti::Prop<TPen>(L"Style", &TPen::Style, &TPen::SetStyle),
                rtti::Prop<TPen>(L"Mode", &TPen::Mode, &TPen::SetMode)});
  return info;
}

TPen::TPen() = default;
TPen::~TPen() = default;

void TPen::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TPen::SetWidth(int width) {
  // A negative width is ignored; 0 is accepted and passed to CreatePen unchanged.
  if (width < 0 || width == width_) return;
  width_ = width;
  Changed();
}

void TPen::SetStyle(TPenStyle style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TPen::SetMode(TPenMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  Changed();  // the handle does not depend on the mode, but a selecting canvas must set ROP2 again
}

HPEN TPen::Handle() {
  if (!handle_) {
    // Indexed by the TPenStyle ordinal, so this order must follow the enum's order; psClear
    // becomes PS_NULL.
    static constexpr int kStyle[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
    // The colour is resolved through ColorToRGB only here, so a change of a system colour shows
    // only after the handle is made again.
    handle_.Reset(CreatePen(kStyle[static_cast<int>(style_)], width_, ColorToRGB(color_)));
  }
  return handle_;
}

void TPen::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TPen*>(&source);
  if (!other) return TGraphicsObject::Assign(source);
  // There is no equality check as in TFont::Assign, so assigning an equal pen still frees the
  // handle and fires OnChange once.
  if (other == this) return;
  color_ = other->color_;
  width_ = other->width_;
  style_ = other->style_;
  mode_ = other->mode_;
  Changed();
}
