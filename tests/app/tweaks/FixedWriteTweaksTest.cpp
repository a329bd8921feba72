// The tweaks that write without asking for a value (205 after a picture dialog, 209, 211) and the
// history clearing (107, 108, 408), run by id against the real registry of the prefix.
#include <gmock/gmock.h>

#include "tests/app/tweaks/TweakFixture.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

const String kDefaultDesktop = L".DEFAULT\\Control Panel\\Desktop";

class FixedWriteTweakTest : public TweakTest {};

TEST_F(FixedWriteTweakTest, WallpaperWritesThePickedPathUnchanged) {
  SavedValue saved(HKEY_USERS, kDefaultDesktop, L"Wallpaper");
  ScratchFolder folder;
  folder.Write(L"my wall paper 1.bmp", "BM");
  DialogWatcher watcher;
  std::vector<String> seenTypes;
  watcher.OnDialog = [&](HWND dialog, const TSeenDialog&) {
    if (watcher.Dialogs().empty()) TypeFileName(dialog, folder.File(L"my wall paper 1.bmp"));
    return 0;
  };
  RunTweak(205);
  ASSERT_THAT(watcher.Dialogs(), SizeIs(2));
  ExpectOutcomeBox(watcher.Dialogs()[1], L"设置完成");
  EXPECT_EQ(ReadString(HKEY_USERS, kDefaultDesktop, L"Wallpaper"), folder.File(L"my wall paper 1.bmp"));
  EXPECT_THAT(watcher.Failures(), IsEmpty());
}

TEST_F(FixedWriteTweakTest, WallpaperCancelledWritesAndShowsNothing) {
  SavedValue saved(HKEY_USERS, kDefaultDesktop, L"Wallpaper");
  SetString(HKEY_USERS, kDefaultDesktop, L"Wallpaper", L"C:\\before.bmp");
  DialogWatcher watcher(IDCANCEL);
  RunTweak(205);
  EXPECT_THAT(watcher.Dialogs(), SizeIs(1));  // the picture dialog only
  EXPECT_EQ(ReadString(HKEY_USERS, kDefaultDesktop, L"Wallpaper"), String(L"C:\\before.bmp"));
}

TEST_F(FixedWriteTweakTest, FontSmoothingWritesTwoStringsEachTime) {
  SavedValue smoothing(HKEY_USERS, kDefaultDesktop, L"FontSmoothing");
  SavedValue type(HKEY_USERS, kDefaultDesktop, L"FontSmoothingType");
  DeleteValue(HKEY_USERS, kDefaultDesktop, L"FontSmoothingType");
  SetString(HKEY_USERS, kDefaultDesktop, L"FontSmoothing", L"0");
  DialogWatcher watcher;
  for (int run = 0; run < 2; ++run) {
    RunTweak(209);
    // Both are strings, the type included.
    EXPECT_EQ(ReadString(HKEY_USERS, kDefaultDesktop, L"FontSmoothing"), String(L"2")) << run;
    EXPECT_EQ(ReadString(HKEY_USERS, kDefaultDesktop, L"FontSmoothingType"), String(L"2")) << run;
  }
  ASSERT_THAT(watcher.Dialogs(), SizeIs(2));
  for (const TSeenDialog& box : watcher.Dialogs()) ExpectOutcomeBox(box, L"设置完成");
}

// A key that refuses writing: the registry error reaches the error box, no success message.
TEST_F(FixedWriteTweakTest, FailingWritesShowTheRegistryErrorAndNoSuccess) {
  struct Case {
    int Id;
    const wchar_t* FailingValue;
    std::vector<int> Answers;  // the picture dialog first for 205
  };
  const Case cases[] = {{209, L"FontSmoothing", {IDOK}}, {205, L"Wallpaper", {IDOK}}};
  SavedValue smoothing(HKEY_USERS, kDefaultDesktop, L"FontSmoothing");
  SavedValue type(HKEY_USERS, kDefaultDesktop, L"FontSmoothingType");
  SavedValue wallpaper(HKEY_USERS, kDefaultDesktop, L"Wallpaper");
  ScratchFolder folder;
  folder.Write(L"a.bmp", "BM");
  for (const Case& c : cases) {
    SetString(HKEY_USERS, kDefaultDesktop, c.FailingValue, L"before");
    WriteLock lock(HKEY_USERS, kDefaultDesktop);
    DialogWatcher watcher;
    watcher.OnDialog = [&](HWND dialog, const TSeenDialog&) {
      if (c.Id == 205 && watcher.Dialogs().empty()) TypeFileName(dialog, folder.File(L"a.bmp"));
      return 0;
    };
    RunTweak(c.Id);
    ASSERT_FALSE(watcher.Dialogs().empty()) << c.Id;
    const TSeenDialog& last = watcher.Dialogs().back();
    ExpectErrorBox(last, L"Failed to set data for '" + String(c.FailingValue) + L"'");
    for (const TSeenDialog& box : watcher.Dialogs()) EXPECT_NE(box.Text, L"设置完成") << c.Id;
    EXPECT_EQ(watcher.Dialogs().size(), c.Id == 205 ? 2u : 1u) << c.Id;
    EXPECT_EQ(ReadString(HKEY_USERS, kDefaultDesktop, c.FailingValue), String(L"before")) << c.Id;
  }
}

TEST_F(FixedWriteTweakTest, ShortcutMarkerIsDeletedAndDoneIsReportedAlsoWhenAbsent) {
  SavedValue saved(HKEY_CLASSES_ROOT, L"piffile", L"IsShortcut");
  SetString(HKEY_CLASSES_ROOT, L"piffile", L"IsShortcut", L"");
  DialogWatcher watcher;
  RunTweak(211);
  EXPECT_FALSE(ReadValue(HKEY_CLASSES_ROOT, L"piffile", L"IsShortcut"));
  RunTweak(211);  // already absent
  ASSERT_THAT(watcher.Dialogs(), SizeIs(2));
  ExpectOutcomeBox(watcher.Dialogs()[0], L"设置完成");
  ExpectOutcomeBox(watcher.Dialogs()[1], L"设置完成");
}

TEST_F(FixedWriteTweakTest, ShortcutMarkerKeyMissingIsCreatedAndDoneIsReported) {
  SavedValue saved(HKEY_CLASSES_ROOT, L"piffile", L"IsShortcut");
  // Only when the prefix has no piffile key of its own can its absence be shown without losing it.
  if (KeyExists(HKEY_CLASSES_ROOT, L"piffile")) GTEST_SKIP() << "the prefix has a piffile key";
  DialogWatcher watcher;
  RunTweak(211);
  EXPECT_TRUE(KeyExists(HKEY_CLASSES_ROOT, L"piffile"));
  ASSERT_THAT(watcher.Dialogs(), SizeIs(1));
  ExpectOutcomeBox(watcher.Dialogs()[0], L"设置完成");
}

// A marker that cannot be deleted stays, and the box says the deletion failed instead of "设置完成".
TEST_F(FixedWriteTweakTest, ShortcutMarkerThatCannotBeDeletedIsReported) {
  SavedValue saved(HKEY_CLASSES_ROOT, L"piffile", L"IsShortcut");
  SetString(HKEY_CLASSES_ROOT, L"piffile", L"IsShortcut", L"");
  {
    WriteLock lock(HKEY_CLASSES_ROOT, L"piffile");
    DialogWatcher watcher;
    RunTweak(211);
    ASSERT_THAT(watcher.Dialogs(), SizeIs(1));
    EXPECT_EQ(watcher.Dialogs()[0].Caption, L"提示");
    EXPECT_THAT(Narrow(watcher.Dialogs()[0].Text), testing::StartsWith("删除失败："));
  }
  EXPECT_TRUE(ReadValue(HKEY_CLASSES_ROOT, L"piffile", L"IsShortcut"));
}

struct HistoryCase {
  int Id;
  const wchar_t* Key;
};
const HistoryCase kHistories[] = {
    {107, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs"},
    {108, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RunMRU"},
    {408, L"Software\\Microsoft\\Internet Explorer\\TypedURLs"},
};

TEST_F(FixedWriteTweakTest, HistoryTweaksRemoveTheirWholeTreeAndReportTwice) {
  for (const HistoryCase& c : kHistories) {
    // Whatever the prefix holds there goes back afterwards; the key itself is the test's.
    SavedValue saved(HKEY_CURRENT_USER, c.Key, L"MRUList");
    CreateKey(HKEY_CURRENT_USER, String(c.Key) + L"\\.txt\\deeper");
    SetString(HKEY_CURRENT_USER, c.Key, L"MRUList", L"ab");
    // A sibling with the same beginning is not touched.
    CreateKey(HKEY_CURRENT_USER, String(c.Key) + L"Sibling");
    DialogWatcher watcher;
    RunTweak(c.Id);
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, c.Key)) << c.Id;
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, String(c.Key) + L"Sibling")) << c.Id;
    RunTweak(c.Id);  // nothing left: still done
    ASSERT_THAT(watcher.Dialogs(), SizeIs(2)) << c.Id;
    ExpectOutcomeBox(watcher.Dialogs()[0], L"清空完成");
    ExpectOutcomeBox(watcher.Dialogs()[1], L"清空完成");
    DeleteTree(HKEY_CURRENT_USER, String(c.Key) + L"Sibling");
  }
}

// A subkey that cannot even be listed stays, and with it the history key: the box says so.
TEST_F(FixedWriteTweakTest, HistoryThatCannotBeClearedIsReported) {
  for (const HistoryCase& c : kHistories) {
    SCOPED_TRACE(c.Id);
    const String locked = String(c.Key) + L"\\Locked";
    CreateKey(HKEY_CURRENT_USER, locked + L"\\Inner");
    {
      WriteLock lock(HKEY_CURRENT_USER, locked);
      DialogWatcher watcher;
      RunTweak(c.Id);
      ASSERT_THAT(watcher.Dialogs(), SizeIs(1));
      EXPECT_EQ(watcher.Dialogs()[0].Caption, L"提示");
      EXPECT_THAT(Narrow(watcher.Dialogs()[0].Text), testing::StartsWith("清空失败："));
    }
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, locked + L"\\Inner"));
    DeleteTree(HKEY_CURRENT_USER, c.Key);
  }
}

}  // namespace
