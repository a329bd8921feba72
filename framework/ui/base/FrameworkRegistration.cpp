/*
 * Fills the class registry so stored descriptions can create framework classes by name: five
 * classes are registered here directly, the rest through each group's own registration function.
 */
#include "framework/ui/base/FrameworkRegistration.h"

#include "framework/ui/controls/CommonControlsRegistration.h"
#include "framework/ui/controls/DialogControlsRegistration.h"
#include "framework/ui/dialogs/DialogRegistration.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/graphics/GraphicsRegistration.h"
#include "framework/ui/menus/MenuRegistration.h"
#include "framework/ui/controls/ListView.h"
#include "framework/ui/controls/Panel.h"
#include "framework/ui/controls/SpeedButton.h"
#include "framework/ui/controls/StatusBar.h"

void RegisterFrameworkClasses() {
  // A class registered twice under the same name, in any letter case, keeps only the later entry.
  for (const TClassInfo* info : {&TForm::StaticClass(), &TSpeedButton::StaticClass(), &TListView::StaticClass(),
                                 &TStatusBar::StaticClass(), &TPanel::StaticClass()})
    RegisterComponentClass(*info);
  RegisterGraphicsClasses();
  RegisterDialogClasses();
  RegisterDialogControlClasses();
  RegisterCommonControlClasses();
  RegisterMenuClasses();
}
