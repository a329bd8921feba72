#pragma once
// Reading the registry back the raw way (not through the code under test), in the 64-bit view
// unless another view is asked for.
#include <windows.h>

#include <optional>
#include <vector>

#include "framework/core/Types.h"

struct TValue {
  DWORD Type = 0;
  std::vector<BYTE> Data;
};

// Type and data of a value, or nothing when it is absent.
std::optional<TValue> ReadValue(HKEY root, const String& path, const String& name, REGSAM view = KEY_WOW64_64KEY);
std::optional<String> ReadString(HKEY root, const String& path, const String& name);  // REG_SZ only
std::optional<DWORD> ReadDword(HKEY root, const String& path, const String& name);    // REG_DWORD only
// A key that exists, also one whose access rights keep the reader out.
bool KeyExists(HKEY root, const String& path, REGSAM view = KEY_WOW64_64KEY);
