#include "app/dialogs/Unit5.h"

#include "app/RegistryOperations.h"
#include "framework/core/Text.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TForm5::StaticClass() {
  static const TClassInfo info = rtti::Describe<TForm5, TForm>(
      L"TForm5", {},
      {rtti::Method(L"FormShow", &TForm5::FormShow), rtti::Method(L"Panel1Click", &TForm5::Panel1Click),
       rtti::Method(L"BitBtn1Click", &TForm5::BitBtn1Click)});
  return info;
}

TForm5::TForm5(TComponent* owner) : TForm(owner) {
  InitInheritedComponent();
  Label1 = FindComponentAs<TLabel>(*this, L"Label1");
  Bevel1 = FindComponentAs<TBevel>(*this, L"Bevel1");
  Panel1 = FindComponentAs<TPanel>(*this, L"Panel1");
  BitBtn1 = FindComponentAs<TBitBtn>(*this, L"BitBtn1");
  BitBtn2 = FindComponentAs<TBitBtn>(*this, L"BitBtn2");
  ColorDialog1 = FindComponentAs<TColorDialog>(*this, L"ColorDialog1");
}

String ColorText(TColor color) {
  const uint32_t rgb = ColorToRGB(color);
  return IntToStr(rgb & 0xFF) + L"," + IntToStr((rgb >> 8) & 0xFF) + L"," + IntToStr((rgb >> 16) & 0xFF);
}

void TForm5::FormShow(TObject*) { Label1->SetCaption(LabelText); }

void TForm5::Panel1Click(TObject*) {
  // The picker opens on its own colour (black at first), not on the panel's.
  if (ColorDialog1->Execute()) Panel1->SetColor(ColorDialog1->Color());
}

void TForm5::BitBtn1Click(TObject*) {
  // Without a pick the panel still holds the button-face reference: the colour seen is written.
  WriteStringValue(RootKey, KeyPath, ValueName, ColorText(Panel1->Color()));
  ShowOutcome(L"修改完成");
  SetModalResult(mrOk);
}
