/*
 * Converts TColor values to plain RGB and maps colour identifiers to values for the rtti layer.
 */
#include "framework/ui/graphics/Color.h"

#include <windows.h>

#include <iterator>

uint32_t ColorToRGB(TColor color) {
  // A set high bit marks a system colour whose index is the low byte, so 0x80000005 reads
  // GetSysColor(5). Otherwise the top byte is masked off, so 0x12345678 becomes 0x00345678.
  if (color & 0x80000000u) return GetSysColor(static_cast<int>(color & 0xFF));
  return color & 0x00FFFFFFu;
}

namespace {
struct ColorName {
  const wchar_t* name;
  TColor color;
};
// Fixed and system colours by name, searched in this order.
constexpr ColorName kColorNames[] = {
    {L"clBlack", clBlack}, {L"clMaroon", clMaroon}, {L"clGreen", clGreen}, {L"clOlive", clOlive},
    {L"clNavy", clNavy}, {L"clPurple", clPurple}, {L"clTeal", clTeal}, {L"clGray", clGray},
    {L"clSilver", clSilver}, {L"clRed", clRed}, {L"clLime", clLime}, {L"clYellow", clYellow},
    {L"clBlue", clBlue}, {L"clFuchsia", clFuchsia}, {L"clAqua", clAqua}, {L"clWhite", clWhite},
    {L"clNone", clNone}, {L"clDefault", clDefault},
    {L"clScrollBar", clScrollBar}, {L"clBackground", clBackground},
    {L"clActiveCaption", clActiveCaption}, {L"clInactiveCaption", clInactiveCaption},
    {L"clMenu", clMenu}, {L"clWindow", clWindow}, {L"clWindowFrame", clWindowFrame},
    {L"clMenuText", clMenuText}, {L"clWindowText", clWindowText}, {L"clCaptionText", clCaptionText},
    {L"clActiveBorder", clActiveBorder}, {L"clInactiveBorder", clInactiveBorder},
    {L"clAppWorkSpace", clAppWorkSpace}, {L"clHighlight", clHighlight},
    {L"clHighlightText", clHighlightText}, {L"clBtnFace", clBtnFace}, {L"clBtnShadow", clBtnShadow},
    {L"clGrayText", clGrayText}, {L"clBtnText", clBtnText},
    {L"clInactiveCaptionText", clInactiveCaptionText}, {L"clBtnHighlight", clBtnHighlight},
    {L"cl3DDkShadow", cl3DDkShadow}, {L"cl3DLight", cl3DLight}, {L"clInfoText", clInfoText},
    {L"clInfoBk", clInfoBk}, {L"clHotLight", clHotLight},
    {L"clGradientActiveCaption", clGradientActiveCaption},
    {L"clGradientInactiveCaption", clGradientInactiveCaption},
    {L"clMenuHighlight", clMenuHighlight}, {L"clMenuBar", clMenuBar},
};
}  // namespace

bool IdentToColor(const String& ident, TColor& color) {
  // A linear scan where the first name SameIdent matches wins; color is left untouched when
  // nothing matches.
  for (const ColorName& entry : kColorNames)
    if (SameIdent(entry.name, ident)) {
      color = entry.color;
      return true;
    }
  return false;
}

namespace rtti {
bool ColorIdentToOrdinal(const String& ident, int64_t& value) {
  TColor color;
  if (!IdentToColor(ident, color)) return false;
  // value is written only when the identifier is found.
  value = color;
  return true;
}
}  // namespace rtti
