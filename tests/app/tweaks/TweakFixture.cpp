/*
 * Provides the tweak-test fixture and its helpers: a fresh main window for each test, a way to
 * fire a tweak by id through the window's own notification path, registry writers, a guard that
 * strips write access from a key and later restores its DACL, a per-test temporary folder, and
 * checks on dialogs a watcher recorded. RunTweak relies on SetUp having created the form.
 * WriteLock's destructor relies on the WRITE_DAC right that its own ACL leaves in place.
 */
#include "tests/app/tweaks/TweakFixture.h"

#include <commctrl.h>

#include "app/AppRegistration.h"
#include "framework/core/Text.h"
#include "framework/ui/base/Application.h"

namespace {
constexpr REGSAM kView = KEY_WOW64_64KEY;
}

std::string Narrow(const String& text) { return StringToUtf8(text); }

void TweakTest::SetUpTestSuite() { RegisterAppClasses(); }

void TweakTest::SetUp() {
  form = new TForm1(Application);
  form->Show();
}

void TweakTest::TearDown() { delete form; }

// Rebuilds the list so it holds one item whose first subitem carries the id, selects that item and
// sends the same NM_DBLCLK notification a real double-click produces. SendMessageW is synchronous,
// so the tweak, and any dialogs it opens, has finished by the time this returns.
void TweakTest::RunTweak(int id) {
  TListView* list = form->ListView1;
  list->Items().Clear();
  TListItem* item = list->Items().Add();
  item->SetCaption(L"调整");
  item->SubItems().push_back(IntToStr(id));
  list->SetItemIndex(0);
  NMHDR header{};
  header.hwndFrom = list->Handle();
  header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(list->Handle()));
  header.code = NM_DBLCLK;
  SendMessageW(form->Handle(), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void SetString(HKEY root, const String& path, const String& name, const String& text, REGSAM view) {
  HKEY key = nullptr;
  // ASSERT in a void helper returns on failure, so nothing is written through an unopened key.
  ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // The byte count includes the terminating null: L"ab" gives (2 + 1) * 2 = 6 bytes.
  EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                           static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

void CreateKey(HKEY root, const String& path, DWORD options) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, options, KEY_ALL_ACCESS | kView, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

WriteLock::WriteLock(HKEY root, const String& path) : root_(root), path_(path) {
  HKEY key = nullptr;
  // Only READ_CONTROL and WRITE_DAC are requested, which is all that saving and replacing the DACL
  // needs.
  if (RegOpenKeyExW(root, path.c_str(), 0, READ_CONTROL | WRITE_DAC | kView, &key) != ERROR_SUCCESS) {
    ADD_FAILURE() << "cannot open " << Narrow(path) << " to lock it";
    return;
  }
  DWORD size = 0;
  // The first call has no buffer and only reports the needed size. An empty descriptor_ later
  // means there is no saved DACL to restore.
  RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, nullptr, &size);
  descriptor_.resize(size);
  if (!size || RegGetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor_.data(), &size) != ERROR_SUCCESS)
    descriptor_.clear();

  // Everyone may read the key and change its DACL back, nothing else.
  alignas(DWORD) BYTE aclBuffer[256];
  // InitializeAcl needs a DWORD-aligned buffer, hence the alignas on aclBuffer.
  ACL* acl = reinterpret_cast<ACL*>(aclBuffer);
  InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION);
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
  // WRITE_DAC stays granted so the destructor can put the old DACL back. Leaving out every write
  // right is what makes the lock.
  AddAccessAllowedAce(acl, ACL_REVISION, READ_CONTROL | WRITE_DAC | KEY_READ, everyone);
  FreeSid(everyone);
  SECURITY_DESCRIPTOR sd;
  InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&sd, TRUE, acl, FALSE);
  EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &sd), ERROR_SUCCESS);
  RegCloseKey(key);
  // The probe checks that the lock took effect: a full-access open must now be refused.
  HKEY probe = nullptr;
  const LONG r = RegOpenKeyExW(root, path.c_str(), 0, KEY_ALL_ACCESS | kView, &probe);
  if (r == ERROR_SUCCESS) RegCloseKey(probe);
  EXPECT_EQ(r, ERROR_ACCESS_DENIED) << "the lock must refuse writing";
}

WriteLock::~WriteLock() {
  HKEY key = nullptr;
  // Reopens with WRITE_DAC only, the right the lock kept. With no saved descriptor it sets a null
  // DACL, which denies no access.
  if (RegOpenKeyExW(root_, path_.c_str(), 0, WRITE_DAC | kView, &key) != ERROR_SUCCESS) return;
  SECURITY_DESCRIPTOR open;
  InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&open, TRUE, nullptr, FALSE);
  RegSetKeySecurity(key, DACL_SECURITY_INFORMATION,
                    descriptor_.empty() ? &open : reinterpret_cast<PSECURITY_DESCRIPTOR>(descriptor_.data()));
  RegCloseKey(key);
}

ScratchFolder::ScratchFolder() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  String name = Utf8ToString(std::string(info->test_suite_name()) + "." + info->name());
  // Slashes in test names, as in parameterized suites, would otherwise become path separators.
  for (wchar_t& c : name)
    if (c == L'/' || c == L'\\') c = L'_';
  path_ = String(temp) + L"korvel tweaks " + name;
  CreateDirectoryW(path_.c_str(), nullptr);
}

namespace {
// Works depth first: files and subfolders go before the folder itself, since RemoveDirectoryW
// removes only empty folders.
void RemoveFolder(const String& path) {
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const String name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const String full = path + L"\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveFolder(full);
      else
        DeleteFileW(full.c_str());
    } while (FindNextFileW(find, &found));
    FindClose(find);
  }
  RemoveDirectoryW(path.c_str());
}
}  // namespace

ScratchFolder::~ScratchFolder() { RemoveFolder(path_); }

void ScratchFolder::Write(const String& name, const std::string& bytes) const {
  // CREATE_ALWAYS truncates a file left by an earlier write of the same name.
  HANDLE file = CreateFileW(File(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << Narrow(File(name));
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

std::string ReadBytes(const String& path) {
  std::string bytes;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // A missing or unreadable file gives the same empty result as an empty file.
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char buffer[65536];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read) bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

void ExpectOutcomeBox(const TSeenDialog& box, const String& text) {
  // #32770 is the system dialog class that message boxes use.
  EXPECT_EQ(box.ClassName, L"#32770");
  EXPECT_EQ(box.Caption, L"提示");
  EXPECT_EQ(Narrow(box.Text), Narrow(text));
  // ASSERT stops here, so Buttons[0] is never read from an empty list.
  ASSERT_EQ(box.Buttons.size(), 1u);
  EXPECT_EQ(box.Buttons[0].Id, IDOK);
  EXPECT_FALSE(box.HasIcon);
}

void ExpectErrorBox(const TSeenDialog& box, const String& text) {
  EXPECT_EQ(box.ClassName, L"#32770");
  EXPECT_EQ(box.Caption, Application->Title());
  // Only the leading text.size() characters are compared, so a registry error text appended after
  // the message still passes. The full text is printed on a mismatch.
  EXPECT_EQ(Narrow(box.Text.substr(0, text.size())), Narrow(text)) << Narrow(box.Text);
}

void TypeFileName(HWND dialog, const String& name) {
  constexpr int kFileNameField = 0x47C;  // cmb13: the file-name combo of explorer-style dialogs
  HWND edit = FindDescendant(FindDescendant(dialog, kFileNameField, L"ComboBoxEx32"), kFileNameField, L"Edit");
  if (!edit) edit = FindDescendant(dialog, 0x480, L"Edit");  // edt1 in dialogs without the combo
  ASSERT_TRUE(edit) << "no file-name field";
  SetWindowTextW(edit, name.c_str());
}
