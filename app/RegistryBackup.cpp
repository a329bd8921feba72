/*
 * Exports the registry by running the system's registry editor through the shell with "/e" and a
 * quoted file name, waits for it, and then judges the result. The editor must have ended with code
 * 0, and the target file must show a fresh write. Before the launch the code records the file's
 * size and write time and the current time; afterwards it compares them with the file's new state.
 * Ticks turns both file times and the clock into 64-bit counts of 100 ns, so they compare
 * directly.
 */
#include "app/RegistryBackup.h"

#include <windows.h>
#include <shellapi.h>

#include "app/WaitForProcess.h"
#include "framework/core/Format.h"
#include "framework/core/Text.h"
#include "framework/ui/registry/Registry.h"

namespace {

constexpr const wchar_t* kRegExtension = L".reg";

String WindowsDirectory() {
  wchar_t buffer[MAX_PATH];
  const UINT n = GetWindowsDirectoryW(buffer, MAX_PATH);
  // Falls back to a fixed path when the call fails (0) or the buffer is too small, in which case
  // the result is the needed size, at least MAX_PATH.
  return n && n < MAX_PATH ? String(buffer, n) : String(L"C:\\Windows");
}

String WithBackslash(String path) {
  // An empty path also gets one and becomes a lone backslash.
  if (path.empty() || path.back() != L'\\') path += L'\\';
  return path;
}

struct TFileState {
  bool Exists = false;  // as a file, not a directory
  ULONGLONG Size = 0;
  ULONGLONG Written = 0;  // last write time, in 100 ns units
};

// Joins the two 32-bit halves; for example, high 1 and low 5 give 4294967301.
ULONGLONG Ticks(const FILETIME& time) { return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime; }

TFileState StateOf(const String& file) {
  TFileState state;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) return state;
  // A directory of that name counts as missing, so it can never pass as a written backup.
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return state;
  state.Exists = true;
  state.Size = (ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  state.Written = Ticks(data.ftLastWriteTime);
  return state;
}

ULONGLONG Now() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return Ticks(now);
}

// File systems that keep write times in steps of two seconds (FAT) may round a time down.
constexpr ULONGLONG kTimeStep = 2ull * 10000000ull;

}  // namespace

String BackupFileName(const String& chosen) {
  const size_t n = wcslen(kRegExtension);
  // Compares the last four characters without regard to case: "a.REG" stays as it is, while
  // "a.txt" becomes "a.txt.reg".
  if (chosen.size() >= n && SameText(chosen.substr(chosen.size() - n), kRegExtension)) return chosen;
  return chosen + kRegExtension;
}

String EditorExitFailure(HANDLE process) {
  DWORD exitCode = 0;
  // Without the code nothing says how the export ended: say so, rather than show a code never read.
  if (!GetExitCodeProcess(process, &exitCode))
    return L"无法读取注册表编辑器的退出代码（" + RegistryErrorText(static_cast<LONG>(GetLastError())) + L"）";
  return exitCode == 0 ? String() : Format(L"注册表编辑器报告错误（代码 %u）", exitCode);
}

TBackupResult ExportRegistry(HWND owner, const String& file, DWORD patienceMs) {
  TBackupResult result;
  // A file name cannot hold a quotation mark; one here would end the quoted argument early.
  if (file.empty() || file.find(L'"') != String::npos) {
    result.Reason = L"文件名无效";
    return result;
  }
  const String editor = WithBackslash(WindowsDirectory()) + L"regedit.exe";
  const String parameters = L"/e \"" + file + L"\"";
  // Taken before the launch, so the check afterwards can tell this export's write from a file left
  // by an earlier one.
  const TFileState before = StateOf(file);
  const ULONGLONG started = Now();

  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // Keeps the process handle for waiting, suppresses the shell's error UI, and makes the call
  // finish its work before returning.
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.hwnd = owner;
  info.lpFile = editor.c_str();
  info.lpParameters = parameters.c_str();
  info.nShow = SW_HIDE;
  if (!ShellExecuteExW(&info)) {
    result.Reason = L"无法启动注册表编辑器（" + RegistryErrorText(static_cast<LONG>(GetLastError())) + L"）";
    return result;
  }
  if (!info.hProcess) {
    result.Reason = L"无法等待注册表编辑器结束";
    return result;
  }
  const TWaitEnd end = WaitForProcess(info.hProcess, patienceMs, L"注册表编辑器仍在导出注册表。是否继续等待？");
  // The exit code is read while the handle is still open, and only when the editor has ended.
  const String exitFailure = end == TWaitEnd::Finished ? EditorExitFailure(info.hProcess) : String();
  CloseHandle(info.hProcess);
  if (end != TWaitEnd::Finished) {
    result.Reason = L"已停止等待注册表编辑器";
    return result;
  }
  if (!exitFailure.empty()) {
    result.Reason = exitFailure;
    return result;
  }
  const TFileState after = StateOf(file);
  // The file must exist, be non-empty, and be no older than the start less one FAT step. If it
  // existed before, its time or its size must also differ. Example: started at T with a FAT time
  // rounded down to T − 1.5 s, adding 2 s gives T + 0.5 s, so the file still passes.
  const bool writtenNow = after.Exists && after.Size > 0 && after.Written + kTimeStep >= started &&
                          (!before.Exists || after.Written != before.Written || after.Size != before.Size);
  if (!writtenNow) {
    result.Reason = L"注册表编辑器没有写出备份文件";
    return result;
  }
  result.Succeeded = true;
  return result;
}
