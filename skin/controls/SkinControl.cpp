// TEMP (not committed): stand-in until the control skinner base lands.
#include "skin/controls/SkinControl.h"
#include "framework/ui/base/Published.h"
const TClassInfo& TSkinControl::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSkinControl, TComponent>(L"TSkinControl");
  return info;
}
TSkinControl::TSkinControl(TComponent* owner) : TComponent(owner) {}
TSkinControl::~TSkinControl() = default;
void TSkinControl::AttachControl(TControl*, TSkinData*, bool, TCanvas*) {}
void TSkinControl::AttachWindow(HWND, TSkinData*, TCanvas*) {}
void TSkinControl::Detach() {}
bool TSkinControl::BeforeMessage(TMessage&) { return true; }
void TSkinControl::AfterMessage(TMessage&) {}
void TSkinControl::PaintWindow(HDC) {}
void TSkinControl::DrawControl(HDC, const TRect&) {}
void TSkinControl::SkinChanged() {}
void TSkinControl::SendMouseLeave() {}
