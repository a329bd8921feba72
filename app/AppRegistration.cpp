#include "app/AppRegistration.h"

#include "app/Unit1.h"

void RegisterAppClasses() { RegisterComponentClass(TForm1::StaticClass()); }
