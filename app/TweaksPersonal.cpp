// The personalisation tweaks (ids 201 to 211).
#include "app/RegistryOperations.h"
#include "app/Unit1.h"
#include "framework/core/Text.h"
#include "framework/ui/dialogs/InputQuery.h"

namespace {
const wchar_t* const kDefaultDesktop = L".DEFAULT\\Control Panel\\Desktop";
const wchar_t* const kExplorerPolicies = L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
const wchar_t* const kWindowMetrics = L"Control Panel\\Desktop\\WindowMetrics";
const wchar_t* const kAdvanced = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
const wchar_t* const kInternational = L"Control Panel\\International";
}  // namespace

// The key path keeps its lower-case "policies", as the system has it under HKEY_LOCAL_MACHINE.
void TForm1::ChooseTaskbarLock() {
  ShowIntegerChoice(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\policies\\Explorer",
                    L"不锁定任务栏", L"锁定任务栏", L"LockTaskbar", 0);
}

void TForm1::ChooseRecentDocsHistory() {
  ShowIntegerChoice(HKEY_CURRENT_USER, kExplorerPolicies, L"不加锁", L"加锁", L"NorecentDocsHistory", 0);
}

void TForm1::ChooseMaxAnimation() {
  ShowIntegerChoice(HKEY_CURRENT_USER, kWindowMetrics, L"关闭动画功能", L"开启动画功能", L"MaxAnimate", 0);
}

void TForm1::ChooseMinAnimation() {
  ShowIntegerChoice(HKEY_CURRENT_USER, kWindowMetrics, L"关闭动画功能", L"开启动画功能", L"MinAnimate", 0);
}

void TForm1::ChooseDesktopIcons() {
  ShowIntegerChoice(HKEY_CURRENT_USER, kAdvanced, L"不隐藏桌面图标", L"隐藏桌面图标", L"HideIcons", 0);
}

void TForm1::ChooseStartMenuRun() {
  ShowIntegerChoice(HKEY_CURRENT_USER, kAdvanced, L"禁止运行项", L"可用运行项", L"StartMenuRun", 0);
}

void TForm1::ChooseStartMenuLogoff() {
  ShowIntegerChoice(HKEY_CURRENT_USER, kAdvanced, L"禁止注销项", L"可用注销项", L"StartMenuLogoff", 0);
}

void TForm1::SetWallpaper() {
  if (!OpenPictureDialog1->Execute()) return;
  WriteStringValue(HKEY_USERS, kDefaultDesktop, L"Wallpaper", OpenPictureDialog1->FileName());
  ShowOutcome(L"设置完成");
}

void TForm1::SetFontSmoothing() {
  WriteStringValue(HKEY_USERS, kDefaultDesktop, L"FontSmoothing", L"2");
  WriteStringValue(HKEY_USERS, kDefaultDesktop, L"FontSmoothingType", L"2");
  ShowOutcome(L"设置完成");
}

// The entered text goes after the seconds at every hour (as both the morning and afternoon symbol);
// the format gets one "t" per byte of the text in the ANSI code page, and one more.
void TForm1::SetClockText() {
  String text = L"信息内容";
  if (!InputQuery(L"添加信息", L"内容        ", text)) return;
  const size_t bytes = StringToAnsi(text).size();
  WriteStringValue(HKEY_CURRENT_USER, kInternational, L"S1159", text);
  WriteStringValue(HKEY_CURRENT_USER, kInternational, L"S2359", text);
  WriteStringValue(HKEY_CURRENT_USER, kInternational, L"sTimeFormat", L"H:mm:ss" + String(bytes + 1, L't'));
  ShowOutcome(L"设置完成");
}

void TForm1::RemoveShortcutMarker() {
  ::DeleteValueAndReport(HKEY_CLASSES_ROOT, L"piffile", L"IsShortcut", L"设置完成");
}
