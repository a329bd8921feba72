#include "tests/app/dialogs/DialogTestSupport.h"

#include "app/AppRegistration.h"
#include "framework/ui/Application.h"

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

std::optional<DWORD> ReadDword(HKEY root, const String& path, const String& name) {
  auto v = RawRead(root, path, name);
  if (!v || v->Type != REG_DWORD || v->Data.size() != 4) return std::nullopt;
  return static_cast<DWORD>(v->Data[0] | v->Data[1] << 8 | v->Data[2] << 16 | static_cast<DWORD>(v->Data[3]) << 24);
}

std::optional<String> ReadString(HKEY root, const String& path, const String& name) {
  auto v = RawRead(root, path, name);
  if (!v || v->Type != REG_SZ) return std::nullopt;
  String s(reinterpret_cast<const wchar_t*>(v->Data.data()), v->Data.size() / sizeof(wchar_t));
  while (!s.empty() && s.back() == L'\0') s.pop_back();
  return s;
}
