/*
 * Gives each registry test a scratch key of its own, plus raw Win32 helpers that prepare and
 * inspect keys without the code under test. ScratchKey names the key after the running test, below
 * Software\KorvelTest (SOFTWARE under HKEY_LOCAL_MACHINE), and deletes that tree both when built
 * and when destroyed, so nothing left by an earlier run leaks in. The helpers mostly work in the
 * 64-bit view and report setup failures through gtest assertions. LockKey replaces a key's DACL so
 * that later opens for writing, or for reading, are refused.
 */
#include "tests/app/registry/RegistryFixture.h"

#include <gtest/gtest.h>

#include "framework/core/Text.h"

// Must run inside a test, because current_test_info is null otherwise. Parameterised names contain
// slashes, and a backslash would split the key path. For example, "Cases/ValueDeletionTest" plus
// "ReportsWhetherTheValueIsGone/0" becomes
// "Cases_ValueDeletionTest.ReportsWhetherTheValueIsGone_0".
String CurrentTestName() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  String name = Utf8ToString(std::string(info->test_suite_name()) + "." + info->name());
  for (wchar_t& c : name)
    if (c == L'/' || c == L'\\') c = L'_';
  return name;
}

ScratchKey::ScratchKey(HKEY root) : root_(root), path_((root == HKEY_LOCAL_MACHINE ? L"SOFTWARE" : L"Software") + String(L"\\KorvelTest\\") + CurrentTestName()) {
  // Under HKEY_LOCAL_MACHINE, tests write into the 32-bit view too. Deleting only in the default
  // view would leave that copy behind for the next run.
  DeleteTree(root_, path_);
  if (root_ == HKEY_LOCAL_MACHINE) DeleteTree(root_, path_, kView32);
}

ScratchKey::~ScratchKey() {
  DeleteTree(root_, path_);
  if (root_ == HKEY_LOCAL_MACHINE) DeleteTree(root_, path_, kView32);
}

std::optional<std::string> RawReadAnsi(HKEY root, const String& path, const String& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_QUERY_VALUE | kView64, &key) != ERROR_SUCCESS) return std::nullopt;
  const std::string ansiName = StringToAnsi(name);
  DWORD type = 0, size = 0;
  // The first query passes no buffer and only learns the size. The second fills the buffer, and
  // the resize trims it to the size actually returned. Anything that is not REG_SZ yields nullopt.
  LONG r = RegQueryValueExA(key, ansiName.c_str(), nullptr, &type, nullptr, &size);
  std::string bytes;
  if (r == ERROR_SUCCESS) {
    bytes.resize(size);
    r = RegQueryValueExA(key, ansiName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size);
    bytes.resize(size);
  }
  RegCloseKey(key);
  if (r != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
  return bytes;
}

void RawCreate(HKEY root, const String& path, DWORD options, REGSAM view) {
  HKEY key = nullptr;
  LONG r = RegCreateKeyExW(root, path.c_str(), 0, nullptr, options, KEY_ALL_ACCESS | view, nullptr, &key, nullptr);
  // ASSERT_EQ in a void helper returns from this helper only. The calling test goes on, with the
  // failure recorded.
  ASSERT_EQ(r, ERROR_SUCCESS) << "creating the fixture key";
  RegCloseKey(key);
}

void RawSetDword(HKEY root, const String& path, const String& name, DWORD value, REGSAM view) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // sizeof value is 4 bytes, the size of REG_DWORD data.
  EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

void RawSetString(HKEY root, const String& path, const String& name, const String& value) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | kView64, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  // The bytes include the terminating null, stored as part of the REG_SZ data.
  const std::vector<BYTE> bytes = Utf16Bytes(value);
  EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, REG_SZ, bytes.data(), static_cast<DWORD>(bytes.size())),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

int RawSubKeyCount(HKEY root, const String& path) {
  HKEY key = nullptr;
  // -1 tells a key that cannot be opened apart from a key with no subkeys.
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ | kView64, &key) != ERROR_SUCCESS) return -1;
  DWORD count = 0;
  RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr);
  RegCloseKey(key);
  return static_cast<int>(count);
}

namespace {
void SetDacl(HKEY root, const String& path, REGSAM view, ACL* dacl) {
  HKEY key = nullptr;
  // Only WRITE_DAC is requested, which LockKey's own DACL still grants, so even a locked key can
  // be opened here.
  ASSERT_EQ(RegOpenKeyExW(root, path.c_str(), 0, WRITE_DAC | view, &key), ERROR_SUCCESS) << "opening to change the DACL";
  SECURITY_DESCRIPTOR sd;
  InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&sd, TRUE, dacl, FALSE);
  EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &sd), ERROR_SUCCESS);
  RegCloseKey(key);
}
}  // namespace

// The new DACL has a single entry for Everyone: READ_CONTROL and WRITE_DAC, plus KEY_READ when
// readable is true. No write rights remain, so opens for KEY_ALL_ACCESS fail with
// ERROR_ACCESS_DENIED. Without KEY_READ, subkeys cannot be listed either.
void LockKey(HKEY root, const String& path, bool readable) {
  alignas(DWORD) BYTE aclBuffer[256];
  ACL* acl = reinterpret_cast<ACL*>(aclBuffer);
  InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION);
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
  const DWORD rights = READ_CONTROL | WRITE_DAC | (readable ? KEY_READ : 0);
  AddAccessAllowedAce(acl, ACL_REVISION, rights, everyone);
  FreeSid(everyone);
  SetDacl(root, path, kView64, acl);
}

// For example, L"ab" gives (2 + 1) * 2 = 6 bytes, the last two zero.
std::vector<BYTE> Utf16Bytes(const String& text) {
  const BYTE* p = reinterpret_cast<const BYTE*>(text.c_str());
  return std::vector<BYTE>(p, p + (text.size() + 1) * sizeof(wchar_t));
}
