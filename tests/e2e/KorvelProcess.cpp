/*
 * Starts the program under test as a child process on a named desktop, then polls until its main
 * window, matched by class and caption, is visible. A window counts as the program's when it is a
 * top-level window whose owning process id matches. Running checks the process handle without
 * waiting, and WaitForWindow, Close and the destructor all rely on it. Close posts WM_CLOSE and
 * calls Kill if the process has not ended in time; the destructor kills a process that is still
 * running before closing the handle. The free helpers read a window's class, caption and visible
 * children.
 */
#include "tests/e2e/KorvelProcess.h"

namespace {
constexpr wchar_t kMainClass[] = L"TForm1";
constexpr wchar_t kMainCaption[] = L"Korvel系统优化软件 V0.6Pellani版";

struct TEnumState {
  DWORD ProcessId;
  std::vector<HWND>* Windows;
};

// EnumWindows callback that keeps the windows owned by the process id in the TEnumState passed
// through LPARAM; returning TRUE lets the enumeration visit every top-level window.
BOOL CALLBACK CollectOfProcess(HWND window, LPARAM param) {
  auto* state = reinterpret_cast<TEnumState*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == state->ProcessId) state->Windows->push_back(window);
  return TRUE;
}

// EnumChildWindows visits every descendant, not only direct children, so visible controls nested
// in panels are collected too.
BOOL CALLBACK CollectVisible(HWND window, LPARAM param) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}
}  // namespace

String ClassNameOf(HWND window) {
  // The zero-filled buffer keeps the result terminated even when GetClassNameW fails, which then
  // gives an empty name.
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

String WindowTextOf(HWND window) {
  // Sized one past the reported length to leave room for the terminator, then shrunk to the count
  // GetWindowTextW actually copied. For example, a reported length of 5 gives a buffer of 6 and a
  // final string of 5.
  String text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::vector<HWND> VisibleChildren(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(parent, CollectVisible, reinterpret_cast<LPARAM>(&children));
  return children;
}

KorvelProcess::~KorvelProcess() {
  if (process_) {
    if (Running()) Kill();
    CloseHandle(process_);
  }
}

bool KorvelProcess::Start(const String& exe, const String& currentDirectory, const String& desktop,
                          DWORD timeoutMs) {
  // CreateProcessW takes non-const pointers for the desktop and the command line, so both are
  // taken from mutable copies.
  STARTUPINFOW startup = {sizeof(startup)};
  String desktopName = desktop;
  startup.lpDesktop = desktopName.data();
  PROCESS_INFORMATION info = {};
  // The path is quoted so that a path with spaces stays a single argument.
  String commandLine = L"\"" + exe + L"\"";
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      currentDirectory.c_str(), &startup, &info)) {
    error_ = L"CreateProcessW failed with error " + std::to_wstring(GetLastError());
    return false;
  }
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  processId_ = info.dwProcessId;
  mainWindow_ = WaitForWindow(kMainClass, kMainCaption, timeoutMs);
  if (!mainWindow_) {
    // Running separates a program that exited during start-up from one that was still starting
    // when the timeout ran out.
    error_ = Running() ? L"no visible main window in time" : L"the program ended before showing its window";
    return false;
  }
  return true;
}

bool KorvelProcess::Running() const {
  // A zero-time wait returns WAIT_TIMEOUT only while the process object is unsignalled. A null
  // handle counts as not running.
  return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

std::vector<HWND> KorvelProcess::TopLevelWindows() const {
  std::vector<HWND> windows;
  TEnumState state{processId_, &windows};
  EnumWindows(CollectOfProcess, reinterpret_cast<LPARAM>(&state));
  return windows;
}

HWND KorvelProcess::WaitForWindow(const String& className, const String& caption, DWORD timeoutMs) const {
  // Unsigned subtraction keeps the elapsed time right across a GetTickCount wrap. The do-loop
  // checks the windows at least once, even with a zero timeout, and it gives up early once the
  // process has ended.
  const DWORD start = GetTickCount();
  do {
    for (HWND window : TopLevelWindows()) {
      if (IsWindowVisible(window) && ClassNameOf(window) == className && WindowTextOf(window) == caption)
        return window;
    }
    if (!Running()) return nullptr;
    Sleep(50);
  } while (GetTickCount() - start < timeoutMs);
  return nullptr;
}

bool KorvelProcess::Close(DWORD timeoutMs) {
  if (!Running()) return false;
  // Without a main window nothing is posted, and the wait only gives the process the timeout to
  // end on its own.
  if (mainWindow_) PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_, timeoutMs) == WAIT_OBJECT_0) return true;
  Kill();
  return false;
}

void KorvelProcess::Kill() {
  // TerminateProcess returns before the process is gone, so the wait of up to 5 s lets it finish
  // ending.
  TerminateProcess(process_, 1);
  WaitForSingleObject(process_, 5000);
}
