#include "skin/controls/ButtonMark.h"

#include <algorithm>
#include <cwctype>

#include "framework/ui/base/Control.h"
#include "framework/ui/base/EnumProperty.h"

namespace {
// The column a mark narrower than kWideMark is centred in.
constexpr int kMarkColumn = 14, kWideMark = 15;
}  // namespace

TRect MarkRect(const TRect& control, int markWidth, int markHeight, bool leftText) {
  TRect mark{};
  // C++ division truncates toward zero, as the centring asks for.
  mark.top = control.top + (RectHeight(control) - markHeight) / 2;
  mark.bottom = mark.top + markHeight;
  const int inset = markWidth < kWideMark ? (kMarkColumn - markWidth) / 2 : 0;
  if (leftText) {
    mark.right = markWidth < kWideMark ? control.right - inset : control.right - 1;
    mark.left = mark.right - markWidth;
  } else {
    mark.left = control.left + inset;
    mark.right = mark.left + markWidth;
  }
  return mark;
}

bool MarkChecked(TControl* control, LRESULT buttonState) {
  bool checked = (buttonState & BST_CHECKED) != 0;
  if (!control) return checked;
  try {
    String value = GetEnumProp(*control, L"Checked");
    std::transform(value.begin(), value.end(), value.begin(), ::towlower);
    checked = value == L"true";
  } catch (const EPropertyError&) {
    // No such property: the window's state stands.
  }
  return checked;
}
