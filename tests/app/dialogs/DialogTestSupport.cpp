#include "tests/app/dialogs/DialogTestSupport.h"

#include "app/AppRegistration.h"
#include "framework/ui/base/Application.h"

void DialogTest::SetUpTestSuite() { RegisterAppClasses(); }

void DialogTest::SetUp() {
  form1 = new TForm1(Application);
  form1->Show();
}

void DialogTest::TearDown() { delete form1; }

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
