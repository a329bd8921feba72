// Notifications a child window sends its parent come back to the child as CN_ messages, with the
// child's answer returned to the sender.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/controls/Panel.h"

namespace {

struct ReflectionTest : ::testing::Test {
  void SetUp() override {
    form = new TForm(Application);
    child = new TPanel(form);
    child->SetParent(form);
    // The saved procedure is captured by value when the lambda is built, so the replacement chains
    // to the panel's original handler rather than to itself.
    child->WindowProc = [this, saved = child->WindowProc](TMessage& m) {
      // Only messages in the CN_ range, CN_BASE up to but not including CN_BASE + 0x400, are
      // recorded and answered here; all others reach the saved procedure.
      if (m.Msg >= CN_BASE && m.Msg < CN_BASE + 0x400) {
        seen.push_back(m);
        // The value 77 marks the answer, so the tests can see that the reflected message's Result
        // becomes the value SendMessageW returns to the sender.
        m.Result = 77;
        return;
      }
      saved(m);
    };
    form->HandleNeeded();
  }
  void TearDown() override { delete form; }
  TForm* form = nullptr;
  TPanel* child = nullptr;
  std::vector<TMessage> seen;
};

TEST_F(ReflectionTest, NotifyReachesTheChildAsCnNotify) {
  // The header names the panel as the sender, and its idFrom of 5 matches the WParam sent with
  // WM_NOTIFY.
  NMHDR header{child->Handle(), 5, static_cast<UINT>(NM_DBLCLK)};
  LRESULT result = SendMessageW(form->Handle(), WM_NOTIFY, 5, reinterpret_cast<LPARAM>(&header));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Msg, CN_NOTIFY);
  // The reflected message's LParam is compared with the header's address, so it must carry the
  // sender's pointer unchanged.
  EXPECT_EQ(seen[0].LParam, reinterpret_cast<LPARAM>(&header));
  EXPECT_EQ(result, 77);
}

TEST_F(ReflectionTest, CommandAndScrollAreReflectedToo) {
  SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), reinterpret_cast<LPARAM>(child->Handle()));
  SendMessageW(form->Handle(), WM_HSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(child->Handle()));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Msg, CN_COMMAND);
  EXPECT_EQ(seen[1].Msg, CN_HSCROLL);
}

TEST_F(ReflectionTest, NotificationFromAWindowThatIsNoControlStaysWithTheParent) {
  // This is a plain STATIC window made through the raw API, with no framework control behind it,
  // so nothing should be recorded for it.
  HWND stranger = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, form->Handle(), nullptr, nullptr, nullptr);
  NMHDR header{stranger, 9, static_cast<UINT>(NM_CLICK)};
  SendMessageW(form->Handle(), WM_NOTIFY, 9, reinterpret_cast<LPARAM>(&header));
  EXPECT_TRUE(seen.empty());
  DestroyWindow(stranger);
}

}  // namespace
