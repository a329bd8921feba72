/*
 * Stores one REG_SZ value under a key it creates or opens in the 64-bit registry view, and does
 * nothing if the key cannot be opened.
 */
#include "tests/e2e/tweaks/RegistryValues.h"

void WriteString(HKEY root, const String& path, const String& name, const String& text) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}
