// The choice dialogs driven through their launchers with clicks and keys, against the real
// registry: what each path writes, the boxes it shows, which keys do what, and failing writes.
#include "tests/app/dialogs/DialogTestSupport.h"

namespace {

using namespace act;
// The choice dialogs confirm with this box; the dump setting uses kSet instead.
const TBoxSeen kChanged{L"提示", L"修改完成"};
const TBoxSeen kSet{L"提示", L"设置完成"};

// One scripted path through a dialog and the DWORD it should leave behind, or nullopt when nothing
// may be written.
struct IntegerCase {
  const char* what;
  std::vector<Step> steps;
  std::optional<DWORD> written;
};

TEST_F(DialogTest, IntegerChoiceWritesIndexPlusBaseOnlyWhenConfirmed) {
  // With base 1 the first radio item writes 1 and the second writes 2. Enter only works while OK
  // has focus, because this dialog has neither a default nor a cancel button.
  const IntegerCase cases[] = {
      {"OK at once writes the base", {ClickOk()}, 1},
      {"second item, then OK", {Pick(1), ClickOk()}, 2},
      {"second item, first again, then OK", {Pick(1), Pick(0), ClickOk()}, 1},
      {"Enter acts on the focused OK button", {Key(VK_RETURN)}, 1},
      {"Tab to 关闭, then Enter cancels", {Key(VK_TAB), Key(VK_RETURN)}, std::nullopt},
      {"Enter on a radio item does nothing (no default button)",
       {Pick(1), Key(VK_RETURN), CloseBox()}, std::nullopt},
      {"Esc does nothing (no cancel button)", {Key(VK_ESCAPE), Key(VK_ESCAPE), CloseBox()}, std::nullopt},
      {"关闭 writes nothing", {ClickCancel()}, std::nullopt},
      {"the close box writes nothing", {CloseBox()}, std::nullopt},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scratch key for each case, so a value written by one case cannot satisfy the next.
    ScratchKey scratch;
    const String path = scratch.Sub(L"Advanced");
    // The last argument is the base added to the picked index.
    Launch([&] { form1->ShowIntegerChoice(HKEY_CURRENT_USER, path, L"显示", L"隐藏", L"Hidden", 1); }, c.steps);
    EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, path, L"Hidden"), c.written);
    // A confirmation box appears exactly when a value was written; every cancelled path shows no
    // box.
    EXPECT_EQ(BoxesSeen(), c.written ? std::vector<TBoxSeen>{kChanged} : std::vector<TBoxSeen>{});
    EXPECT_FALSE(closedByForce);
  }
}

TEST_F(DialogTest, IntegerChoiceStaysOpenAfterAFailingWrite) {
  ScratchKey scratch;
  RawCreate(HKEY_CURRENT_USER, scratch.Sub(L"Locked"));
  LockKey(HKEY_CURRENT_USER, scratch.Sub(L"Locked"), true);
  // The error box, then the dialog is still there to be cancelled (the second step finds it).
  Launch([&] { form1->ShowIntegerChoice(HKEY_CURRENT_USER, scratch.Sub(L"Locked"), L"是", L"否", L"NoSetFolders", 0); },
         {ClickOk(), ClickCancel()});
  EXPECT_EQ(BoxesSeen(), (std::vector<TBoxSeen>{{ErrorBoxCaption(), FailedWriteText(L"NoSetFolders")}}));
  // Nothing may be left under the locked key.
  EXPECT_FALSE(ReadDword(HKEY_CURRENT_USER, scratch.Sub(L"Locked"), L"NoSetFolders"));
}

TEST_F(DialogTest, IntegerChoiceWithAVolatileParentFailsTheSameWay) {
  ScratchKey scratch;
  RawCreate(HKEY_CURRENT_USER, scratch.Path());
  // The parent is volatile, so creating Child under it fails; the dialog has to report that with
  // the same error box as a denied write.
  RawCreate(HKEY_CURRENT_USER, scratch.Sub(L"Volatile"), REG_OPTION_VOLATILE);
  Launch([&] { form1->ShowIntegerChoice(HKEY_CURRENT_USER, scratch.Sub(L"Volatile\\Child"), L"是", L"否", L"X", 0); },
         {Pick(1), ClickOk(), ClickCancel()});
  EXPECT_EQ(BoxesSeen(), (std::vector<TBoxSeen>{{ErrorBoxCaption(), FailedWriteText(L"X")}}));
  // Child was never created, which shows the failure came from creating the key.
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, scratch.Sub(L"Volatile\\Child")));
}

struct StringCase {
  const char* what;
  std::vector<Step> steps;
  std::optional<String> written;
};

TEST_F(DialogTest, StringChoiceWritesTheChosenStringOnlyWhenConfirmed) {
  // Unlike the integer dialog, Enter confirms from any focus, including a radio item, Esc cancels,
  // and Tab has to be pressed twice to reach 关闭.
  const StringCase cases[] = {
      {"OK at once writes the first value", {ClickOk()}, L"YES"},
      {"second item, then OK", {Pick(1), ClickOk()}, L"NO"},
      {"Enter at once means OK", {Key(VK_RETURN)}, L"YES"},
      {"Enter on the second radio item means OK", {Pick(1), Key(VK_RETURN)}, L"NO"},
      {"Tab to OK, then Enter", {Key(VK_TAB), Key(VK_RETURN)}, L"YES"},
      {"Tab to 关闭, then Enter cancels", {Key(VK_TAB), Key(VK_TAB), Key(VK_RETURN)}, std::nullopt},
      {"Esc cancels", {Pick(1), Key(VK_ESCAPE)}, std::nullopt},
      {"关闭 writes nothing", {ClickCancel()}, std::nullopt},
      {"the close box writes nothing", {Pick(1), CloseBox()}, std::nullopt},
  };
  for (const StringCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchKey scratch;
    const String path = scratch.Sub(L"Main");
    Launch([&] { form1->ShowStringChoice(HKEY_CURRENT_USER, path, L"使用", L"不使用", L"YES", L"NO", L"Use Anchor Hover Color"); },
           c.steps);
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, path, L"Use Anchor Hover Color"), c.written);
    EXPECT_EQ(BoxesSeen(), c.written ? std::vector<TBoxSeen>{kChanged} : std::vector<TBoxSeen>{});
    EXPECT_FALSE(closedByForce);
  }
}

TEST_F(DialogTest, StringChoiceClosesAfterAFailingWrite) {
  ScratchKey scratch;
  RawCreate(HKEY_CURRENT_USER, scratch.Sub(L"Locked"));
  LockKey(HKEY_CURRENT_USER, scratch.Sub(L"Locked"), true);
  // One step only: the OK button's modal result closes the dialog although its handler failed.
  Launch([&] { form1->ShowStringChoice(HKEY_CURRENT_USER, scratch.Sub(L"Locked"), L"是", L"否", L"Y", L"N", L"Enable"); },
         {ClickOk()});
  EXPECT_EQ(BoxesSeen(), (std::vector<TBoxSeen>{{ErrorBoxCaption(), FailedWriteText(L"Enable")}}));
  // The failed write still ends the dialog, without the harness having to close it.
  EXPECT_FALSE(closedByForce);
  EXPECT_FALSE(ReadString(HKEY_CURRENT_USER, scratch.Sub(L"Locked"), L"Enable"));
}

// A system key under HKEY_LOCAL_MACHINE, so these tests need the rights to write it.
const wchar_t kCrashControl[] = L"SYSTEM\\CurrentControlSet\\Control\\CrashControl";

TEST_F(DialogTest, DumpSettingWritesTheChosenIndexOnlyWhenConfirmed) {
  // Here the picked index is written unchanged, from 0 for the first of at least four items.
  const IntegerCase cases[] = {
      {"OK at once writes 0", {ClickOk()}, 0},
      {"fourth item, then OK", {Pick(3), ClickOk()}, 3},
      {"second item, then Enter", {Pick(1), Key(VK_RETURN)}, 1},
      {"Enter at once means OK", {Key(VK_RETURN)}, 0},
      {"Tab to 关闭, then Enter cancels", {Key(VK_TAB), Key(VK_TAB), Key(VK_RETURN)}, std::nullopt},
      {"Esc cancels", {Pick(2), Key(VK_ESCAPE)}, std::nullopt},
      {"关闭 writes nothing", {Pick(2), ClickCancel()}, std::nullopt},
      {"the close box writes nothing", {CloseBox()}, std::nullopt},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Deleted before each case, so a value left by an earlier case or run cannot pass as written.
    DeleteValue(HKEY_LOCAL_MACHINE, kCrashControl, L"Overwrite");
    Launch([&] { form1->ShowDumpSetting(); }, c.steps);
    EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, kCrashControl, L"Overwrite"), c.written);
    // This dialog confirms with 设置完成 rather than 修改完成.
    EXPECT_EQ(BoxesSeen(), c.written ? std::vector<TBoxSeen>{kSet} : std::vector<TBoxSeen>{});
    EXPECT_FALSE(closedByForce);
  }
}

TEST_F(DialogTest, DumpSettingClosesAfterAFailingWrite) {
  RawCreate(HKEY_LOCAL_MACHINE, kCrashControl);
  DeleteValue(HKEY_LOCAL_MACHINE, kCrashControl, L"Overwrite");
  LockKey(HKEY_LOCAL_MACHINE, kCrashControl, true);
  Launch([&] { form1->ShowDumpSetting(); }, {Pick(1), ClickOk()});
  // Unlocked before the expectations, so a failing assertion does not leave the system key locked.
  UnlockKey(HKEY_LOCAL_MACHINE, kCrashControl);
  EXPECT_EQ(BoxesSeen(), (std::vector<TBoxSeen>{{ErrorBoxCaption(), FailedWriteText(L"Overwrite")}}));
  EXPECT_FALSE(closedByForce);
  EXPECT_FALSE(ReadDword(HKEY_LOCAL_MACHINE, kCrashControl, L"Overwrite"));
}

}  // namespace
