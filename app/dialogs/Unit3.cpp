/*
 * Memory-dump dialog. OK writes the radio group's item index, with no base added, as the Overwrite
 * value under the local machine's crash-control key, then reports the outcome. Cancel closes with
 * mrCancel.
 */
#include "app/dialogs/Unit3.h"

#include "app/RegistryOperations.h"
#include "framework/ui/base/Published.h"

// Only the two button handlers are registered and there is no FormShow, so nothing here sets the
// item captions at run time.
const TClassInfo& TForm3::StaticClass() {
  static const TClassInfo info = rtti::Describe<TForm3, TForm>(
      L"TForm3", {},
      {rtti::Method(L"BitBtn1Click", &TForm3::BitBtn1Click), rtti::Method(L"BitBtn2Click", &TForm3::BitBtn2Click)});
  return info;
}

TForm3::TForm3(TComponent* owner) : TForm(owner) {
  InitInheritedComponent();
  Bevel1 = FindComponentAs<TBevel>(*this, L"Bevel1");
  RadioGroup1 = FindComponentAs<TRadioGroup>(*this, L"RadioGroup1");
  BitBtn1 = FindComponentAs<TBitBtn>(*this, L"BitBtn1");
  BitBtn2 = FindComponentAs<TBitBtn>(*this, L"BitBtn2");
}

void TForm3::BitBtn1Click(TObject*) {
  // The button's own modal result already closes the dialog, also when the write fails.
  WriteIntegerValue(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\CrashControl", L"Overwrite",
                    RadioGroup1->ItemIndex());
  ShowOutcome(L"设置完成");
}

void TForm3::BitBtn2Click(TObject*) { SetModalResult(mrCancel); }
