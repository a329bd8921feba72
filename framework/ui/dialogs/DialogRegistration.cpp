/*
 * Registers the three file dialog classes; TColorDialog is not registered by this function.
 */
#include "framework/ui/dialogs/DialogRegistration.h"

#include "framework/ui/dialogs/FileDialogs.h"

void RegisterDialogClasses() {
  RegisterComponentClass(TOpenDialog::StaticClass());
  RegisterComponentClass(TSaveDialog::StaticClass());
  RegisterComponentClass(TOpenPictureDialog::StaticClass());
}
