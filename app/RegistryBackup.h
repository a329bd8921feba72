#pragma once
// Exporting the whole registry through the system's registry editor, and telling whether it worked.
#include <windows.h>

#include "framework/core/Types.h"

// The export target for a name the user chose: ".reg" is appended unless the name already ends in
// it, in any letter case.
String BackupFileName(const String& chosen);

struct TBackupResult {
  bool Succeeded = false;
  String Reason;  // why not, in the user's words; empty on success
};

// Why an ended registry editor's export cannot be trusted, judged by its exit code: empty for
// code 0, the code otherwise, or that the code could not be read (a handle without query access).
String EditorExitFailure(HANDLE process);

// Runs "<Windows directory>\regedit.exe /e "<file>"" through the shell (so that the system may ask
// for elevation), waits for it with the program's windows disabled but painting, and checks that the
// editor ended with code 0 and that the file was written by this export. Every `patienceMs` without
// an end the user may stop waiting.
TBackupResult ExportRegistry(HWND owner, const String& file, DWORD patienceMs = 120000);
