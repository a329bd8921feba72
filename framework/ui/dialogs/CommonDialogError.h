#pragma once
// A system common dialog that failed (as opposed to one the user cancelled): the failure is named
// after the dialog library's extended error code, so that it is never mistaken for Cancel.
#include <windows.h>

#include <functional>

#include "framework/core/Exceptions.h"

class ECommonDialogError : public Exception {
 public:
  ECommonDialogError(const String& dialog, DWORD code);
  DWORD Code;
};

// Runs a system dialog function. True when the user confirmed, false when the user cancelled;
// ECommonDialogError when the dialog failed. A dialog that never put a window on the screen
// failed: the library's extended error is left over from earlier calls when it is not reset, so
// it names a failure but cannot tell one from a cancel.
bool RunCommonDialog(const String& dialog, const std::function<BOOL()>& show);
