#pragma once
// Scratch keys and a registry reader of its own for the registry tests: each test works under
// Software\KorvelTest\<test name> of its root and removes it afterwards, and reads back through the
// raw API rather than through the wrapper under test.
#include <windows.h>

#include <optional>
#include <vector>

#include "framework/core/Types.h"
#include "tests/support/RegistryRead.h"
#include "tests/support/RegistryRestore.h"

class ScratchKey {
 public:
  // Under root, in the 64-bit view; HKEY_LOCAL_MACHINE scratch keys are also cleaned in the 32-bit view.
  explicit ScratchKey(HKEY root = HKEY_CURRENT_USER);
  ~ScratchKey();
  ScratchKey(const ScratchKey&) = delete;
  ScratchKey& operator=(const ScratchKey&) = delete;

  HKEY Root() const { return root_; }
  const String& Path() const { return path_; }
  String Sub(const String& relative) const { return path_ + L"\\" + relative; }

 private:
  HKEY root_;
  String path_;
};

constexpr REGSAM kView64 = KEY_WOW64_64KEY;
constexpr REGSAM kView32 = KEY_WOW64_32KEY;

// The bytes an ANSI program gets from RegQueryValueExA.
std::optional<std::string> RawReadAnsi(HKEY root, const String& path, const String& name);
void RawCreate(HKEY root, const String& path, DWORD options = REG_OPTION_NON_VOLATILE, REGSAM view = kView64);
void RawSetDword(HKEY root, const String& path, const String& name, DWORD value, REGSAM view = kView64);
void RawSetString(HKEY root, const String& path, const String& name, const String& value);
int RawSubKeyCount(HKEY root, const String& path);

// Takes the right to change a key from everyone: its DACL then allows reading and changing the
// DACL itself, nothing else. Wine enforces key DACLs, so opening it for KEY_ALL_ACCESS fails with
// ERROR_ACCESS_DENIED; with readable = false not even its subkeys can be listed.
void LockKey(HKEY root, const String& path, bool readable);

std::vector<BYTE> Utf16Bytes(const String& text);  // with the terminating NUL
String CurrentTestName();
