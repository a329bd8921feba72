/*
 * Adds the class descriptions of the nine dialog controls listed below to the component class
 * registry.
 */
#include "framework/ui/controls/DialogControlsRegistration.h"

#include "framework/ui/controls/Bevel.h"
#include "framework/ui/controls/BitBtn.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/dialogs/ColorDialog.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/controls/GroupBox.h"
#include "framework/ui/controls/Label.h"
#include "framework/ui/controls/RadioButton.h"
#include "framework/ui/controls/RadioGroup.h"

void RegisterDialogControlClasses() {
  for (const TClassInfo* info :
       {&TButton::StaticClass(), &TBitBtn::StaticClass(), &TRadioButton::StaticClass(), &TGroupBox::StaticClass(),
        &TRadioGroup::StaticClass(), &TBevel::StaticClass(), &TLabel::StaticClass(), &TEdit::StaticClass(),
        &TColorDialog::StaticClass()})
    RegisterComponentClass(*info);
}
