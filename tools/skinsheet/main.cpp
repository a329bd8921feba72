// skinsheet SKIN OUT.bmp: loads a skin container as the program does and writes its skin sheet.
// Exit status: 0 done, 1 the skin was refused, 2 an error, 3 the sheet was written but some
// skin-object slots are empty (they are listed).
#include <windows.h>

#include <cstdio>

#include "framework/core/Exceptions.h"
#include "skin/data/SkinData.h"
#include "tools/skinsheet/SkinSheet.h"
#include "tools/skinsheet/SkinSlots.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fwprintf(stderr, L"usage: skinsheet SKIN OUT.bmp\n");
    return 2;
  }
  try {
    TSkinData skin(nullptr);
    skin.ContainerStream.LoadFromFile(argv[1]);
    if (!skin.LoadSkin()) {
      std::fwprintf(stderr, L"skinsheet: %ls was refused\n", argv[1]);
      return 1;
    }
    TSkinSheet(skin, argv[1]).Paint()->SaveToFile(argv[2]);
    const std::vector<String> empty = EmptySkinSlots(skin);
    for (const String& slot : empty) std::fwprintf(stderr, L"skinsheet: no image for %ls\n", slot.c_str());
    if (!empty.empty()) return 3;
  } catch (const Exception& e) {
    std::fwprintf(stderr, L"skinsheet: %ls\n", e.Message.c_str());
    return 2;
  }
  return 0;
}
