#include "app/WaitForProcess.h"

#include <vector>

#include "framework/ui/base/Application.h"

namespace {

// Handles every waiting message; false when the program is asked to quit.
bool HandleWaitingMessages() {
  if (Application) {
    Application->ProcessMessages();
    return !Application->Terminated();
  }
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // leave it to the loop that owns the program
      return false;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return true;
}

bool KeepWaiting(const String& question) {
  const UINT flags = MB_YESNO | MB_ICONQUESTION;
  const int answer = Application ? Application->MessageBox(question, L"提示", flags)
                                 : ::MessageBoxW(nullptr, question.c_str(), L"提示", flags | MB_TASKMODAL);
  return answer == IDYES;
}

}  // namespace

TWaitEnd WaitForProcess(HANDLE process, DWORD patienceMs, const String& question) {
  HWND active = GetActiveWindow();
  const std::vector<HWND> disabled = DisableTaskWindows(nullptr);
  TWaitEnd end = TWaitEnd::GaveUp;
  DWORD since = GetTickCount();
  for (;;) {
    const DWORD waited = GetTickCount() - since;
    const DWORD left = waited >= patienceMs ? 0 : patienceMs - waited;
    const DWORD r = MsgWaitForMultipleObjectsEx(1, &process, left, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (r == WAIT_OBJECT_0) {
      end = TWaitEnd::Finished;
      break;
    }
    if (r == WAIT_OBJECT_0 + 1) {
      if (!HandleWaitingMessages()) break;
      continue;
    }
    if (r == WAIT_TIMEOUT) {
      // The process may have ended while the question was up.
      if (WaitForSingleObject(process, 0) == WAIT_OBJECT_0 || KeepWaiting(question)) {
        since = GetTickCount();
        continue;
      }
      break;
    }
    break;  // WAIT_FAILED: a handle that cannot be waited on
  }
  if (WaitForSingleObject(process, 0) == WAIT_OBJECT_0) end = TWaitEnd::Finished;
  EnableTaskWindows(disabled);
  if (active && IsWindow(active)) SetActiveWindow(active);
  return end;
}
