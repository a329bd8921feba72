#include "app/RegistryOperations.h"

#include "framework/ui/base/Application.h"
#include "framework/ui/registry/Registry.h"

namespace {

TRegistry& OpenForWriting(TRegistry& reg, HKEY root, const String& keyPath) {
  reg.SetRootKey(root);
  // A failed open is not reported here: the write that follows raises the registry error.
  reg.OpenKey(keyPath, true);
  return reg;
}

bool IsGone(LONG code) { return code == ERROR_SUCCESS || code == ERROR_FILE_NOT_FOUND; }

bool IsEmptyPath(const String& keyPath) { return keyPath.find_first_not_of(L'\\') == String::npos; }

}  // namespace

void WriteStringValue(HKEY root, const String& keyPath, const String& valueName, const String& text) {
  TRegistry reg;
  OpenForWriting(reg, root, keyPath).WriteString(valueName, text);
}

void WriteIntegerValue(HKEY root, const String& keyPath, const String& valueName, int32_t value) {
  TRegistry reg;
  OpenForWriting(reg, root, keyPath).WriteInteger(valueName, value);
}

bool DeleteRegistryValue(HKEY root, const String& keyPath, const String& valueName, LONG* error) {
  TRegistry reg;
  LONG code = ERROR_SUCCESS;
  if (OpenForWriting(reg, root, keyPath).CurrentKey()) {
    reg.DeleteValue(valueName);
    code = reg.LastError();
  } else {
    code = reg.LastError();
    // Not writable: that only matters if there was something to delete.
    TRegistry reader(KEY_QUERY_VALUE);
    reader.SetRootKey(root);
    if (!reader.OpenKey(keyPath, false)) {
      if (reader.LastError() == ERROR_FILE_NOT_FOUND) code = ERROR_SUCCESS;
    } else if (!reader.ValueExists(valueName) && reader.LastError() == ERROR_FILE_NOT_FOUND) {
      code = ERROR_SUCCESS;
    }
  }
  if (IsGone(code)) return true;
  if (error) *error = code;
  return false;
}

LONG DeleteKeyTree(HKEY root, const String& keyPath) {
  if (IsEmptyPath(keyPath)) return ERROR_BADKEY;
  TRegistry reg;
  reg.SetRootKey(root);
  if (reg.OpenKey(keyPath, false)) {
    const TRegKeyInfo info = reg.GetKeyInfo();
    // From the last index down, so that deleting a subkey never shifts one not yet visited.
    for (DWORD i = info.NumSubKeys; i-- > 0;) {
      String name;
      if (reg.EnumKeyName(i, info.MaxSubKeyLen, name)) DeleteKeyTree(root, keyPath + L"\\" + name);
    }
    reg.CloseKey();
  }
  // A subkey that could not be deleted makes this fail too, which is what the caller reports.
  reg.DeleteKey(keyPath);
  return IsGone(reg.LastError()) ? ERROR_SUCCESS : reg.LastError();
}

bool ClearHistoryKey(HKEY root, const String& keyPath) {
  const LONG code = DeleteKeyTree(root, keyPath);
  if (code == ERROR_SUCCESS) {
    ShowOutcome(L"清空完成");
    return true;
  }
  ShowOutcome(L"清空失败：" + RegistryErrorText(code));
  return false;
}

bool DeleteValueAndReport(HKEY root, const String& keyPath, const String& valueName, const String& successText) {
  LONG code = ERROR_SUCCESS;
  if (DeleteRegistryValue(root, keyPath, valueName, &code)) {
    ShowOutcome(successText);
    return true;
  }
  ShowOutcome(L"删除失败：" + RegistryErrorText(code));
  return false;
}

void ShowOutcome(const String& text) {
  if (Application)
    Application->MessageBox(text, L"提示", MB_OK);
  else  // before the application object exists (tools, early start-up)
    ::MessageBoxW(nullptr, text.c_str(), L"提示", MB_OK | MB_TASKMODAL);
}
