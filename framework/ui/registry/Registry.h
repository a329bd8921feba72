#pragma once
// A thin typed wrapper over one open registry key.
//
// Every key is opened in the 64-bit view (KEY_WOW64_64KEY): a 32-bit program on 64-bit Windows would
// otherwise write HKEY_LOCAL_MACHINE\SOFTWARE into a shadow key that the system never reads. The flag
// is ignored on 32-bit Windows.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/core/Exceptions.h"

// A failing registry write ("Failed to set data for 'name'").
class ERegistryException : public Exception { using Exception::Exception; };

enum class TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

struct TRegKeyInfo {
  DWORD NumSubKeys = 0;
  DWORD MaxSubKeyLen = 0;  // in characters, without the terminating NUL
  DWORD NumValues = 0;
};

class TRegistry {
 public:
  // access is what OpenKey asks for; the 64-bit view is always added.
  explicit TRegistry(REGSAM access = KEY_ALL_ACCESS);
  ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  HKEY RootKey() const { return root_; }
  // Closes the open key, if any: paths are relative to the root.
  void SetRootKey(HKEY root);
  HKEY CurrentKey() const { return key_; }
  REGSAM Access() const { return access_; }

  // Opens root\path (relative, no leading backslash), closing the key open before. With canCreate,
  // every missing level is created (non-volatile). False when it fails: LastError() says why, and
  // the writes that follow raise ERegistryException instead of writing anywhere else.
  bool OpenKey(const String& path, bool canCreate);
  void CloseKey();
  LONG LastError() const { return lastError_; }

  void WriteString(const String& name, const String& value);
  void WriteInteger(const String& name, int32_t value);
  // Reads raise ERegistryException when the value is missing or of another type.
  String ReadString(const String& name);
  int32_t ReadInteger(const String& name);
  TRegDataType GetDataType(const String& name);
  bool ValueExists(const String& name);
  // True when the value is gone (ERROR_SUCCESS); LastError() holds the system's answer.
  bool DeleteValue(const String& name);

  TRegKeyInfo GetKeyInfo();
  // Name of the open key's subkey at index; false past the end or on failure.
  bool EnumKeyName(DWORD index, DWORD maxLength, String& name);

  // Relative to the root, whatever key is open. DeleteKey removes a key without subkeys.
  bool KeyExists(const String& path);
  bool DeleteKey(const String& path);

 private:
  [[noreturn]] void RaiseWriteError(const String& name) const;
  bool QueryValue(const String& name, DWORD& type, std::vector<BYTE>& data);

  HKEY root_ = HKEY_CURRENT_USER;
  HKEY key_ = nullptr;
  REGSAM access_;
  LONG lastError_ = ERROR_SUCCESS;
};

// The system's text for a registry (Win32) error code.
String RegistryErrorText(LONG code);
