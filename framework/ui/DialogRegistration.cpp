#include "framework/ui/DialogRegistration.h"

#include "framework/ui/FileDialogs.h"

void RegisterDialogClasses() {
  RegisterClass(TOpenDialog::StaticClass());
  RegisterClass(TSaveDialog::StaticClass());
  RegisterClass(TOpenPictureDialog::StaticClass());
}
