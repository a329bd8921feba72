#pragma once
// Giving the registry back after a test: one value as it was, a tree the test made gone. Keys are
// opened in the 64-bit view unless another view is asked for.
#include <windows.h>

#include <optional>
#include <vector>

#include "framework/core/Types.h"

// Gives everyone full access to a key (a NULL DACL); false when its DACL cannot be changed.
bool UnlockKey(HKEY root, const String& path, REGSAM view = KEY_WOW64_64KEY);
// Deletes a key with its whole tree, unlocking keys whose DACL keeps the deletion out; nothing when
// the key is not there.
void DeleteTree(HKEY root, const String& path, REGSAM view = KEY_WOW64_64KEY);
// Nothing when the key or the value is not there.
void DeleteValue(HKEY root, const String& path, const String& name, REGSAM view = KEY_WOW64_64KEY);

// Restores one registry value when the test ends: its old type and data, or its absence. When the
// key (or a parent of it) did not exist, the tree the test created is removed.
class SavedValue {
 public:
  SavedValue(HKEY root, const String& path, const String& name, REGSAM view = KEY_WOW64_64KEY);
  ~SavedValue();
  SavedValue(const SavedValue&) = delete;
  SavedValue& operator=(const SavedValue&) = delete;

 private:
  HKEY root_;
  String path_;
  String name_;
  REGSAM view_;
  String createdTop_;  // the topmost level that was missing, or empty
  std::optional<DWORD> type_;
  std::vector<BYTE> data_;
};
