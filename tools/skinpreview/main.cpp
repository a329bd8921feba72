// skinpreview SKIN: the gallery (every control kind) with a skin loaded, so that a skin author sees
// each control live. A skin that is refused or cannot be read is said in a message box.
#include <windows.h>

#include <shellapi.h>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/Application.h"
#include "skin/data/SkinData.h"
#include "tools/skinpreview/GalleryForm.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  TApplication application(nullptr);
  try {
    application.Initialize();
    RegisterSkinDataClasses();
    RegisterGalleryClasses();
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const String path = argv && argc == 2 ? argv[1] : L"";
    LocalFree(argv);
    if (path.empty()) {
      application.MessageBox(L"用法: skinpreview <皮肤文件>", L"skinpreview", MB_OK | MB_ICONINFORMATION);
      return 2;
    }
    auto* skin = new TSkinData(&application);
    skin->SetName(L"SkinData1");
    skin->ContainerStream.LoadFromFile(path);
    if (!skin->LoadSkin()) {
      application.MessageBox(L"皮肤文件无法使用: " + path, L"skinpreview", MB_OK | MB_ICONERROR);
      return 1;
    }
    // As when a form's description has been read: the skin data starts the skin manager.
    skin->Loaded();
    skin->SetActive(true);
    TGalleryForm* gallery = nullptr;
    application.CreateForm(gallery);
    gallery->SetCaption(gallery->Caption() + L" - " + path);
    gallery->Show();
    application.Run();
  } catch (...) {
    application.HandleException(&application);
    return 1;
  }
  return 0;
}
