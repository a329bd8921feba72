/*
 * Puts registry state back after a test: SavedValue records either the topmost missing key level
 * or the value's old type and data, and its destructor deletes that tree or rewrites or deletes
 * the value. DeleteTree opens locked keys by replacing their DACL through UnlockKey.
 */
#include "tests/support/RegistryRestore.h"

#include "tests/support/RegistryRead.h"

bool UnlockKey(HKEY root, const String& path, REGSAM view) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, WRITE_DAC | view, &key) != ERROR_SUCCESS) return false;
  SECURITY_DESCRIPTOR open;
  InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION);
  // A present but null DACL grants every access, unlike an empty DACL, which grants none.
  SetSecurityDescriptorDacl(&open, TRUE, nullptr, FALSE);
  const LONG r = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &open);
  RegCloseKey(key);
  return r == ERROR_SUCCESS;
}

void DeleteTree(HKEY root, const String& path, REGSAM view) {
  HKEY key = nullptr;
  LONG r = RegOpenKeyExW(root, path.c_str(), 0, KEY_ALL_ACCESS | view, &key);
  if (r == ERROR_ACCESS_DENIED && UnlockKey(root, path, view))
    r = RegOpenKeyExW(root, path.c_str(), 0, KEY_ALL_ACCESS | view, &key);
  if (r != ERROR_SUCCESS) return;
  std::vector<String> names;
  wchar_t name[256];
  for (DWORD i = 0;; ++i) {
    DWORD length = 256;
    // Names are gathered first and the key closed before recursing, so the index walk runs over a
    // key that does not change under it.
    if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name, length);
  }
  RegCloseKey(key);
  for (const String& child : names) DeleteTree(root, path + L"\\" + child, view);
  // The subkeys are gone by now, so the key itself can be removed.
  RegDeleteKeyExW(root, path.c_str(), view, 0);
}

void DeleteValue(HKEY root, const String& path, const String& name, REGSAM view) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_SET_VALUE | view, &key) != ERROR_SUCCESS) return;
  RegDeleteValueW(key, name.c_str());
  RegCloseKey(key);
}

SavedValue::SavedValue(HKEY root, const String& path, const String& name, REGSAM view)
    : root_(root), path_(path), name_(name), view_(view) {
  // The topmost missing level, walking down from the root.
  for (size_t end = 0; end != String::npos;) {
    // Each pass ends the prefix at the next backslash: for "A\B\C" the levels tried are "A",
    // "A\B", then the whole path once find returns npos.
    end = path.find(L'\\', end + 1);
    const String level = path.substr(0, end);
    if (!KeyExists(root, level, view)) {
      createdTop_ = level;
      break;
    }
  }
  if (auto value = ReadValue(root, path, name, view)) {
    type_ = value->Type;
    data_ = value->Data;
  }
}

SavedValue::~SavedValue() {
  if (!createdTop_.empty()) {
    DeleteTree(root_, createdTop_, view_);
    return;
  }
  HKEY key = nullptr;
  if (RegOpenKeyExW(root_, path_.c_str(), 0, KEY_SET_VALUE | view_, &key) != ERROR_SUCCESS) return;
  if (type_)
    RegSetValueExW(key, name_.c_str(), 0, *type_, data_.data(), static_cast<DWORD>(data_.size()));
  else
    RegDeleteValueW(key, name_.c_str());
  RegCloseKey(key);
}
