#pragma once
// Writing the values the tweaks change, in the 64-bit view, and putting them back after a test.
#include <windows.h>

#include <optional>
#include <vector>

#include "framework/core/Types.h"
#include "tests/support/RegistryRead.h"

void WriteString(HKEY root, const String& path, const String& name, const String& text);
void DeleteValue(HKEY root, const String& path, const String& name);

// Remembers one value (or its absence) and restores it when the test ends.
class TSavedValue {
 public:
  TSavedValue(HKEY root, String path, String name);
  ~TSavedValue();
  TSavedValue(const TSavedValue&) = delete;
  TSavedValue& operator=(const TSavedValue&) = delete;

 private:
  HKEY root_;
  String path_, name_;
  bool existed_ = false;
  DWORD type_ = 0;
  std::vector<BYTE> data_;
};
