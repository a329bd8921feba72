#pragma once
// The colour dialog: the panel shows the colour being edited, a click on it picks another, and OK
// writes the colour as "red,green,blue".
#include <windows.h>

#include "framework/ui/controls/Bevel.h"
#include "framework/ui/controls/BitBtn.h"
#include "framework/ui/dialogs/ColorDialog.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/controls/Label.h"
#include "framework/ui/controls/Panel.h"

class TForm5 : public TForm {
  KORVEL_CLASS(TForm5)
 public:
  explicit TForm5(TComponent* owner);

  TLabel* Label1;
  TBevel* Bevel1;
  TPanel* Panel1;
  TBitBtn* BitBtn1;
  TBitBtn* BitBtn2;
  TColorDialog* ColorDialog1;

  void FormShow(TObject* Sender);
  void Panel1Click(TObject* Sender);
  void BitBtn1Click(TObject* Sender);

  // Filled by the launcher before the dialog is shown.
  HKEY RootKey = nullptr;
  String LabelText;
  String ValueName;
  String KeyPath;
};

// "red,green,blue" in decimal of a colour; a system colour is taken as the colour it shows now.
String ColorText(TColor color);
