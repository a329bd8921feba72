/*
 * Two-choice dialog that writes a string. FormShow puts the launcher's two captions on the radio
 * group, and OK writes FirstValue for the first item or SecondValue otherwise, then reports the
 * outcome.
 */
#include "app/dialogs/Unit4.h"

#include "app/RegistryOperations.h"
#include "framework/ui/base/Published.h"

// Unlike TForm2 and TForm3, no handler is registered for BitBtn2.
const TClassInfo& TForm4::StaticClass() {
  static const TClassInfo info = rtti::Describe<TForm4, TForm>(
      L"TForm4", {},
      {rtti::Method(L"FormShow", &TForm4::FormShow), rtti::Method(L"BitBtn1Click", &TForm4::BitBtn1Click)});
  return info;
}

TForm4::TForm4(TComponent* owner) : TForm(owner) {
  InitInheritedComponent();
  Bevel1 = FindComponentAs<TBevel>(*this, L"Bevel1");
  RadioGroup1 = FindComponentAs<TRadioGroup>(*this, L"RadioGroup1");
  BitBtn1 = FindComponentAs<TBitBtn>(*this, L"BitBtn1");
  BitBtn2 = FindComponentAs<TBitBtn>(*this, L"BitBtn2");
}

void TForm4::FormShow(TObject*) {
  RadioGroup1->SetItem(0, FirstCaption);
  RadioGroup1->SetItem(1, SecondCaption);
}

void TForm4::BitBtn1Click(TObject*) {
  // The button's own modal result already closes the dialog, also when the write fails.
  WriteStringValue(RootKey, KeyPath, ValueName, RadioGroup1->ItemIndex() == 0 ? FirstValue : SecondValue);
  ShowOutcome(L"修改完成");
}
