// The system-settings tweaks that choose between two numbers (103 to 106, 109).
#include "app/Unit1.h"

namespace {
const wchar_t* const kAdvanced = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
}  // namespace

void TForm1::ChooseAutoReboot() {
  ShowIntegerChoice(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\CrashControl", L"不自动重启", L"自动重启",
                    L"AutoReboot", 0);
}

// The only choice based at 1: Hidden is 1 (show) or 2 (do not show).
void TForm1::ChooseHiddenFiles() {
  ShowIntegerChoice(HKEY_CURRENT_USER, kAdvanced, L"显示隐藏文件", L"不显示隐藏文件", L"Hidden", 1);
}

void TForm1::ChooseFileExtensions() {
  ShowIntegerChoice(HKEY_CURRENT_USER, kAdvanced, L"不显示文件扩展名", L"显示文件扩展名", L"HideFileExt", 0);
}

void TForm1::ChooseProtectedFiles() {
  ShowIntegerChoice(HKEY_CURRENT_USER, kAdvanced, L"不隐藏受保护文件", L"隐藏受保护文件", L"ShowSuperHidden", 0);
}

void TForm1::ChooseControlPanel() {
  ShowIntegerChoice(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer",
                    L"可以使用控制面板", L"禁止使用控制面板", L"NoSetFolders", 0);
}
