/*
 * Hands TSkinMarkButton the skin's check image: the Buttons object's CheckBitmap, cut into
 * CheckButtonFrame frames, or one frame when that count is not positive.
 */
#include "skin/controls/SkinCheckBox.h"

#include "framework/ui/base/Published.h"
#include "skin/data/SkinObjects.h"

const TClassInfo& TSkinCheckBox::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinCheckBox, TSkinMarkButton>(L"TSkinCheckBox");
  return info;
}

TBitmap& TSkinCheckBox::MarkImage(TDataSkinButton& buttons, int& frames) const {
  frames = buttons.CheckButtonFrame > 0 ? buttons.CheckButtonFrame : 1;
  return buttons.CheckBitmap;
}
