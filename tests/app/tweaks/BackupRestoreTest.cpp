// Registry backup (101) through the prefix's own registry editor, restore (102) through a .reg
// association the tests point at a helper program, and the wait that keeps the program painting.
#include <gmock/gmock.h>

#include "app/RegistryBackup.h"
#include "app/WaitForProcess.h"
#include "framework/core/Text.h"
#include "tests/app/tweaks/TweakFixture.h"

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

String HelperPath() {
  wchar_t exe[MAX_PATH];
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  String path = exe;
  return path.substr(0, path.find_last_of(L'\\') + 1) + L"korvel_shell_helper.exe";
}

bool FileExists(const String& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// An export file is UTF-16 with a byte-order mark.
String ReadExport(const String& path) {
  const std::string bytes = ReadBytes(path);
  if (bytes.size() < 2 || bytes[0] != '\xFF' || bytes[1] != '\xFE') return Utf8ToString(bytes);
  return String(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / sizeof(wchar_t));
}

// Runs the thread's messages until `done` holds or the time is up.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > timeoutMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return true;
}

TEST(BackupFileNameTest, AppendsRegOnlyWhenTheNameDoesNotEndInItInAnyCase) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"C:\\备份\\all", L"C:\\备份\\all.reg"},
      {L"C:\\备份\\all.reg", L"C:\\备份\\all.reg"},
      {L"C:\\备份\\all.REG", L"C:\\备份\\all.REG"},
      {L"C:\\备份\\all.Reg", L"C:\\备份\\all.Reg"},
      {L"C:\\备份\\all.txt", L"C:\\备份\\all.txt.reg"},
      {L"C:\\备份\\allreg", L"C:\\备份\\allreg.reg"},
      {L"C:\\a b\\c d.reg ", L"C:\\a b\\c d.reg .reg"},
      {L"reg", L"reg.reg"},
      {L".reg", L".reg"},
  };
  for (auto [chosen, expected] : cases) EXPECT_EQ(Narrow(BackupFileName(chosen)), Narrow(expected)) << Narrow(chosen);
}

class BackupTest : public TweakTest {
 protected:
  void SetUp() override {
    TweakTest::SetUp();
    // A value only this run holds, to find in the export.
    marker = L"korvel-" + IntToStr(GetTickCount()) + L"-标记";
    SetString(HKEY_CURRENT_USER, L"Software\\KorvelTest\\Backup", L"Marker", marker);
  }
  void TearDown() override {
    DeleteTree(HKEY_CURRENT_USER, L"Software\\KorvelTest\\Backup");
    TweakTest::TearDown();
  }
  String marker;
};

struct ExportCase {
  const wchar_t* Typed;   // in the save dialog
  const wchar_t* Target;  // the file the export must write
  const wchar_t* NotWritten;
};

TEST_F(BackupTest, ExportsTheWholeRegistryToTheChosenFile) {
  const ExportCase cases[] = {
      {L"Registry backup 1", L"Registry backup 1.reg", L"Registry backup 1"},
      {L"Backup.REG", L"Backup.REG", L"Backup.REG.reg"},
      {L"all.reg", L"all.reg", L"all.reg.reg"},
  };
  ScratchFolder folder;
  for (const ExportCase& c : cases) {
    DialogWatcher watcher;
    std::vector<String> types;
    watcher.OnDialog = [&](HWND dialog, const TSeenDialog&) {
      if (watcher.Dialogs().empty()) TypeFileName(dialog, folder.File(c.Typed));
      return 0;
    };
    RunTweak(101);
    ASSERT_THAT(watcher.Dialogs(), SizeIs(2)) << Narrow(c.Typed);
    ExpectOutcomeBox(watcher.Dialogs()[1], L"备份注册表完成");
    ASSERT_TRUE(FileExists(folder.File(c.Target))) << Narrow(c.Target);
    EXPECT_FALSE(FileExists(folder.File(c.NotWritten))) << Narrow(c.NotWritten);
    // Several megabytes: only what is looked for is printed.
    const String text = ReadExport(folder.File(c.Target));
    EXPECT_THAT(Narrow(text.substr(0, 36)), StartsWith("Windows Registry Editor Version 5.00"));
    EXPECT_NE(text.find(L"\\Software\\KorvelTest\\Backup]"), String::npos) << "the user's key";
    EXPECT_NE(text.find(marker), String::npos) << "the value written by this run";
    EXPECT_NE(text.find(L"[HKEY_LOCAL_MACHINE\\"), String::npos) << "the machine's keys";
    EXPECT_THAT(watcher.Failures(), IsEmpty());
  }
}

TEST_F(BackupTest, CancellingTheSaveDialogShowsNothing) {
  DialogWatcher watcher(IDCANCEL);
  RunTweak(101);
  EXPECT_THAT(watcher.Dialogs(), SizeIs(1));
  EXPECT_EQ(watcher.Dialogs()[0].Caption, L"另存为");
}

// An existing file: the dialog asks before it is replaced; when the export cannot write it (another
// program holds it open), the old file stays and the user is told the backup failed.
TEST_F(BackupTest, ExistingFileIsAskedAboutAndAFailedExportIsReported) {
  ScratchFolder folder;
  folder.Write(L"old backup.reg", "old contents");
  HANDLE held = CreateFileW(folder.File(L"old backup.reg").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  DialogWatcher watcher;
  watcher.SetAnswers({IDOK, IDYES, IDOK});
  watcher.OnDialog = [&](HWND dialog, const TSeenDialog&) {
    if (watcher.Dialogs().empty()) TypeFileName(dialog, folder.File(L"old backup.reg"));
    return 0;
  };
  RunTweak(101);
  CloseHandle(held);
  ASSERT_THAT(watcher.Dialogs(), SizeIs(3));
  EXPECT_THAT(watcher.Dialogs()[1].Buttons,
              ElementsAre(Field(&TSeenButton::Id, IDYES), Field(&TSeenButton::Id, IDNO)));
  const TSeenDialog& outcome = watcher.Dialogs()[2];
  EXPECT_EQ(outcome.Caption, L"提示");
  EXPECT_THAT(Narrow(outcome.Text), StartsWith("备份注册表失败："));
  EXPECT_EQ(ReadBytes(folder.File(L"old backup.reg")), "old contents");
}

// The export target is a folder, not a file: nothing is written, and no success is claimed.
TEST_F(BackupTest, TargetThatIsAFolderIsReportedAsFailed) {
  ScratchFolder folder;
  CreateDirectoryW(folder.File(L"folder.reg").c_str(), nullptr);
  DialogWatcher watcher;
  watcher.OnDialog = [&](HWND dialog, const TSeenDialog&) {
    if (watcher.Dialogs().empty()) TypeFileName(dialog, folder.File(L"folder"));
    return 0;
  };
  RunTweak(101);
  ASSERT_THAT(watcher.Dialogs(), SizeIs(2));
  EXPECT_EQ(watcher.Dialogs()[1].Caption, L"提示");
  EXPECT_THAT(Narrow(watcher.Dialogs()[1].Text), StartsWith("备份注册表失败："));
}

// A file that exists before and is replaced by the export counts as written by it.
TEST_F(BackupTest, ReplacedFileCountsAsWritten) {
  ScratchFolder folder;
  folder.Write(L"again.reg", "old contents");
  const TBackupResult result = ExportRegistry(form->Handle(), folder.File(L"again.reg"));
  EXPECT_TRUE(result.Succeeded) << Narrow(result.Reason);
  EXPECT_THAT(Narrow(ReadExport(folder.File(L"again.reg"))), HasSubstr(Narrow(marker)));
}

class WaitTest : public TweakTest {
 protected:
  PROCESS_INFORMATION Start(const String& arguments) {
    String command = L"\"" + HelperPath() + L"\" " + arguments;
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    CloseHandle(process.hThread);
    return process;
  }
};

// A process that never ends: the user is asked after the patience runs out; meanwhile the window
// is disabled but repainted; "No" gives up and gives the window back.
TEST_F(WaitTest, HangingProcessCanBeGivenUpWhileTheWindowKeepsPainting) {
  PROCESS_INFORMATION process = Start(L"hang");
  ASSERT_TRUE(process.hProcess);
  InvalidateRect(form->Handle(), nullptr, TRUE);
  bool enabledDuringWait = true;
  bool repainted = false;
  DialogWatcher watcher(IDNO);
  watcher.OnDialog = [&](HWND, const TSeenDialog&) {
    enabledDuringWait = IsWindowEnabled(form->Handle()) != FALSE;
    RECT update;
    repainted = !GetUpdateRect(form->Handle(), &update, FALSE);
    return 0;
  };
  EXPECT_EQ(WaitForProcess(process.hProcess, 300, L"仍在等待。是否继续等待？"), TWaitEnd::GaveUp);
  ASSERT_THAT(watcher.Dialogs(), SizeIs(1));
  EXPECT_EQ(watcher.Dialogs()[0].Caption, L"提示");
  EXPECT_EQ(watcher.Dialogs()[0].Text, L"仍在等待。是否继续等待？");
  EXPECT_THAT(watcher.Dialogs()[0].Buttons,
              ElementsAre(Field(&TSeenButton::Id, IDYES), Field(&TSeenButton::Id, IDNO)));
  EXPECT_FALSE(enabledDuringWait);
  EXPECT_TRUE(repainted);
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 0), WAIT_TIMEOUT) << "giving up leaves the process alone";
  TerminateProcess(process.hProcess, 0);
  CloseHandle(process.hProcess);
}

TEST_F(WaitTest, YesWaitsOnUntilTheProcessEnds) {
  PROCESS_INFORMATION process = Start(L"hang");
  ASSERT_TRUE(process.hProcess);
  DialogWatcher watcher(IDYES);
  watcher.OnDialog = [&](HWND, const TSeenDialog&) {
    TerminateProcess(process.hProcess, 7);  // ends while the question is up
    return 0;
  };
  EXPECT_EQ(WaitForProcess(process.hProcess, 300, L"是否继续等待？"), TWaitEnd::Finished);
  EXPECT_THAT(watcher.Dialogs(), SizeIs(1));
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  EXPECT_EQ(code, 7u);
  CloseHandle(process.hProcess);
}

TEST_F(WaitTest, QuickProcessEndsWithoutAQuestion) {
  PROCESS_INFORMATION process = Start(L"exit 3");
  ASSERT_TRUE(process.hProcess);
  DialogWatcher watcher;
  EXPECT_EQ(WaitForProcess(process.hProcess, 60000, L"是否继续等待？"), TWaitEnd::Finished);
  EXPECT_THAT(watcher.Dialogs(), IsEmpty());
  CloseHandle(process.hProcess);
}

// How the editor ended decides: code 0 passes, any other code is named, and a code that cannot be
// read (a handle without query access) is said to be unreadable instead of shown as a number.
TEST_F(WaitTest, EditorExitCodeIsJudgedAndAnUnreadableOneIsSaidSo) {
  struct Case {
    const wchar_t* Arguments;
    bool QueryAccess;
    const char* Reason;  // the start of it; empty: no failure
  };
  const Case cases[] = {
      {L"exit 0", true, ""},
      {L"exit 3", true, "注册表编辑器报告错误（代码 3）"},
      {L"exit 0", false, "无法读取注册表编辑器的退出代码（"},
      {L"exit 5", false, "无法读取注册表编辑器的退出代码（"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << Narrow(c.Arguments) << (c.QueryAccess ? "" : ", waiting access only"));
    PROCESS_INFORMATION process = Start(c.Arguments);
    ASSERT_TRUE(process.hProcess);
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
    HANDLE handle = process.hProcess;
    if (!c.QueryAccess) {
      ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), process.hProcess, GetCurrentProcess(), &handle, SYNCHRONIZE,
                                  FALSE, 0));
    }
    const String reason = EditorExitFailure(handle);
    if (handle != process.hProcess) CloseHandle(handle);
    CloseHandle(process.hProcess);
    if (*c.Reason)
      EXPECT_THAT(Narrow(reason), StartsWith(c.Reason));
    else
      EXPECT_THAT(reason, IsEmpty());
    EXPECT_THAT(Narrow(reason), testing::Not(HasSubstr("代码 0")));
  }
}

// The .reg association of the prefix pointed at the helper, which records the file it was given.
class RestoreTest : public TweakTest {
 protected:
  void SetUp() override {
    TweakTest::SetUp();
    record = folder.File(L"opened.txt");
    for (REGSAM view : kViews) SetString(HKEY_CLASSES_ROOT, L".reg", L"", L"KorvelTest.RegFile", view);
  }
  void Associate(const String& program) {
    for (REGSAM view : kViews)
      SetString(HKEY_CLASSES_ROOT, L"KorvelTest.RegFile\\shell\\open\\command", L"",
                L"\"" + program + L"\" record \"" + record + L"\" \"%1\"", view);
  }
  void TearDown() override {
    for (REGSAM view : kViews) DeleteTree(HKEY_CLASSES_ROOT, L"KorvelTest.RegFile", view);
    TweakTest::TearDown();
  }
  // The 32-bit shell of a 64-bit prefix reads the classes of the 32-bit view.
  static constexpr REGSAM kViews[] = {KEY_WOW64_32KEY, KEY_WOW64_64KEY};
  ScratchFolder folder;
  SavedValue association32{HKEY_CLASSES_ROOT, L".reg", L"", KEY_WOW64_32KEY};
  SavedValue association64{HKEY_CLASSES_ROOT, L".reg", L"", KEY_WOW64_64KEY};
  String record;
};

TEST_F(RestoreTest, OpensTheChosenFileWithItsAssociatedProgram) {
  Associate(HelperPath());
  for (const wchar_t* name : {L"restore me 1.reg", L"plain.reg"}) {
    DeleteFileW(record.c_str());
    folder.Write(name, "REGEDIT4\r\n");
    DialogWatcher watcher;
    watcher.OnDialog = [&](HWND dialog, const TSeenDialog&) {
      if (watcher.Dialogs().empty()) TypeFileName(dialog, folder.File(name));
      return 0;
    };
    RunTweak(102);
    ASSERT_TRUE(PumpUntil([&] { return FileExists(record); }, 20000)) << "the associated program did not run";
    EXPECT_EQ(ReadBytes(record), Narrow(folder.File(name)));
    EXPECT_THAT(watcher.Dialogs(), SizeIs(1)) << "no box of our own when the shell opened it";
  }
}

TEST_F(RestoreTest, CancellingTheOpenDialogOpensNothing) {
  Associate(HelperPath());
  DialogWatcher watcher(IDCANCEL);
  RunTweak(102);
  EXPECT_THAT(watcher.Dialogs(), SizeIs(1));
  EXPECT_FALSE(PumpUntil([&] { return FileExists(record); }, 1000));
}

TEST_F(RestoreTest, FileTheShellCannotOpenIsReported) {
  struct Case {
    const char* Why;
    bool FileThere;
    bool ProgramThere;
  };
  const Case cases[] = {{"the file is gone", false, true}, {"the associated program is missing", true, false}};
  for (const Case& c : cases) {
    Associate(c.ProgramThere ? HelperPath() : folder.File(L"no such program.exe"));
    const String file = folder.File(L"bad file.reg");
    DeleteFileW(file.c_str());
    if (c.FileThere) folder.Write(L"bad file.reg", "REGEDIT4\r\n");
    DialogWatcher watcher;
    watcher.OnDialog = [&](HWND dialog, const TSeenDialog&) {
      if (watcher.Dialogs().empty()) TypeFileName(dialog, file);
      return 0;
    };
    RunTweak(102);
    ASSERT_THAT(watcher.Dialogs(), SizeIs(2)) << c.Why;
    const TSeenDialog& box = watcher.Dialogs()[1];
    EXPECT_EQ(box.Caption, L"提示") << c.Why;
    EXPECT_THAT(Narrow(box.Text), StartsWith(Narrow(L"无法打开文件“" + file + L"”："))) << c.Why;
    EXPECT_THAT(box.Buttons, ElementsAre(Field(&TSeenButton::Id, IDOK))) << c.Why;
    EXPECT_FALSE(box.HasIcon) << c.Why;
  }
}

}  // namespace
