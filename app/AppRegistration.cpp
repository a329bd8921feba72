/*
 * Registers the skin data classes, then the class descriptions of the main window and the four
 * dialog forms, each through RegisterComponentClass.
 */
#include "app/AppRegistration.h"

#include "app/Unit1.h"
#include "app/dialogs/Unit2.h"
#include "app/dialogs/Unit3.h"
#include "app/dialogs/Unit4.h"
#include "app/dialogs/Unit5.h"
#include "skin/data/SkinData.h"

void RegisterAppClasses() {
  RegisterSkinDataClasses();
  for (const TClassInfo* info : {&TForm1::StaticClass(), &TForm2::StaticClass(), &TForm3::StaticClass(),
                                 &TForm4::StaticClass(), &TForm5::StaticClass()})
    RegisterComponentClass(*info);
}
