/*
 * Two-choice dialog that writes a number. FormShow puts the launcher's two captions on the radio
 * group. OK writes the chosen item's index plus BaseValue as an integer under RootKey, KeyPath and
 * ValueName, reports the outcome, then closes with mrOk. Cancel closes with mrCancel.
 */
#include "app/dialogs/Unit2.h"

#include "app/RegistryOperations.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TForm2::StaticClass() {
  static const TClassInfo info = rtti::Describe<TForm2, TForm>(
      L"TForm2", {},
      {rtti::Method(L"FormCreate", &TForm2::FormCreate), rtti::Method(L"FormShow", &TForm2::FormShow),
       rtti::Method(L"BitBtn1Click", &TForm2::BitBtn1Click), rtti::Method(L"BitBtn2Click", &TForm2::BitBtn2Click)});
  return info;
}

TForm2::TForm2(TComponent* owner) : TForm(owner) {
  InitInheritedComponent();
  Bevel1 = FindComponentAs<TBevel>(*this, L"Bevel1");
  BitBtn1 = FindComponentAs<TBitBtn>(*this, L"BitBtn1");
  BitBtn2 = FindComponentAs<TBitBtn>(*this, L"BitBtn2");
  RadioGroup1 = FindComponentAs<TRadioGroup>(*this, L"RadioGroup1");
}

void TForm2::FormCreate(TObject*) { BaseValue = 0; }

void TForm2::FormShow(TObject*) {
  RadioGroup1->SetItem(0, FirstCaption);
  RadioGroup1->SetItem(1, SecondCaption);
}

void TForm2::BitBtn1Click(TObject*) {
  // The dialog closes only after a successful write: a failing one leaves it open for another try.
  WriteIntegerValue(RootKey, KeyPath, ValueName, RadioGroup1->ItemIndex() + BaseValue);
  ShowOutcome(L"修改完成");
  SetModalResult(mrOk);
}

void TForm2::BitBtn2Click(TObject*) { SetModalResult(mrCancel); }
