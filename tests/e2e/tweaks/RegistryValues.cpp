#include "tests/e2e/tweaks/RegistryValues.h"

namespace {

HKEY Open(HKEY root, const String& path, REGSAM access, bool create) {
  HKEY key = nullptr;
  const LONG r = create ? RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, access | KEY_WOW64_64KEY, nullptr, &key,
                                          nullptr)
                        : RegOpenKeyExW(root, path.c_str(), 0, access | KEY_WOW64_64KEY, &key);
  return r == ERROR_SUCCESS ? key : nullptr;
}

}  // namespace

void WriteString(HKEY root, const String& path, const String& name, const String& text) {
  if (HKEY key = Open(root, path, KEY_SET_VALUE, true)) {
    RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
}

void DeleteValue(HKEY root, const String& path, const String& name) {
  if (HKEY key = Open(root, path, KEY_SET_VALUE, false)) {
    RegDeleteValueW(key, name.c_str());
    RegCloseKey(key);
  }
}

TSavedValue::TSavedValue(HKEY root, String path, String name)
    : root_(root), path_(std::move(path)), name_(std::move(name)) {
  if (auto value = ReadValue(root_, path_, name_)) {
    existed_ = true;
    type_ = value->Type;
    data_ = std::move(value->Data);
  }
}

TSavedValue::~TSavedValue() {
  if (!existed_) {
    DeleteValue(root_, path_, name_);
    return;
  }
  if (HKEY key = Open(root_, path_, KEY_SET_VALUE, true)) {
    RegSetValueExW(key, name_.c_str(), 0, type_, data_.data(), static_cast<DWORD>(data_.size()));
    RegCloseKey(key);
  }
}
