#pragma once
// The memory-dump dialog: four fixed choices written as the crash-control "Overwrite" value.
#include "framework/ui/controls/Bevel.h"
#include "framework/ui/controls/BitBtn.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/controls/RadioGroup.h"

class TForm3 : public TForm {
  KORVEL_CLASS(TForm3)
 public:
  explicit TForm3(TComponent* owner);

  TBevel* Bevel1;
  TRadioGroup* RadioGroup1;
  TBitBtn* BitBtn1;
  TBitBtn* BitBtn2;

  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
};
