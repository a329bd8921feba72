#pragma once
// Waiting for another process without freezing the program: the thread keeps handling its messages
// (windows repaint, timers run) while every window of the program is disabled, so no click or key
// reaches them until the wait ends.
#include <windows.h>

#include "framework/core/Types.h"

enum class TWaitEnd {
  Finished,  // the process ended
  GaveUp,    // the user chose to stop waiting, or the program is closing
};

// Waits for `process` to end. Each time `patienceMs` passes without an end, the user is asked
// `question` (Yes: wait on, No: give up). The process is left running when the wait is given up.
TWaitEnd WaitForProcess(HANDLE process, DWORD patienceMs, const String& question);
