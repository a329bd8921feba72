#pragma once
// The main window created in-process for the dialog tests, the steps a user takes in a dialog, and
// what a launch left behind (values, boxes, whether every step found the dialog still open).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "framework/core/Text.h"
#include "framework/ui/controls/BitBtn.h"
#include "framework/ui/controls/RadioButton.h"
#include "framework/ui/controls/RadioGroup.h"
#include "tests/app/registry/RegistryFixture.h"
#include "tests/support/ModalDriver.h"

using Step = ModalDriver::Step;

inline std::string Narrow(const String& s) { return StringToUtf8(s); }

inline HWND ControlHandle(TCustomForm& form, const wchar_t* name) {
  return FindComponentAs<TWinControl>(form, name)->Handle();
}

// What a user does in a dialog.
namespace act {
inline Step ClickOk() { return [](TCustomForm& f) { PostClick(ControlHandle(f, L"BitBtn1")); }; }
inline Step ClickCancel() { return [](TCustomForm& f) { PostClick(ControlHandle(f, L"BitBtn2")); }; }
inline Step Pick(int item) {
  return [item](TCustomForm& f) { PostClick(FindComponentAs<TRadioGroup>(f, L"RadioGroup1")->Buttons(item)->Handle()); };
}
inline Step Key(WORD key) { return [key](TCustomForm&) { PostKeyToFocus(key); }; }
inline Step CloseBox() { return [](TCustomForm& f) { PostCloseBox(f.Handle()); }; }
}  // namespace act

struct TBoxSeen {
  String Caption;
  String Text;
  bool operator==(const TBoxSeen&) const = default;
};
inline void PrintTo(const TBoxSeen& b, std::ostream* os) { *os << "[" << Narrow(b.Caption) << "] " << Narrow(b.Text); }

class DialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;

  // Runs one launch with the given steps; afterwards the boxes and failures are in the members.
  void Launch(const std::function<void()>& launch, std::vector<Step> steps);
  std::vector<TBoxSeen> BoxesSeen() const { return boxes; }

  TForm1* form1 = nullptr;
  std::vector<TBoxSeen> boxes;
  size_t stepsRun = 0;
  bool closedByForce = false;
  std::function<int(HWND, const TSeenDialog&)> onBox;
};

String ErrorBoxCaption();
// The top-level error box's text for a failing write of that value.
String FailedWriteText(const String& valueName);
