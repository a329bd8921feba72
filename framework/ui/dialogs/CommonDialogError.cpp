/*
 * Builds the error raised for a failed common dialog and tells a failure from a cancel.
 * RunCommonDialog installs a thread-local CBT hook for the duration of the call and counts the
 * windows created on the thread. A false return with no window created is treated as a failure,
 * and only then is CommDlgExtendedError read. The counter saves and restores any outer count, so
 * nested dialogs add to the count of the dialog that encloses them.
 */
#include "framework/ui/dialogs/CommonDialogError.h"

#include <commdlg.h>
#include <cderr.h>

#include <cstdio>
#include <utility>

#include "framework/ui/base/CallbackBarrier.h"

namespace {
struct TDialogErrorName {
  DWORD Code;
  const wchar_t* Name;
};
constexpr TDialogErrorName kDialogErrors[] = {
    {CDERR_DIALOGFAILURE, L"CDERR_DIALOGFAILURE"},     {CDERR_STRUCTSIZE, L"CDERR_STRUCTSIZE"},
    {CDERR_INITIALIZATION, L"CDERR_INITIALIZATION"},   {CDERR_NOTEMPLATE, L"CDERR_NOTEMPLATE"},
    {CDERR_NOHINSTANCE, L"CDERR_NOHINSTANCE"},         {CDERR_LOADSTRFAILURE, L"CDERR_LOADSTRFAILURE"},
    {CDERR_FINDRESFAILURE, L"CDERR_FINDRESFAILURE"},   {CDERR_LOADRESFAILURE, L"CDERR_LOADRESFAILURE"},
    {CDERR_LOCKRESFAILURE, L"CDERR_LOCKRESFAILURE"},   {CDERR_MEMALLOCFAILURE, L"CDERR_MEMALLOCFAILURE"},
    {CDERR_MEMLOCKFAILURE, L"CDERR_MEMLOCKFAILURE"},   {CDERR_NOHOOK, L"CDERR_NOHOOK"},
    {CDERR_REGISTERMSGFAIL, L"CDERR_REGISTERMSGFAIL"}, {FNERR_SUBCLASSFAILURE, L"FNERR_SUBCLASSFAILURE"},
    {FNERR_INVALIDFILENAME, L"FNERR_INVALIDFILENAME"}, {FNERR_BUFFERTOOSMALL, L"FNERR_BUFFERTOOSMALL"},
};

// Codes missing from the table keep the fallback name. The hex part has at least four digits, so
// code 0x1 is written as 0x0001.
String ErrorText(const String& dialog, DWORD code) {
  const wchar_t* name = L"未知错误";
  for (const TDialogErrorName& e : kDialogErrors)
    if (e.Code == code) name = e.Name;
  wchar_t hex[16];
  std::swprintf(hex, 16, L"0x%04lX", static_cast<unsigned long>(code));
  return dialog + L"无法打开: " + name + L" (" + hex + L")";
}
}  // namespace

ECommonDialogError::ECommonDialogError(const String& dialog, DWORD code)
    : Exception(ErrorText(dialog, code)), Code(code) {}

namespace {
// Windows created on this thread while a dialog function runs: the dialog's own among them.
thread_local int windowsCreated = 0;

// The body runs inside CallbackBarrier with 0 as its fallback result. Each HCBT_CREATEWND
// notification adds one to the count, and every notification is passed on to the next hook.
LRESULT CALLBACK CountCreations(int code, WPARAM wParam, LPARAM lParam) {
  return CallbackBarrier(nullptr, LRESULT{0}, [&] {
    if (code == HCBT_CREATEWND) ++windowsCreated;
    return CallNextHookEx(nullptr, code, wParam, lParam);
  });
}

// Counts window creations for the life of this scope.
class TCreationCounter {
 public:
  // saved_ is initialised before hook_, so the outer count is taken and reset to zero before the
  // hook can count anything.
  TCreationCounter()
      : saved_(std::exchange(windowsCreated, 0)),
        hook_(SetWindowsHookExW(WH_CBT, &CountCreations, nullptr, GetCurrentThreadId())) {}
  // After unhooking, the outer count is added back onto this scope's count, so an enclosing
  // RunCommonDialog still sees windows that a nested dialog created.
  ~TCreationCounter() {
    if (hook_) UnhookWindowsHookEx(hook_);
    windowsCreated += saved_;  // a dialog shown from inside another one's call
  }
  TCreationCounter(const TCreationCounter&) = delete;
  TCreationCounter& operator=(const TCreationCounter&) = delete;
  bool Watching() const { return hook_ != nullptr; }

 private:
  int saved_;
  HHOOK hook_;
};
}  // namespace

bool RunCommonDialog(const String& dialog, const std::function<BOOL()>& show) {
  TCreationCounter counter;
  if (show()) return true;
  // If the hook could not be installed, a false return is read as a cancel, because nothing can
  // show that the dialog failed.
  const bool shown = !counter.Watching() || windowsCreated > 0;
  if (shown) return false;
  throw ECommonDialogError(dialog, CommDlgExtendedError());
}
