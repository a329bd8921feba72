#include "skin/controls/SkinBox.h"

#include "framework/ui/base/Published.h"
#include "framework/ui/base/WinControl.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"

const TClassInfo& TSkinBox::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinBox, TSkinControl>(L"TSkinBox");
  return info;
}

TSkinBox::TSkinBox(TComponent* owner) : TSkinControl(owner) {}

TSkinBox::~TSkinBox() { Detach(); }

void TSkinBox::AttachControl(TControl* control, TSkinData* skinData, bool changeColor, TCanvas* canvas) {
  if (Control || !control) return;
  ChangeColor = changeColor;
  SkinData = skinData;
  Canvas = canvas;
  Control = control;
  auto* windowed = control->IsWindowed() ? static_cast<TWinControl*>(control) : nullptr;
  Handle = windowed ? windowed->Handle() : nullptr;
  // No message of the control passes here, so its end is learnt from the component itself.
  control->FreeNotification(this);
  if (TWinSkinForm* form = FormSkinner()) form->RegisterSkinner(this);
  if (!ChangeColor) return;
  OldColor = control->Color();
  control->SetColor(SkinData ? SkinData->ButtonFace : clBtnFace);
  recoloured_ = true;
}

void TSkinBox::Detach() {
  if (!recoloured_ || !Control) return;
  recoloured_ = false;
  // While the skinners are being released (the window or the whole engine going) the control is
  // left as it is.
  const TWinSkinForm* form = FormSkinner();
  if (form && form->SkinPhase == TWinSkinForm::kPhaseReleasing) return;
  Control->SetColor(OldColor);
}

void TSkinBox::AfterMessage(TMessage&) {}

void TSkinBox::Notification(TComponent* component, TOperation operation) {
  TSkinControl::Notification(component, operation);
  if (operation != TOperation::opRemove || component != Control) return;
  Control = nullptr;
  Handle = nullptr;
  recoloured_ = false;
}
