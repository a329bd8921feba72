#pragma once
// The two-choice dialog that writes one of two strings.
#include <windows.h>

#include "framework/ui/controls/Bevel.h"
#include "framework/ui/controls/BitBtn.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/controls/RadioGroup.h"

class TForm4 : public TForm {
  KORVEL_CLASS(TForm4)
 public:
  explicit TForm4(TComponent* owner);

  TBevel* Bevel1;
  TRadioGroup* RadioGroup1;
  TBitBtn* BitBtn1;
  TBitBtn* BitBtn2;

  void FormShow(TObject* Sender);
  void BitBtn1Click(TObject* Sender);

  // Filled by the launcher before the dialog is shown.
  HKEY RootKey = nullptr;
  String ValueName;
  String FirstCaption;
  String SecondCaption;
  String SecondValue;
  String FirstValue;
  String KeyPath;
};
