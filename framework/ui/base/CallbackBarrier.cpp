#include "framework/ui/base/CallbackBarrier.h"

#include "framework/ui/base/Application.h"

void ReportCallbackException(TObject* sender) noexcept {
  try {
    if (Application) Application->HandleException(sender);
  } catch (...) {
    // The error box itself failed (or an OnException handler threw): nothing is left to tell.
  }
}
