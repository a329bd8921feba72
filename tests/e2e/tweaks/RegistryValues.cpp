#include "tests/e2e/tweaks/RegistryValues.h"

namespace {

HKEY Open(HKEY root, const String& path, REGSAM access, bool create) {
  HKEY key = nullptr;
  const LONG r = create ? RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, access | KEY_WOW64_64KEY, nullptr, &key,
                                          nullptr)
                        : RegOpenKeyExW(root, path.c_str(), 0, access | KEY_WOW64_64KEY, &key);
  return r == ERROR_SUCCESS ? key : nullptr;
}

bool Query(HKEY root, const String& path, const String& name, DWORD& type, std::vector<BYTE>& data) {
  HKEY key = Open(root, path, KEY_QUERY_VALUE, false);
  if (!key) return false;
  DWORD size = 0;
  LONG r = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
  if (r == ERROR_SUCCESS) {
    data.resize(size);
    r = RegQueryValueExW(key, name.c_str(), nullptr, &type, data.data(), &size);
  }
  RegCloseKey(key);
  return r == ERROR_SUCCESS;
}

}  // namespace

std::optional<String> ReadString(HKEY root, const String& path, const String& name) {
  DWORD type = 0;
  std::vector<BYTE> data;
  if (!Query(root, path, name, type, data) || type != REG_SZ) return std::nullopt;
  String text(reinterpret_cast<const wchar_t*>(data.data()), data.size() / sizeof(wchar_t));
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return text;
}

std::optional<DWORD> ReadDword(HKEY root, const String& path, const String& name) {
  DWORD type = 0;
  std::vector<BYTE> data;
  if (!Query(root, path, name, type, data) || type != REG_DWORD || data.size() != sizeof(DWORD)) return std::nullopt;
  return *reinterpret_cast<const DWORD*>(data.data());
}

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
  existed_ = Query(root_, path_, name_, type_, data_);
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
