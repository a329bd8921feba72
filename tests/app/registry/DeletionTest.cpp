// Deleting values and whole key trees: what is removed, what stays, and what is reported.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/RegistryOperations.h"
#include "framework/ui/registry/Registry.h"
#include "tests/app/registry/RegistryFixture.h"

namespace {

// Value deletion: a value that is not there counts as deleted; one that stays is a failure.
struct ValueDeletionCase {
  const char* Why;
  bool KeyExists;
  bool ValueExists;
  bool Locked;  // the key may be read but not written
  bool Deleted;
};

const ValueDeletionCase kValueDeletion[] = {
    {"value present", true, true, false, true},
    {"value absent", true, false, false, true},
    {"key absent", false, false, false, true},
    {"locked key with the value", true, true, true, false},
    {"locked key without the value", true, false, true, true},
};

void PrintTo(const ValueDeletionCase& c, std::ostream* os) { *os << c.Why; }

class ValueDeletionTest : public testing::TestWithParam<ValueDeletionCase> {};

TEST_P(ValueDeletionTest, ReportsWhetherTheValueIsGone) {
  const ValueDeletionCase& c = GetParam();
  ScratchKey scratch;
  const String key = scratch.Sub(L"piffile");
  RawCreate(scratch.Root(), scratch.Path());
  if (c.KeyExists) {
    RawCreate(scratch.Root(), key);
    RawSetString(scratch.Root(), key, L"Other", L"kept");
  }
  if (c.ValueExists) RawSetString(scratch.Root(), key, L"IsShortcut", L"");
  if (c.Locked) LockKey(scratch.Root(), key, true);

  LONG error = ERROR_SUCCESS;
  EXPECT_EQ(DeleteRegistryValue(scratch.Root(), key, L"IsShortcut", &error), c.Deleted);
  if (!c.Deleted) {
    EXPECT_EQ(error, ERROR_ACCESS_DENIED);
  }

  EXPECT_EQ(ReadValue(scratch.Root(), key, L"IsShortcut").has_value(), c.ValueExists && !c.Deleted);
  if (c.KeyExists) {
    EXPECT_TRUE(ReadValue(scratch.Root(), key, L"Other")) << "only the one value goes";
  }
  // Opening for writing creates a missing key, as the value deletion of the console always did.
  EXPECT_TRUE(KeyExists(scratch.Root(), key));
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueDeletionTest, testing::ValuesIn(kValueDeletion),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(KeyTreeDeletionTest, RemovesAThreeLevelTreeAndNothingBeside) {
  ScratchKey scratch;
  const String top = scratch.Sub(L"RecentDocs");
  RawSetString(scratch.Root(), top, L"MRUList", L"abc");
  RawSetDword(scratch.Root(), top + L"\\.txt", L"0", 1);
  RawSetDword(scratch.Root(), top + L"\\.txt\\Deeper", L"1", 2);
  RawSetDword(scratch.Root(), top + L"\\.txt\\Deeper\\Deepest", L"2", 3);
  RawCreate(scratch.Root(), top + L"\\.bmp\\Deeper");
  RawCreate(scratch.Root(), top + L"\\Folder");
  // Names of very different lengths: every name must fit the buffer sized by the longest one.
  RawCreate(scratch.Root(), top + L"\\" + String(255, L'n') + L"\\x");
  for (int i = 0; i < 12; ++i) RawCreate(scratch.Root(), top + L"\\" + std::to_wstring(i));
  RawSetString(scratch.Root(), scratch.Sub(L"RecentDocsSibling"), L"Keep", L"me");
  RawSetString(scratch.Root(), scratch.Path(), L"ParentValue", L"me");

  EXPECT_EQ(DeleteKeyTree(scratch.Root(), top), ERROR_SUCCESS);

  EXPECT_FALSE(KeyExists(scratch.Root(), top));
  EXPECT_TRUE(ReadValue(scratch.Root(), scratch.Sub(L"RecentDocsSibling"), L"Keep"));
  EXPECT_TRUE(ReadValue(scratch.Root(), scratch.Path(), L"ParentValue"));
  EXPECT_EQ(RawSubKeyCount(scratch.Root(), scratch.Path()), 1);
}

TEST(KeyTreeDeletionTest, MissingKeyCountsAsDeletedAndIsNotCreated) {
  ScratchKey scratch;
  RawCreate(scratch.Root(), scratch.Path());
  EXPECT_EQ(DeleteKeyTree(scratch.Root(), scratch.Sub(L"TypedURLs")), ERROR_SUCCESS);
  EXPECT_EQ(DeleteKeyTree(scratch.Root(), scratch.Sub(L"No\\Such\\Path")), ERROR_SUCCESS);
  EXPECT_FALSE(KeyExists(scratch.Root(), scratch.Sub(L"TypedURLs")));
  EXPECT_FALSE(KeyExists(scratch.Root(), scratch.Sub(L"No")));
}

// A subkey whose own subkeys cannot be listed cannot be emptied, so the tree stays: that must be
// reported rather than called done.
TEST(KeyTreeDeletionTest, TreeThatCannotBeDeletedReportsTheFailure) {
  ScratchKey scratch;
  const String top = scratch.Sub(L"RunMRU");
  RawSetString(scratch.Root(), top, L"a", L"notepad\\1");
  RawCreate(scratch.Root(), top + L"\\Locked\\Inner");
  RawCreate(scratch.Root(), top + L"\\Free");
  LockKey(scratch.Root(), top + L"\\Locked", false);

  const LONG code = DeleteKeyTree(scratch.Root(), top);
  EXPECT_NE(code, ERROR_SUCCESS);
  EXPECT_NE(code, ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(KeyExists(scratch.Root(), top));
  EXPECT_TRUE(KeyExists(scratch.Root(), top + L"\\Locked"));
  // What could go did go, depth first.
  EXPECT_FALSE(KeyExists(scratch.Root(), top + L"\\Free"));
}

// An empty path would name the root itself: refuse instead of emptying the whole root.
TEST(KeyTreeDeletionTest, EmptyPathDeletesNothing) {
  ScratchKey scratch;
  RawCreate(scratch.Root(), scratch.Sub(L"Child\\Grandchild"));
  HKEY base = nullptr;
  ASSERT_EQ(RegOpenKeyExW(scratch.Root(), scratch.Path().c_str(), 0, KEY_ALL_ACCESS | kView64, &base), ERROR_SUCCESS);
  for (const wchar_t* path : {L"", L"\\", L"\\\\"}) {
    EXPECT_EQ(DeleteKeyTree(base, path), ERROR_BADKEY) << "path \"" << testing::PrintToString(String(path)) << "\"";
  }
  RegCloseKey(base);
  EXPECT_TRUE(KeyExists(scratch.Root(), scratch.Sub(L"Child\\Grandchild")));
}

TEST(KeyTreeDeletionTest, DeletesInThe64BitViewOnly) {
  ScratchKey scratch(HKEY_LOCAL_MACHINE);
  const String top = scratch.Sub(L"History");
  RawSetDword(scratch.Root(), top + L"\\Sub", L"v", 1, kView64);
  RawSetDword(scratch.Root(), top + L"\\Sub", L"v", 1, kView32);

  EXPECT_EQ(DeleteKeyTree(scratch.Root(), top), ERROR_SUCCESS);
  EXPECT_FALSE(KeyExists(scratch.Root(), top, kView64));
  EXPECT_TRUE(KeyExists(scratch.Root(), top + L"\\Sub", kView32)) << "the 32-bit shadow is not ours";
}

}  // namespace
