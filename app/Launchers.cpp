// The main window's dialog launchers. Each launch makes a new dialog, fills its parameters in the
// launcher's order and shows it modally; the dialog is freed as soon as its showing ends, since none
// is ever shown again (a dialog kept per launch would use up the process's window and GDI quotas
// after about a thousand launches). The launch is its only owner: no component owner besides, so
// nothing else can free it while it is shown, nor hear of it as one of the main window's components.
#include <memory>

#include "app/Unit1.h"
#include "app/dialogs/Unit2.h"
#include "app/dialogs/Unit3.h"
#include "app/dialogs/Unit4.h"
#include "app/dialogs/Unit5.h"

void TForm1::ShowIntegerChoice(HKEY root, const String& keyPath, const String& firstCaption,
                               const String& secondCaption, const String& valueName, int32_t baseValue) {
  auto form = std::make_unique<TForm2>(nullptr);
  form->RootKey = root;
  form->KeyPath = keyPath;
  form->FirstCaption = firstCaption;
  form->SecondCaption = secondCaption;
  form->ValueName = valueName;
  form->BaseValue = baseValue;
  form->ShowModal();
}

void TForm1::ShowStringChoice(HKEY root, const String& keyPath, const String& firstCaption,
                              const String& secondCaption, const String& firstValue, const String& secondValue,
                              const String& valueName) {
  auto form = std::make_unique<TForm4>(nullptr);
  form->RootKey = root;
  form->KeyPath = keyPath;
  form->FirstCaption = firstCaption;
  form->SecondCaption = secondCaption;
  form->FirstValue = firstValue;
  form->SecondValue = secondValue;
  form->ValueName = valueName;
  form->ShowModal();
}

void TForm1::ShowDumpSetting() {
  auto form = std::make_unique<TForm3>(nullptr);
  form->ShowModal();
}

void TForm1::ShowColorSetting(HKEY root, const String& keyPath, const String& valueName, const String& labelText) {
  auto form = std::make_unique<TForm5>(nullptr);
  form->RootKey = root;
  form->KeyPath = keyPath;
  form->ValueName = valueName;
  form->LabelText = labelText;
  form->ShowModal();
}
