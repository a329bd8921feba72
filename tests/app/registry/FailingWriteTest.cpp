// Writes that fail for real: the key cannot be opened, or the value cannot be set.
#include <gtest/gtest.h>

#include <functional>

#include "app/RegistryOperations.h"
#include "framework/ui/registry/Registry.h"
#include "tests/app/registry/RegistryFixture.h"

namespace {

struct UnopenableKey {
  const char* Why;
  // Prepares the scratch key and returns the path that cannot be opened for writing.
  std::function<String(const ScratchKey&)> Prepare;
  LONG Error;
};

// Three real ways to make create-or-open fail under Wine (as under Windows):
// - a non-volatile key cannot be created below a volatile one (ERROR_CHILD_MUST_BE_VOLATILE);
// - a path component well past the 255-character limit of key names (ERROR_INVALID_PARAMETER);
// - a key whose DACL does not grant write access cannot be opened with KEY_ALL_ACCESS.
const UnopenableKey kUnopenable[] = {
    {"child of a volatile key",
     [](const ScratchKey& s) {
       RawCreate(s.Root(), s.Path());
       RawCreate(s.Root(), s.Sub(L"Volatile"), REG_OPTION_VOLATILE);
       return s.Sub(L"Volatile\\Child");
     },
     ERROR_CHILD_MUST_BE_VOLATILE},
    {"overlong path component",
     [](const ScratchKey& s) {
       RawCreate(s.Root(), s.Path());
       return s.Sub(String(300, L'k'));
     },
     ERROR_INVALID_PARAMETER},
    {"key without write access",
     [](const ScratchKey& s) {
       RawCreate(s.Root(), s.Sub(L"Locked"));
       LockKey(s.Root(), s.Sub(L"Locked"), true);
       return s.Sub(L"Locked");
     },
     ERROR_ACCESS_DENIED},
};

void PrintTo(const UnopenableKey& c, std::ostream* os) { *os << c.Why; }

class UnopenableKeyTest : public testing::TestWithParam<UnopenableKey> {};

TEST_P(UnopenableKeyTest, WrapperReportsTheSystemReasonAndOpensNothing) {
  ScratchKey scratch;
  const String path = GetParam().Prepare(scratch);
  TRegistry reg;
  reg.SetRootKey(scratch.Root());
  EXPECT_FALSE(reg.OpenKey(path, true));
  EXPECT_EQ(reg.LastError(), GetParam().Error);
  EXPECT_EQ(reg.CurrentKey(), nullptr);
}

TEST_P(UnopenableKeyTest, WriteRaisesFailedToSetDataAndWritesNowhere) {
  ScratchKey scratch;
  const String path = GetParam().Prepare(scratch);
  const String name = L"KorvelFailedWrite";
  DeleteValue(scratch.Root(), L"", name);  // a faulty build may have left one there
  DeleteValue(scratch.Root(), L"Software", name);

  const std::function<void()> writes[] = {
      [&] { WriteIntegerValue(scratch.Root(), path, name, 1); },
      [&] { WriteStringValue(scratch.Root(), path, name, L"text"); },
  };
  for (const auto& write : writes) {
    try {
      write();
      ADD_FAILURE() << "the write did not raise";
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message, L"Failed to set data for 'KorvelFailedWrite'");
    }
  }
  // Never written under the root, nor the nearest key that did open.
  EXPECT_FALSE(ReadValue(scratch.Root(), L"", name));
  EXPECT_FALSE(ReadValue(scratch.Root(), scratch.Path(), name));
  EXPECT_FALSE(ReadValue(scratch.Root(), scratch.Sub(L"Volatile"), name));
  EXPECT_FALSE(ReadValue(scratch.Root(), L"Software", name));
}

INSTANTIATE_TEST_SUITE_P(Ways, UnopenableKeyTest, testing::ValuesIn(kUnopenable),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(FailingWriteTest, VolatileParentLeavesNoChildBehind) {
  ScratchKey scratch;
  RawCreate(scratch.Root(), scratch.Sub(L"Volatile"), REG_OPTION_VOLATILE);
  EXPECT_THROW(WriteIntegerValue(scratch.Root(), scratch.Sub(L"Volatile\\A\\B"), L"X", 1), ERegistryException);
  EXPECT_EQ(RawSubKeyCount(scratch.Root(), scratch.Sub(L"Volatile")), 0);
}

// With the key open, setting the value itself can fail: value names are limited to 16383 characters.
TEST(FailingWriteTest, SetFailingOnAnOpenKeyRaisesToo) {
  ScratchKey scratch;
  const String name(20000, L'v');
  TRegistry reg;
  reg.SetRootKey(scratch.Root());
  ASSERT_TRUE(reg.OpenKey(scratch.Path(), true));
  try {
    reg.WriteInteger(name, 5);
    ADD_FAILURE() << "the write did not raise";
  } catch (const Exception& e) {  // caught as the framework's base class, as the error box does
    EXPECT_EQ(e.Message, L"Failed to set data for '" + name + L"'");
  }
  EXPECT_NE(reg.LastError(), ERROR_SUCCESS);
}

TEST(FailingWriteTest, WritesWithoutAnOpenKeyRaise) {
  DeleteValue(HKEY_CURRENT_USER, L"", L"KorvelNoKey");
  TRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  EXPECT_THROW(reg.WriteString(L"KorvelNoKey", L"x"), ERegistryException);
  EXPECT_FALSE(ReadValue(HKEY_CURRENT_USER, L"", L"KorvelNoKey"));
}

}  // namespace
