#include "framework/ui/dialogs/ColorDialog.h"

#include <commdlg.h>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TColorDialog::StaticClass() {
  static const TClassInfo info = rtti::Describe<TColorDialog, TComponent>(
      L"TColorDialog", {rtti::Color<TColorDialog>(L"Color", &TColorDialog::Color, &TColorDialog::SetColor)});
  return info;
}

TColorDialog::TColorDialog(TComponent* owner) : TComponent(owner) { customColors_.fill(RGB(255, 255, 255)); }

bool TColorDialog::Execute() {
  HWND owner = GetActiveWindow();
  if (!owner || GetWindowThreadProcessId(owner, nullptr) != GetCurrentThreadId())
    owner = Application ? Application->Handle() : nullptr;
  CHOOSECOLORW cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner;
  cc.rgbResult = ColorToRGB(color_);
  cc.lpCustColors = customColors_.data();
  cc.Flags = CC_RGBINIT;
  if (!ChooseColorW(&cc)) return false;
  color_ = cc.rgbResult;
  return true;
}
