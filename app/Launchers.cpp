// The main window's dialog launchers. Each launch makes a new dialog owned by the main window (its
// one owner: the component owner), fills its parameters in the launcher's order and shows it
// modally; the dialog is freed as soon as its showing ends, since none is ever shown again (a dialog
// kept per launch would use up the process's window and GDI quotas after about a thousand launches).
#include "app/Unit1.h"
#include "app/dialogs/Unit2.h"
#include "app/dialogs/Unit3.h"
#include "app/dialogs/Unit4.h"
#include "app/dialogs/Unit5.h"

namespace {
// Frees the dialog as soon as its showing ends, also when the showing throws. The main window
// stays its only owner (it would free a dialog left over with itself); the launch frees it early.
void ShowAndFree(TCustomForm* dialog) {
  try {
    dialog->ShowModal();
  } catch (...) {
    delete dialog;
    throw;
  }
  delete dialog;
}
}  // namespace

void TForm1::ShowIntegerChoice(HKEY root, const String& keyPath, const String& firstCaption,
                               const String& secondCaption, const String& valueName, int32_t baseValue) {
  auto* form = new TForm2(this);
  form->RootKey = root;
  form->KeyPath = keyPath;
  form->FirstCaption = firstCaption;
  form->SecondCaption = secondCaption;
  form->ValueName = valueName;
  form->BaseValue = baseValue;
  ShowAndFree(form);
}

void TForm1::ShowStringChoice(HKEY root, const String& keyPath, const String& firstCaption,
                              const String& secondCaption, const String& firstValue, const String& secondValue,
                              const String& valueName) {
  auto* form = new TForm4(this);
  form->RootKey = root;
  form->KeyPath = keyPath;
  form->FirstCaption = firstCaption;
  form->SecondCaption = secondCaption;
  form->FirstValue = firstValue;
  form->SecondValue = secondValue;
  form->ValueName = valueName;
  ShowAndFree(form);
}

void TForm1::ShowDumpSetting() {
  auto* form = new TForm3(this);
  ShowAndFree(form);
}

void TForm1::ShowColorSetting(HKEY root, const String& keyPath, const String& valueName, const String& labelText) {
  auto* form = new TForm5(this);
  form->RootKey = root;
  form->KeyPath = keyPath;
  form->ValueName = valueName;
  form->LabelText = labelText;
  ShowAndFree(form);
}
