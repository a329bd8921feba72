// skinsheet SKIN OUT.bmp: loads a skin container as the program does and writes its skin sheet.
// Exit status: 0 done, 1 the skin was refused (the reason is written), 2 an error, 3 the sheet was
// written but some skin-object slots are empty (they are listed). It never waits for a user.
#include <windows.h>

#include <algorithm>

#include "framework/core/Exceptions.h"
#include "framework/core/Text.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinReader.h"
#include "tools/skinsheet/SkinSheet.h"
#include "tools/skinsheet/SkinSlots.h"
#include "tools/skinsheet/ToolOutput.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    WriteError(L"usage: skinsheet SKIN OUT.bmp\n");
    return 2;
  }
  try {
    TSkinData skin(nullptr);
    // The program shows this notice in a message box; here nobody would answer it.
    skin.OnLoadMessage = [](String message) {
      std::replace(message.begin(), message.end(), L'\r', L' ');  // the box's line break
      WriteError(L"skinsheet: " + message + L"\n");
    };
    TSkinReader::LoadContainerFile(argv[1], skin.ContainerStream);
    if (!skin.LoadSkin()) {
      WriteError(L"skinsheet: " + String(argv[1]) + L" was refused\n");
      return 1;
    }
    TSkinSheet(skin, argv[1]).Paint()->SaveToFile(argv[2]);
    const std::vector<String> empty = EmptySkinSlots(skin);
    for (const String& slot : empty) WriteError(L"skinsheet: no image for " + slot + L"\n");
    if (!empty.empty()) return 3;
  } catch (const Exception& e) {
    WriteError(L"skinsheet: " + e.Message + L"\n");
    return 2;
  } catch (const std::exception& e) {
    WriteError(L"skinsheet: " + Utf8ToString(e.what()) + L"\n");
    return 2;
  }
  return 0;
}
