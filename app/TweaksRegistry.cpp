// The tweaks that act on the registry as a whole or on history lists: backup (101), restore (102)
// and the clearing of the recent-documents (107), Run (108) and typed-address (408) histories.
#include <windows.h>
#include <shellapi.h>

#include "app/RegistryBackup.h"
#include "app/RegistryOperations.h"
#include "app/Unit1.h"
#include "framework/ui/registry/Registry.h"

void TForm1::BackupRegistry() {
  // Asking before an existing file is replaced: the export would overwrite it silently.
  TOpenOptions options = SaveDialog1->Options();
  options.Include(TOpenOption::ofOverwritePrompt);
  SaveDialog1->SetOptions(options);
  if (!SaveDialog1->Execute()) return;
  const TBackupResult result = ExportRegistry(Handle(), BackupFileName(SaveDialog1->FileName()));
  ShowOutcome(result.Succeeded ? String(L"备份注册表完成") : L"备份注册表失败：" + result.Reason);
}

void TForm1::RestoreRegistry() {
  if (!OpenDialog1->Execute()) return;
  const String file = OpenDialog1->FileName();
  // The file type's default action; for a .reg file the registry editor's import, which asks itself.
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.hwnd = Handle();
  info.lpFile = file.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExW(&info))
    ShowOutcome(L"无法打开文件“" + file + L"”：" + RegistryErrorText(static_cast<LONG>(GetLastError())));
}

void TForm1::ClearRecentDocuments() {
  ClearHistoryKey(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs");
}

void TForm1::ClearRunHistory() {
  ClearHistoryKey(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RunMRU");
}

void TForm1::ClearTypedUrls() {
  ClearHistoryKey(HKEY_CURRENT_USER, L"Software\\Microsoft\\Internet Explorer\\TypedURLs");
}
