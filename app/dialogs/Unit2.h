#pragma once
// The two-choice dialog that writes a number: the chosen item's index plus a base value.
#include <windows.h>

#include <cstdint>

#include "framework/ui/controls/Bevel.h"
#include "framework/ui/controls/BitBtn.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/controls/RadioGroup.h"

class TForm2 : public TForm {
  KORVEL_CLASS(TForm2)
 public:
  explicit TForm2(TComponent* owner);

  TBevel* Bevel1;
  TBitBtn* BitBtn1;
  TBitBtn* BitBtn2;
  TRadioGroup* RadioGroup1;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);

  // Filled by the launcher before the dialog is shown.
  String SecondCaption;
  String FirstCaption;
  HKEY RootKey = nullptr;
  String ValueName;
  String KeyPath;
  int32_t BaseValue = 0;
};
