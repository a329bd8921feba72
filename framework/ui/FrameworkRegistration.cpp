/*
 * Registers the framework's component classes. Form, speed button, list view, status bar and panel
 * are registered here, then the graphics, file dialog and dialog control groups from their own
 * files. TApplication::Initialize calls it.
 */
#include "framework/ui/FrameworkRegistration.h"

#include "framework/ui/DialogControlsRegistration.h"
#include "framework/ui/DialogRegistration.h"
#include "framework/ui/Form.h"
#include "framework/ui/GraphicsRegistration.h"
#include "framework/ui/ListView.h"
#include "framework/ui/Panel.h"
#include "framework/ui/SpeedButton.h"
#include "framework/ui/StatusBar.h"

void RegisterFrameworkClasses() {
  for (const TClassInfo* info : {&TForm::StaticClass(), &TSpeedButton::StaticClass(), &TListView::StaticClass(),
                                 &TStatusBar::StaticClass(), &TPanel::StaticClass()})
    RegisterComponentClass(*info);
  RegisterGraphicsClasses();
  RegisterDialogClasses();
  RegisterDialogControlClasses();
}
