/*
 * Supplies the radio image and its frame count to the mark painting shared with check boxes.
 */
#include "skin/controls/SkinRadioButton.h"

#include "framework/ui/base/Published.h"
#include "skin/data/SkinObjects.h"

const TClassInfo& TSkinRadioButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinRadioButton, TSkinMarkButton>(L"TSkinRadioButton");
  return info;
}

TBitmap& TSkinRadioButton::MarkImage(TDataSkinButton& buttons, int& frames) const {
  // A frame count of 0 or less is taken as one frame.
  frames = buttons.RadioButtonFrame > 0 ? buttons.RadioButtonFrame : 1;
  return buttons.RadioBitmap;
}
