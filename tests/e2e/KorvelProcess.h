#pragma once
// The program under test as a separate process: started, its main window found by class and caption,
// its top-level windows listed, and closed like a user closes it (killed only when it does not end).
#include <windows.h>

#include "framework/core/Types.h"

class KorvelProcess {
 public:
  KorvelProcess() = default;
  ~KorvelProcess();
  KorvelProcess(const KorvelProcess&) = delete;
  KorvelProcess& operator=(const KorvelProcess&) = delete;

  // Starts the executable on `desktop` with `currentDirectory` as its current directory and waits
  // until its main window is visible. False (with the reason in Error()) when it does not start or
  // show in time.
  bool Start(const String& exe, const String& currentDirectory, const String& desktop, DWORD timeoutMs);

  HANDLE Process() const { return process_; }
  DWORD ProcessId() const { return processId_; }
  HWND MainWindow() const { return mainWindow_; }
  const String& Error() const { return error_; }
  bool Running() const;

  // The process's top-level windows (hidden ones too), in z-order.
  std::vector<HWND> TopLevelWindows() const;
  // The first visible top-level window of the process with that class and caption, waiting for it.
  HWND WaitForWindow(const String& className, const String& caption, DWORD timeoutMs) const;

  // WM_CLOSE to the main window, then waits; true when the process ended by itself in time. Kills
  // the process otherwise, so a test never leaves it running.
  bool Close(DWORD timeoutMs);

 private:
  void Kill();

  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
  HWND mainWindow_ = nullptr;
  String error_;
};

String ClassNameOf(HWND window);
String WindowTextOf(HWND window);
// The visible children of a window, in z-order.
std::vector<HWND> VisibleChildren(HWND parent);
