// A control's WindowProc can be saved and replaced: the replacement sees every message that
// reaches the control (native ones and Perform alike) and decides whether the saved one runs.
#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"

namespace {

// The handle is created in SetUp so that SendMessageW has a real window to target.
struct WindowProcTest : ::testing::Test {
  void SetUp() override {
    form = new TForm(Application);
    form->SetBounds(10, 10, 200, 150);
    form->HandleNeeded();
  }
  void TearDown() override { delete form; }
  TForm* form = nullptr;
};

TEST_F(WindowProcTest, ReplacementSeesEveryMessageAndChains) {
  std::vector<UINT> seen;
  // The current procedure is copied before it is replaced. The replacement calls this copy, and
  // assigning the copy back removes the hook.
  TWndMethod saved = form->WindowProc;
  form->WindowProc = [&](TMessage& m) {
    seen.push_back(m.Msg);
    saved(m);
  };
  SendMessageW(form->Handle(), WM_USER + 7, 0, 0);
  SendMessageW(form->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"chained"));
  // Perform is included to show that messages the framework delivers itself pass through the
  // replacement too, not only those sent through the window.
  form->Perform(WM_USER + 9);

  // Presence is checked with find rather than an exact sequence, because the window also receives
  // other messages along the way.
  EXPECT_NE(std::find(seen.begin(), seen.end(), WM_USER + 7), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), WM_SETTEXT), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), WM_USER + 9), seen.end());
  // The saved procedure ran: the window took the text.
  EXPECT_EQ(form->Text(), L"chained");
  // The hook captures seen by reference, so it must be removed before seen goes out of scope and
  // TearDown sends more messages.
  form->WindowProc = saved;
}

TEST_F(WindowProcTest, ReplacementThatDoesNotChainSwallowsTheMessage) {
  form->SetText(L"before");
  TWndMethod saved = form->WindowProc;
  form->WindowProc = [&](TMessage& m) {
    if (m.Msg == WM_SETTEXT) {
      // TRUE tells the sender the text was set, even though the saved procedure never ran and the
      // text is unchanged.
      m.Result = TRUE;
      return;
    }
    saved(m);
  };
  SendMessageW(form->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"after"));
  EXPECT_EQ(form->Text(), L"before");
  form->WindowProc = saved;
  SendMessageW(form->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"after"));
  EXPECT_EQ(form->Text(), L"after");
}

TEST_F(WindowProcTest, ResultOfTheReplacementIsWhatTheSenderGets) {
  TWndMethod saved = form->WindowProc;
  form->WindowProc = [&](TMessage& m) {
    if (m.Msg == WM_USER + 3) {
      m.Result = 0x1234;
      return;
    }
    saved(m);
  };
  EXPECT_EQ(SendMessageW(form->Handle(), WM_USER + 3, 0, 0), 0x1234);
  // Perform must return the same Result that the replacement set for SendMessageW.
  EXPECT_EQ(form->Perform(WM_USER + 3), 0x1234);
  form->WindowProc = saved;
}

}  // namespace
