// The main block: the application, the main window from its description, the message loop.
#include <windows.h>

#include "app/AppRegistration.h"
#include "app/Unit1.h"
#include "framework/ui/base/Application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  TApplication application(nullptr);
  try {
    application.Initialize();
    RegisterAppClasses();
    TForm1* form1 = nullptr;
    application.CreateForm(form1);
    application.Run();
  } catch (...) {
    application.HandleException(&application);
    return 1;
  }
  return 0;
}
