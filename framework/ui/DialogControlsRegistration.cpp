/*
 * Adds the button, bitmap button, radio button, group box, radio group, bevel, label, edit and
 * color dialog classes to the component class registry. RegisterFrameworkClasses calls it last,
 * after the graphics and file dialog groups.
 */
#include "framework/ui/DialogControlsRegistration.h"

#include "framework/ui/Bevel.h"
#include "framework/ui/BitBtn.h"
#include "framework/ui/Button.h"
#include "framework/ui/ColorDialog.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/RadioGroup.h"

void RegisterDialogControlClasses() {
  for (const TClassInfo* info :
       {&TButton::StaticClass(), &TBitBtn::StaticClass(), &TRadioButton::StaticClass(), &TGroupBox::StaticClass(),
        &TRadioGroup::StaticClass(), &TBevel::StaticClass(), &TLabel::StaticClass(), &TEdit::StaticClass(),
        &TColorDialog::StaticClass()})
    RegisterComponentClass(*info);
}
