/*
 * Adds the open, save and open-picture dialog classes to the component class registry.
 */
#include "framework/ui/DialogRegistration.h"

#include "framework/ui/FileDialogs.h"

void RegisterDialogClasses() {
  RegisterComponentClass(TOpenDialog::StaticClass());
  RegisterComponentClass(TSaveDialog::StaticClass());
  RegisterComponentClass(TOpenPictureDialog::StaticClass());
}
