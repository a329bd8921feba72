// The "提示" boxes the operations show, as the user sees them: caption, text, buttons, icon.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/RegistryOperations.h"
#include "framework/ui/base/Application.h"
#include "tests/app/registry/RegistryFixture.h"
#include "tests/support/DialogWatcher.h"

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

// The outcome box needs the application object (it owns the box).
class ApplicationEnvironment : public testing::Environment {
 public:
  // Runs once before the first test of the binary, so an application object exists whenever
  // ShowOutcome or HandleException is called. TearDown deletes it after the last test.
  void SetUp() override {
    app_ = new TApplication(nullptr);
    app_->Initialize();
  }
  void TearDown() override { delete app_; }

 private:
  TApplication* app_ = nullptr;
};
// Calling AddGlobalTestEnvironment from a namespace-scope initialiser registers the environment
// before main runs tests, and gtest takes ownership of it. The returned pointer is not used again.
const auto* const environment = testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

// A plain outcome box is a standard dialog of window class #32770 with the 提示 caption, the given
// text, exactly one button whose id is IDOK, and no icon.
void ExpectOutcomeBox(const TSeenDialog& box, const String& text) {
  EXPECT_EQ(box.ClassName, L"#32770");
  EXPECT_EQ(box.Caption, L"提示");
  EXPECT_EQ(box.Text, text);
  EXPECT_THAT(box.Buttons, ElementsAre(Field(&TSeenButton::Id, IDOK)));
  EXPECT_FALSE(box.HasIcon);
}

TEST(OutcomeBoxTest, OneOkButtonNoIconCaptionTip) {
  DialogWatcher watcher;
  ShowOutcome(L"修改完成");
  // SizeIs(1) shows that one call produces exactly one box.
  ASSERT_THAT(watcher.Dialogs(), SizeIs(1));
  ExpectOutcomeBox(watcher.Dialogs()[0], L"修改完成");
  EXPECT_THAT(watcher.Failures(), IsEmpty());
}

// While the box is up no other window of the program takes input, so nothing is confirmed twice.
TEST(OutcomeBoxTest, OtherWindowsAreDisabledWhileItIsUp) {
  // A visible top-level window that is not the box. Its enabled state is sampled from inside the
  // box's showing.
  HWND other = CreateWindowExW(0, L"STATIC", L"其他窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                               nullptr, nullptr, nullptr);
  ASSERT_TRUE(other);
  DialogWatcher watcher;
  bool enabledDuringBox = true;
  // OnDialog fires while the box is up, which is the only moment the other window can be seen
  // disabled.
  watcher.OnDialog = [&](HWND, const TSeenDialog&) {
    enabledDuringBox = IsWindowEnabled(other) != FALSE;
    return 0;
  };
  ShowOutcome(L"设置完成");
  EXPECT_THAT(watcher.Dialogs(), SizeIs(1));
  EXPECT_FALSE(enabledDuringBox);
  // Checked after ShowOutcome returns, once the box has closed.
  EXPECT_TRUE(IsWindowEnabled(other)) << "enabled again once the box is closed";
  DestroyWindow(other);
}

TEST(OutcomeBoxTest, ClearingAThreeLevelTreeShowsOneBox) {
  ScratchKey scratch;
  const String top = scratch.Sub(L"TypedURLs");
  // Two branches and three levels under top: clearing them all must still show one box, not one
  // per removed key.
  RawCreate(scratch.Root(), top + L"\\a\\b\\c");
  RawCreate(scratch.Root(), top + L"\\d\\e");
  DialogWatcher watcher;
  EXPECT_TRUE(ClearHistoryKey(scratch.Root(), top));
  ASSERT_THAT(watcher.Dialogs(), SizeIs(1));
  ExpectOutcomeBox(watcher.Dialogs()[0], L"清空完成");
  EXPECT_FALSE(KeyExists(scratch.Root(), top));
}

TEST(OutcomeBoxTest, ClearingAMissingKeyReportsDone) {
  ScratchKey scratch;
  DialogWatcher watcher;
  // The key is never created, so both runs find it missing. Each still returns true and shows its
  // own done box, giving two in all.
  for (int run = 0; run < 2; ++run) EXPECT_TRUE(ClearHistoryKey(scratch.Root(), scratch.Sub(L"RecentDocs")));
  ASSERT_THAT(watcher.Dialogs(), SizeIs(2));
  ExpectOutcomeBox(watcher.Dialogs()[0], L"清空完成");
  ExpectOutcomeBox(watcher.Dialogs()[1], L"清空完成");
}

TEST(OutcomeBoxTest, ClearingThatFailsSaysSoInstead) {
  ScratchKey scratch;
  const String top = scratch.Sub(L"RunMRU");
  RawCreate(scratch.Root(), top + L"\\Locked\\Inner");
  // With readable false, Locked grants no read rights, so Inner cannot be listed and the tree
  // cannot be emptied.
  LockKey(scratch.Root(), top + L"\\Locked", false);
  DialogWatcher watcher;
  EXPECT_FALSE(ClearHistoryKey(scratch.Root(), top));
  ASSERT_THAT(watcher.Dialogs(), SizeIs(1));
  const TSeenDialog& box = watcher.Dialogs()[0];
  EXPECT_EQ(box.Caption, L"提示");
  EXPECT_THAT(box.Text, StartsWith(L"清空失败："));
  // The text must be longer than the prefix alone, so some reason has to follow it.
  EXPECT_GT(box.Text.size(), String(L"清空失败：").size()) << "the reason follows";
  EXPECT_THAT(box.Buttons, ElementsAre(Field(&TSeenButton::Id, IDOK)));
}

TEST(OutcomeBoxTest, ValueDeletionReportsDoneOrFailure) {
  ScratchKey scratch;
  const String key = scratch.Sub(L"piffile");
  RawSetString(scratch.Root(), key, L"IsShortcut", L"");
  DialogWatcher watcher;
  EXPECT_TRUE(DeleteValueAndReport(scratch.Root(), key, L"IsShortcut", L"设置完成"));
  // The second call finds the value already gone. That still counts as done and shows the same
  // box.
  EXPECT_TRUE(DeleteValueAndReport(scratch.Root(), key, L"IsShortcut", L"设置完成"));  // already absent
  RawSetString(scratch.Root(), key, L"IsShortcut", L"");
  // The value is back but its key is now locked, so the third call fails and its box text starts
  // with 删除失败：.
  LockKey(scratch.Root(), key, true);
  EXPECT_FALSE(DeleteValueAndReport(scratch.Root(), key, L"IsShortcut", L"设置完成"));

  ASSERT_THAT(watcher.Dialogs(), SizeIs(3));
  ExpectOutcomeBox(watcher.Dialogs()[0], L"设置完成");
  ExpectOutcomeBox(watcher.Dialogs()[1], L"设置完成");
  EXPECT_THAT(watcher.Dialogs()[2].Text, StartsWith(L"删除失败："));
  EXPECT_EQ(watcher.Dialogs()[2].Caption, L"提示");
}

// A write that fails in a handler rises to the application's top-level error box with its text.
TEST(OutcomeBoxTest, FailedWriteReachesTheErrorBox) {
  ScratchKey scratch;
  RawCreate(scratch.Root(), scratch.Path());
  // A non-volatile key cannot be created below this volatile one, so the write to
  // Volatile\CrashControl fails for real.
  RawCreate(scratch.Root(), scratch.Sub(L"Volatile"), REG_OPTION_VOLATILE);
  DialogWatcher watcher;
  try {
    WriteIntegerValue(scratch.Root(), scratch.Sub(L"Volatile\\CrashControl"), L"AutoReboot", 1);
    ADD_FAILURE() << "the write did not raise";
  } catch (...) {
    // Called inside the catch block, while the exception is still current, so the application's
    // error handling shows its box for it.
    Application->HandleException(nullptr);
  }
  ASSERT_THAT(watcher.Dialogs(), SizeIs(1));
  // The error box takes the application title as its caption, unlike the 提示 outcome boxes.
  EXPECT_EQ(watcher.Dialogs()[0].Caption, Application->Title());
  // StartsWith leaves room for whatever the error box adds after the exception message.
  EXPECT_THAT(watcher.Dialogs()[0].Text, StartsWith(L"Failed to set data for 'AutoReboot'"));
  EXPECT_THAT(watcher.Failures(), IsEmpty());
}

}  // namespace
