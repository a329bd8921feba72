// The file dialog components driven through the system's real dialogs: what they show (title,
// filter list, owner), what they return, and how the options change the dialogs' questions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "framework/core/Text.h"
#include "framework/ui/dialogs/DialogRegistration.h"
#include "framework/ui/dialogs/FileDialogs.h"
#include "tests/support/DialogWatcher.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kFileNameField = 0x47C;  // cmb13: the file-name combo of explorer-style dialogs
constexpr int kFileTypeList = 0x470;   // cmb1: the file-type combo, filled from the filter

// The explorer-style dialog keeps the name field inside a ComboBoxEx32 with the same id; the
// old-style dialog has the edit alone. The ASSERT returns only from this function.
void TypeFileName(HWND dialog, const String& name) {
  HWND edit = FindDescendant(FindDescendant(dialog, kFileNameField, L"ComboBoxEx32"), kFileNameField, L"Edit");
  if (!edit) edit = FindDescendant(dialog, 0x480, L"Edit");  // edt1 in dialogs without the combo
  ASSERT_TRUE(edit) << "no file-name field";
  SetWindowTextW(edit, name.c_str());
}

// The texts of the file-type combo in order; empty when the dialog has none.
std::vector<String> FileTypes(HWND dialog) {
  std::vector<String> items;
  HWND combo = FindDescendant(dialog, kFileTypeList, L"ComboBox");
  if (!combo) return items;
  const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // One character more for the terminator; CB_GETLBTEXT returns the length copied without it,
    // and the resize drops the terminator.
    String text(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
    text.resize(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
    items.push_back(text);
  }
  return items;
}

// A directory of its own per test, removed with its files afterwards.
class ScratchDir {
 public:
  // Named after suite and test. Parameterized names hold '/', as in "Extensions/SaveDialogTest"
  // and "ReturnsTheFullPathOfTheTypedName/0", which are made '_' for the directory name.
  ScratchDir() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    String name = Utf8ToString(std::string(info->test_suite_name()) + "_" + info->name());
    for (wchar_t& c : name)
      if (c == L'/') c = L'_';
    path_ = String(temp) + L"korvel_" + name;
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  // Only files registered through File or Create are deleted; RemoveDirectoryW fails while any
  // other file remains.
  ~ScratchDir() {
    for (const String& file : files_) DeleteFileW(file.c_str());
    RemoveDirectoryW(path_.c_str());
  }
  const String& Path() const { return path_; }
  // Registers a path for deletion without creating the file.
  String File(const String& name) {
    files_.push_back(path_ + L"\\" + name);
    return files_.back();
  }
  String Create(const String& name) {
    const String file = File(name);
    // An empty file, replacing any of that name; the handle is closed at once.
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(h);
    return file;
  }

 private:
  String path_;
  std::vector<String> files_;
};

// The DefaultExt set, the name typed into the dialog, and the file name expected in the directory.
struct SaveCase {
  const wchar_t* DefaultExt;
  const wchar_t* Typed;
  const wchar_t* Result;
};

class SaveDialogTest : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveDialogTest, ReturnsTheFullPathOfTheTypedName) {
  ScratchDir dir;
  const SaveCase& c = GetParam();
  // The expected file is registered so that it is deleted with the directory afterwards.
  dir.File(c.Result);
  TSaveDialog dialog(nullptr);
  dialog.SetFilter(L"注册表备份文件|*.reg|所有文件|*.*");
  dialog.SetDefaultExt(c.DefaultExt);
  dialog.SetInitialDir(dir.Path());
  dialog.SetTitle(L"备份注册表");

  DialogWatcher watcher;
  std::vector<String> types;
  // Runs for the save dialog: it reads the type list, types the name, and presses OK.
  watcher.OnDialog = [&](HWND dlg, const TSeenDialog&) {
    types = FileTypes(dlg);
    TypeFileName(dlg, c.Typed);
    return IDOK;
  };
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), dir.Path() + L"\\" + c.Result);
  ASSERT_THAT(watcher.Dialogs(), SizeIs(1));
  EXPECT_EQ(watcher.Dialogs()[0].Caption, L"备份注册表");
  // The filter alternates description and pattern; the type combo lists only the descriptions.
  EXPECT_THAT(types, ElementsAre(L"注册表备份文件", L"所有文件"));
  EXPECT_THAT(watcher.Failures(), IsEmpty());
}

// "reg" and ".reg" both turn "backup" into "backup.reg"; an empty DefaultExt leaves "backup" bare;
// a typed name that has an extension keeps it.
INSTANTIATE_TEST_SUITE_P(Extensions, SaveDialogTest,
                         testing::Values(SaveCase{L"reg", L"backup", L"backup.reg"},
                                         SaveCase{L".reg", L"backup", L"backup.reg"},
                                         SaveCase{L"", L"backup", L"backup"},
                                         SaveCase{L"reg", L"备份 一.txt", L"备份 一.txt"}));

TEST(FileDialogTest, CancelReturnsFalseAndKeepsTheFileName) {
  TOpenDialog dialog(nullptr);
  dialog.SetFileName(L"C:\\old.reg");
  DialogWatcher watcher(IDCANCEL);
  EXPECT_FALSE(dialog.Execute());
  // Cancel leaves FileName as it was set before.
  EXPECT_EQ(dialog.FileName(), L"C:\\old.reg");
  EXPECT_THAT(watcher.Dialogs(), SizeIs(1));
  EXPECT_THAT(watcher.Failures(), IsEmpty());
}

// Whether ofOverwritePrompt is set, and how many dialogs the watcher should then see.
struct OverwriteCase {
  bool Prompt;
  size_t Dialogs;
};

class OverwritePromptTest : public testing::TestWithParam<OverwriteCase> {};

TEST_P(OverwritePromptTest, AsksOnlyWhenTheOptionIsSet) {
  ScratchDir dir;
  const String existing = dir.Create(L"exists.reg");
  TSaveDialog dialog(nullptr);
  dialog.SetInitialDir(dir.Path());
  TOpenOptions options{TOpenOption::ofHideReadOnly};
  if (GetParam().Prompt) options.Include(TOpenOption::ofOverwritePrompt);
  dialog.SetOptions(options);

  DialogWatcher watcher;
  // The first answer is OK in the save dialog, the second Yes to the overwrite question.
  watcher.SetAnswers({IDOK, IDYES});
  watcher.OnDialog = [&](HWND dlg, const TSeenDialog&) {
    // Types only into the first dialog; returning 0 leaves the button to the answers set above.
    if (watcher.Dialogs().empty()) TypeFileName(dlg, L"exists.reg");
    return 0;
  };
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), existing);
  ASSERT_THAT(watcher.Dialogs(), SizeIs(GetParam().Dialogs));
  if (GetParam().Prompt) {
    // The second dialog is the overwrite question, with Yes and No.
    EXPECT_THAT(watcher.Dialogs()[1].Buttons,
                ElementsAre(testing::Field(&TSeenButton::Id, IDYES), testing::Field(&TSeenButton::Id, IDNO)));
  }
  EXPECT_THAT(watcher.Failures(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Options, OverwritePromptTest,
                         testing::Values(OverwriteCase{true, 2}, OverwriteCase{false, 1}));

TEST(FileDialogTest, FileMustExistRefusesAMissingFile) {
  ScratchDir dir;
  const String existing = dir.Create(L"restore.reg");
  TOpenDialog dialog(nullptr);
  dialog.SetFilter(L"注册表恢复文件|*.reg");
  dialog.SetInitialDir(dir.Path());
  dialog.SetOptions({TOpenOption::ofFileMustExist, TOpenOption::ofHideReadOnly});

  // First a missing name: the dialog refuses it in a box of its own and stays; then an existing one.
  DialogWatcher watcher;
  watcher.OnDialog = [&](HWND dlg, const TSeenDialog&) {
    // The dialogs seen before this one: 0 is the open dialog, 1 the box refusing the missing name
    // (pressed OK), 2 the same open dialog again.
    const size_t seen = watcher.Dialogs().size();
    if (seen == 0) TypeFileName(dlg, L"missing.reg");
    if (seen == 2) TypeFileName(dlg, L"restore.reg");
    return IDOK;
  };
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), existing);
  ASSERT_THAT(watcher.Dialogs(), SizeIs(3));
  EXPECT_NE(watcher.Dialogs()[1].Handle, watcher.Dialogs()[0].Handle) << "a box refusing the name";
  EXPECT_FALSE(watcher.Dialogs()[1].Text.empty());
  // The third dialog is the first one again, still open after the refusal.
  EXPECT_EQ(watcher.Dialogs()[2].Handle, watcher.Dialogs()[0].Handle);
  EXPECT_THAT(watcher.Failures(), IsEmpty());
}

TEST(FileDialogTest, WithoutFileMustExistAMissingNameIsTaken) {
  ScratchDir dir;
  TOpenDialog dialog(nullptr);
  dialog.SetInitialDir(dir.Path());
  dialog.SetOptions({TOpenOption::ofHideReadOnly});
  DialogWatcher watcher;
  watcher.OnDialog = [&](HWND dlg, const TSeenDialog&) {
    TypeFileName(dlg, L"missing.reg");
    return IDOK;
  };
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), dir.Path() + L"\\missing.reg");
  EXPECT_THAT(watcher.Dialogs(), SizeIs(1));
}

TEST(FileDialogTest, PictureDialogOffersPicturesUntilGivenAFilter) {
  TOpenPictureDialog dialog(nullptr);
  std::vector<String> types;
  DialogWatcher watcher(IDCANCEL);
  watcher.OnDialog = [&](HWND dlg, const TSeenDialog&) {
    types = FileTypes(dlg);
    return 0;
  };
  // With no filter set, the dialog offers its three picture types; the watcher then cancels.
  dialog.Execute();
  EXPECT_THAT(types, ElementsAre(L"图片 (*.bmp;*.ico)", L"位图 (*.bmp)", L"图标 (*.ico)"));
  dialog.SetFilter(L"Bitmaps (*.bmp)|*.bmp");
  dialog.Execute();
  // A filter that is set replaces the picture types entirely.
  EXPECT_THAT(types, ElementsAre(L"Bitmaps (*.bmp)"));
}

TEST(FileDialogTest, OwnedByTheActiveWindow) {
  // A top-level window made active, so that the dialog, created without an owner component, takes
  // it as its owner.
  HWND form = CreateWindowExW(0, L"STATIC", L"主窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                              nullptr, nullptr, nullptr);
  ASSERT_TRUE(form);
  SetActiveWindow(form);
  ASSERT_EQ(GetActiveWindow(), form);
  TSaveDialog dialog(nullptr);
  HWND owner = nullptr;
  DialogWatcher watcher(IDCANCEL);
  watcher.OnDialog = [&](HWND dlg, const TSeenDialog&) {
    owner = GetWindow(dlg, GW_OWNER);
    return 0;
  };
  dialog.Execute();
  EXPECT_EQ(owner, form);
  DestroyWindow(form);
}

// Stored descriptions create the dialogs by class name and set their properties by name.
TEST(FileDialogTest, CreatedByClassNameWithPublishedProperties) {
  // The dialog classes must be registered before FindClass can find them by name.
  RegisterDialogClasses();
  for (const wchar_t* className : {L"TOpenDialog", L"TSaveDialog", L"TOpenPictureDialog"}) {
    const TClassInfo* info = FindClass(className);
    ASSERT_TRUE(info) << StringToUtf8(className);
    // Created by class name with no owner; the unique_ptr frees it at the end of each round.
    std::unique_ptr<TComponent> component(info->Create(nullptr));
    ASSERT_TRUE(component->Is<TOpenDialog>());
    auto* dialog = static_cast<TOpenDialog*>(component.get());
    EXPECT_EQ(dialog->ClassName(), className);
    // Each property is set from text, as a stored description sets it, and read back through the
    // dialog's accessors.
    EXPECT_TRUE(SetPropertyByName(*dialog, L"Filter", L"注册表恢复文件|*.reg"));
    EXPECT_TRUE(SetPropertyByName(*dialog, L"DefaultExt", L"reg"));
    EXPECT_TRUE(SetPropertyByName(*dialog, L"FileName", L"a.reg"));
    EXPECT_TRUE(SetPropertyByName(*dialog, L"InitialDir", L"C:\\"));
    EXPECT_TRUE(SetPropertyByName(*dialog, L"Title", L"恢复"));
    EXPECT_TRUE(SetPropertyByName(*dialog, L"FilterIndex", L"2"));
    EXPECT_EQ(dialog->Filter(), L"注册表恢复文件|*.reg");
    EXPECT_EQ(dialog->DefaultExt(), L"reg");
    EXPECT_EQ(dialog->FileName(), L"a.reg");
    EXPECT_EQ(dialog->InitialDir(), L"C:\\");
    EXPECT_EQ(dialog->Title(), L"恢复");
    EXPECT_EQ(dialog->FilterIndex(), 2);
    const TPropInfo* options = info->FindProperty(L"Options");
    ASSERT_TRUE(options);
    EXPECT_EQ(options->Kind, TPropKind::Set);
    // Each option name must be one of the values of the Options set's enumeration.
    for (const wchar_t* option : {L"ofOverwritePrompt", L"ofFileMustExist", L"ofPathMustExist", L"ofHideReadOnly",
                                  L"ofEnableSizing", L"ofNoChangeDir"})
      EXPECT_GE(options->Enum->ValueOf(option), 0) << StringToUtf8(option);
  }
}

}  // namespace
