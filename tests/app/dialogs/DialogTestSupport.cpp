#include "tests/app/dialogs/DialogTestSupport.h"

#include "app/AppRegistration.h"
#include "framework/ui/base/Application.h"

// The main window is the application's main form, as in the program, so that the dialogs belong to
// it. An application keeps its first form as the main one for good: one main window serves the whole
// binary, and the application frees it at the end.
void DialogTest::SetUpTestSuite() {
  RegisterAppClasses();
  if (!Application->MainForm()) {
    TForm1* main = nullptr;
    Application->CreateForm(main);
  }
}

void DialogTest::SetUp() {
  form1 = dynamic_cast<TForm1*>(Application->MainForm());
  ASSERT_NE(form1, nullptr) << "the main form is not the main window";
  form1->Show();
}

void DialogTest::Launch(const std::function<void()>& launch, std::vector<Step> steps) {
  const size_t count = steps.size();
  ModalDriver driver(std::move(steps));
  driver.OnBox = onBox;
  launch();
  boxes.clear();
  for (const TSeenDialog& d : driver.Boxes()) boxes.push_back({d.Caption, d.Text});
  stepsRun = driver.StepsRun();
  closedByForce = driver.ClosedByForce();
  for (const String& f : driver.Failures()) ADD_FAILURE() << Narrow(f);
  EXPECT_EQ(stepsRun, count) << "the dialog closed before its last step";
}

String ErrorBoxCaption() { return Application->Title(); }

String FailedWriteText(const String& valueName) { return L"Failed to set data for '" + valueName + L"'."; }
