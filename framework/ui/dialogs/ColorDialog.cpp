/*
 * Wraps ChooseColorW. Execute fills the structure from Color and the sixteen custom colours, runs
 * it through RunCommonDialog, and copies the picked colour back only when the user confirmed.
 */
#include "framework/ui/dialogs/ColorDialog.h"

#include "framework/ui/base/Application.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/dialogs/CommonDialogError.h"

const TClassInfo& TColorDialog::StaticClass() {
  static const TClassInfo info = rtti::Describe<TColorDialog, TComponent>(
      L"TColorDialog", {rtti::Color<TColorDialog>(L"Color", &TColorDialog::Color, &TColorDialog::SetColor)});
  return info;
}

// The custom colour slots start white. They live in the component and reach the dialog by pointer,
// so changes the user makes to them carry over to the next Execute on the same component.
TColorDialog::TColorDialog(TComponent* owner) : TComponent(owner) { customColors_.fill(RGB(255, 255, 255)); }

bool TColorDialog::Execute() {
  CHOOSECOLORW cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = DialogOwnerWindow();
  cc.rgbResult = ColorToRGB(color_);
  cc.lpCustColors = customColors_.data();
  cc.Flags = CC_RGBINIT;
  if (!RunCommonDialog(L"颜色对话框", [&] { return ShowSystemDialog(cc); })) return false;
  color_ = cc.rgbResult;
  return true;
}

BOOL TColorDialog::ShowSystemDialog(CHOOSECOLORW& cc) { return ChooseColorW(&cc); }
