/*
 * Reads registry values straight through the Win32 API, each call opening and closing its own key;
 * the typed readers build on ReadValue and return nothing on any type or size mismatch.
 */
#include "tests/support/RegistryRead.h"

#include <cstring>

std::optional<TValue> ReadValue(HKEY root, const String& path, const String& name, REGSAM view) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS) return std::nullopt;
  TValue value;
  DWORD size = 0;
  // The first query only learns the size; the second fills the buffer, and the resize after it
  // keeps just the bytes actually written.
  LONG r = RegQueryValueExW(key, name.c_str(), nullptr, &value.Type, nullptr, &size);
  if (r == ERROR_SUCCESS) {
    value.Data.resize(size);
    r = RegQueryValueExW(key, name.c_str(), nullptr, &value.Type, value.Data.data(), &size);
    value.Data.resize(size);
  }
  RegCloseKey(key);
  if (r != ERROR_SUCCESS) return std::nullopt;
  return value;
}

std::optional<String> ReadString(HKEY root, const String& path, const String& name) {
  auto value = ReadValue(root, path, name);
  if (!value || value->Type != REG_SZ) return std::nullopt;
  String text(reinterpret_cast<const wchar_t*>(value->Data.data()), value->Data.size() / sizeof(wchar_t));
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return text;
}

std::optional<DWORD> ReadDword(HKEY root, const String& path, const String& name) {
  auto value = ReadValue(root, path, name);
  if (!value || value->Type != REG_DWORD || value->Data.size() != sizeof(DWORD)) return std::nullopt;
  DWORD number;
  std::memcpy(&number, value->Data.data(), sizeof number);
  return number;
}

bool KeyExists(HKEY root, const String& path, REGSAM view) {
  HKEY key = nullptr;
  const LONG r = RegOpenKeyExW(root, path.c_str(), 0, READ_CONTROL | view, &key);
  if (r == ERROR_SUCCESS) RegCloseKey(key);
  // Access denied still proves that the key is there.
  return r == ERROR_SUCCESS || r == ERROR_ACCESS_DENIED;
}
