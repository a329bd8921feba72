#include "tests/e2e/RemoteStatusBar.h"

#include <commctrl.h>

#include "tests/e2e/RemoteBuffer.h"

String RemoteStatusPanelText(HANDLE process, HWND statusBar, int panel) {
  // SB_GETTEXTLENGTHW answers the length in its low word (the drawing flags are in the high word).
  const int length = LOWORD(SendMessageW(statusBar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(panel), 0));
  RemoteBuffer buffer(process, (static_cast<size_t>(length) + 1) * sizeof(wchar_t));
  if (!buffer.Valid() || !buffer.Put(L'\x1A')) return L"<no buffer>";
  SendMessageW(statusBar, SB_GETTEXTW, static_cast<WPARAM>(panel), buffer.At());
  return buffer.Text(0, length);
}
