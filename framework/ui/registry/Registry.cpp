/*
 * Wraps the Win32 registry calls for one root and at most one open key, always in the 64-bit view.
 * The system's answer to each open, query, write or delete goes into lastError_. Writes turn every
 * failure, including having no open key, into ERegistryException, and typed reads raise on a
 * missing or mistyped value.
 */
#include "framework/ui/registry/Registry.h"

#include "framework/core/Format.h"

namespace {
constexpr REGSAM kView = KEY_WOW64_64KEY;
}

String RegistryErrorText(LONG code) {
  wchar_t* text = nullptr;
  // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text and store its pointer in
  // text, hence the cast of &text and the LocalFree below.
  DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  String result = n && text ? String(text, n) : Format(L"错误代码 %d", static_cast<int>(code));
  if (text) LocalFree(text);
  // System messages end in a line break; trailing CR, LF and spaces are dropped.
  while (!result.empty() && (result.back() == L'\n' || result.back() == L'\r' || result.back() == L' '))
    result.pop_back();
  return result;
}

TRegistry::TRegistry(REGSAM access) : access_(access) {}

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(HKEY root) {
  CloseKey();
  root_ = root;
}

bool TRegistry::OpenKey(const String& path, bool canCreate) {
  // Closing first means a failed open leaves no key open, so the writes that follow raise instead
  // of going to the key opened before.
  CloseKey();
  HKEY key = nullptr;
  if (canCreate) {
    DWORD disposition = 0;
    lastError_ = RegCreateKeyExW(root_, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access_ | kView, nullptr,
                                 &key, &disposition);
  } else {
    lastError_ = RegOpenKeyExW(root_, path.c_str(), 0, access_ | kView, &key);
  }
  if (lastError_ != ERROR_SUCCESS) return false;
  key_ = key;
  return true;
}

void TRegistry::CloseKey() {
  // This can be called with no key open. Resetting key_ keeps the destructor and the next OpenKey
  // from closing the handle twice.
  if (key_) RegCloseKey(key_);
  key_ = nullptr;
}

void TRegistry::RaiseWriteError(const String& name) const {
  throw ERegistryException(Format(L"Failed to set data for '%s'", name));
}

void TRegistry::WriteString(const String& name, const String& value) {
  // No open key means the open failed: writing under the root instead would change the wrong place.
  if (!key_) RaiseWriteError(name);
  // The size is in bytes and includes the terminating NUL: "ab" gives (2 + 1) * 2 = 6.
  const DWORD size = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  lastError_ = RegSetValueExW(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), size);
  if (lastError_ != ERROR_SUCCESS) RaiseWriteError(name);
}

void TRegistry::WriteInteger(const String& name, int32_t value) {
  if (!key_) RaiseWriteError(name);
  const DWORD data = static_cast<DWORD>(value);  // two's complement for negative numbers
  lastError_ = RegSetValueExW(key_, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
  if (lastError_ != ERROR_SUCCESS) RaiseWriteError(name);
}

bool TRegistry::QueryValue(const String& name, DWORD& type, std::vector<BYTE>& data) {
  if (!key_) {
    lastError_ = ERROR_INVALID_HANDLE;
    return false;
  }
  DWORD size = 0;
  // This first call passes no buffer, so it only asks for the size and type.
  lastError_ = RegQueryValueExW(key_, name.c_str(), nullptr, &type, nullptr, &size);
  // The value may grow between the two calls; ask again until it fits.
  while (lastError_ == ERROR_SUCCESS || lastError_ == ERROR_MORE_DATA) {
    data.resize(size);
    lastError_ = RegQueryValueExW(key_, name.c_str(), nullptr, &type, data.data(), &size);
    if (lastError_ == ERROR_SUCCESS) {
      data.resize(size);
      return true;
    }
  }
  return false;
}

String TRegistry::ReadString(const String& name) {
  DWORD type = 0;
  std::vector<BYTE> data;
  if (!QueryValue(name, type, data) || (type != REG_SZ && type != REG_EXPAND_SZ))
    throw ERegistryException(Format(L"Invalid data type for '%s'", name));
  // An odd byte count drops the last byte. The 6 bytes of "ab" give three characters: "ab" and its
  // NUL.
  String text(reinterpret_cast<const wchar_t*>(data.data()), data.size() / sizeof(wchar_t));
  // Stored strings usually, but not always, end in NUL.
  if (size_t end = text.find(L'\0'); end != String::npos) text.resize(end);
  return text;
}

int32_t TRegistry::ReadInteger(const String& name) {
  DWORD type = 0;
  std::vector<BYTE> data;
  // Requiring exactly four bytes keeps the memcpy below from reading past the data.
  if (!QueryValue(name, type, data) || type != REG_DWORD || data.size() != sizeof(DWORD))
    throw ERegistryException(Format(L"Invalid data type for '%s'", name));
  DWORD value = 0;
  memcpy(&value, data.data(), sizeof value);
  // This undoes WriteInteger: a stored 0xFFFFFFFF reads back as -1.
  return static_cast<int32_t>(value);
}

TRegDataType TRegistry::GetDataType(const String& name) {
  DWORD type = 0;
  std::vector<BYTE> data;
  // A missing value, or no open key, gives rdUnknown. So do types without a case below, such as
  // REG_MULTI_SZ.
  if (!QueryValue(name, type, data)) return TRegDataType::rdUnknown;
  switch (type) {
    case REG_SZ: return TRegDataType::rdString;
    case REG_EXPAND_SZ: return TRegDataType::rdExpandString;
    case REG_DWORD: return TRegDataType::rdInteger;
    case REG_BINARY: return TRegDataType::rdBinary;
    default: return TRegDataType::rdUnknown;
  }
}

bool TRegistry::ValueExists(const String& name) {
  if (!key_) {
    lastError_ = ERROR_INVALID_HANDLE;
    return false;
  }
  // Null type and data buffers ask only whether the value is there, without reading it.
  lastError_ = RegQueryValueExW(key_, name.c_str(), nullptr, nullptr, nullptr, nullptr);
  return lastError_ == ERROR_SUCCESS;
}

bool TRegistry::DeleteValue(const String& name) {
  if (!key_) {
    lastError_ = ERROR_INVALID_HANDLE;
    return false;
  }
  lastError_ = RegDeleteValueW(key_, name.c_str());
  return lastError_ == ERROR_SUCCESS;
}

TRegKeyInfo TRegistry::GetKeyInfo() {
  TRegKeyInfo info;
  if (!key_) {
    lastError_ = ERROR_INVALID_HANDLE;
    return info;
  }
  lastError_ = RegQueryInfoKeyW(key_, nullptr, nullptr, nullptr, &info.NumSubKeys, &info.MaxSubKeyLen, nullptr,
                                &info.NumValues, nullptr, nullptr, nullptr, nullptr);
  if (lastError_ != ERROR_SUCCESS) info = TRegKeyInfo{};
  return info;
}

bool TRegistry::EnumKeyName(DWORD index, DWORD maxLength, String& name) {
  if (!key_) {
    lastError_ = ERROR_INVALID_HANDLE;
    return false;
  }
  // The buffer is one longer than maxLength to hold the NUL. GetKeyInfo's MaxSubKeyLen, which
  // counts without the NUL, fits here.
  std::vector<wchar_t> buffer(maxLength + 1);
  // length goes in as the buffer size in characters and comes back as the name's length without
  // the NUL.
  DWORD length = static_cast<DWORD>(buffer.size());
  lastError_ = RegEnumKeyExW(key_, index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr);
  if (lastError_ != ERROR_SUCCESS) return false;
  name.assign(buffer.data(), length);
  return true;
}

bool TRegistry::KeyExists(const String& path) {
  HKEY key = nullptr;
  // Opens with query rights only, whatever access_ is, and leaves key_ untouched.
  lastError_ = RegOpenKeyExW(root_, path.c_str(), 0, KEY_QUERY_VALUE | kView, &key);
  if (lastError_ == ERROR_ACCESS_DENIED) return true;  // there, but not ours to read
  if (lastError_ != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

bool TRegistry::DeleteKey(const String& path) {
  // RegDeleteKeyW would delete in the caller's own (32-bit) view.
  lastError_ = RegDeleteKeyExW(root_, path.c_str(), kView, 0);
  return lastError_ == ERROR_SUCCESS;
}
