/*
 * Holds the two-choice tweaks as rows of one constant table and finds a row by its catalogue id
 * with a linear search. The row then goes to the main window's matching launcher. A row with
 * FirstText set opens the string-choice dialog with both texts; any other row opens the
 * integer-choice dialog with FirstNumber as its base. An id also listed in the main window's own
 * handler table never reaches this table, because that table is searched first.
 */
#include "app/TweakChoice.h"

#include <algorithm>
#include <iterator>

#include "app/Unit1.h"

namespace {

// Key paths shared by several rows below.
const wchar_t* const kAdvanced = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
const wchar_t* const kExplorerPolicies = L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
const wchar_t* const kWindowMetrics = L"Control Panel\\Desktop\\WindowMetrics";
const wchar_t* const kSessionManager = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager";
const wchar_t* const kIeSettings = L"Software\\Microsoft\\Internet Explorer\\Settings";

// Rows that leave out the trailing fields get FirstNumber 0 and null texts, so they are
// number-choice rows writing 0 for the first choice and 1 for the second.
const TChoiceTweak kChoiceTweaks[] = {
    // System settings.
    {103, HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\CrashControl", L"AutoReboot", L"不自动重启",
     L"自动重启"},
    // The only choice based at 1: Hidden is 1 (show) or 2 (do not show).
    {104, HKEY_CURRENT_USER, kAdvanced, L"Hidden", L"显示隐藏文件", L"不显示隐藏文件", 1},
    {105, HKEY_CURRENT_USER, kAdvanced, L"HideFileExt", L"不显示文件扩展名", L"显示文件扩展名"},
    {106, HKEY_CURRENT_USER, kAdvanced, L"ShowSuperHidden", L"不隐藏受保护文件", L"隐藏受保护文件"},
    {109, HKEY_CURRENT_USER, kExplorerPolicies, L"NoSetFolders", L"可以使用控制面板", L"禁止使用控制面板"},
    // Personalisation. The key path of 201 keeps its lower-case "policies", as the system has it
    // under HKEY_LOCAL_MACHINE.
    {201, HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\policies\\Explorer", L"LockTaskbar",
     L"不锁定任务栏", L"锁定任务栏"},
    {202, HKEY_CURRENT_USER, kExplorerPolicies, L"NorecentDocsHistory", L"不加锁", L"加锁"},
    {203, HKEY_CURRENT_USER, kWindowMetrics, L"MaxAnimate", L"关闭动画功能", L"开启动画功能"},
    {204, HKEY_CURRENT_USER, kWindowMetrics, L"MinAnimate", L"关闭动画功能", L"开启动画功能"},
    {206, HKEY_CURRENT_USER, kAdvanced, L"HideIcons", L"不隐藏桌面图标", L"隐藏桌面图标"},
    {207, HKEY_CURRENT_USER, kAdvanced, L"StartMenuRun", L"禁止运行项", L"可用运行项"},
    {208, HKEY_CURRENT_USER, kAdvanced, L"StartMenuLogoff", L"禁止注销项", L"可用注销项"},
    // Optimisation.
    {301, HKEY_LOCAL_MACHINE, kSessionManager, L"ProtectionMod", L"允许用户访问虚拟内容", L"不允许用户访问虚拟内容"},
    {303, HKEY_LOCAL_MACHINE, kSessionManager, L"SafeDllSearchMode", L"先当前后系统文件夹", L"先系统后当前文件夹"},
    {309, HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Dfrg\\BootOptimizeFunction", L"Enable", L"自动优化",
     L"不自动优化", 0, L"Y", L"N"},
    // Browser management. 407's first choice writes "NO": the opposite order of 405.
    {405, HKEY_CURRENT_USER, kIeSettings, L"Use Anchor Hover Color", L"使用悬停颜色", L"不使用悬停颜色", 0, L"YES",
     L"NO"},
    {407, HKEY_CURRENT_USER, L"Software\\Microsoft\\Internet Explorer\\Main", L"Show_URLinStatusBar",
     L"禁止状态栏显示Url", L"允许状态栏显示Url", 0, L"NO", L"YES"},
    {409, HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Cache",
     L"Persistent", L"关闭IE时清空临时文件", L"关闭IE时不清空临时文件"},
};

}  // namespace

const TChoiceTweak* FindChoiceTweak(int id) {
  auto row = std::find_if(std::begin(kChoiceTweaks), std::end(kChoiceTweaks),
                          [id](const TChoiceTweak& t) { return t.Id == id; });
  // The pointer points into the static table, so it stays valid for the whole run.
  return row == std::end(kChoiceTweaks) ? nullptr : &*row;
}

void RunChoiceTweak(TForm1& form, const TChoiceTweak& tweak) {
  // Only FirstText decides the dialog. For example, row 309 opens the string dialog writing "Y" or
  // "N", while row 104 opens the integer dialog with base 1, writing 1 or 2.
  if (tweak.FirstText)
    form.ShowStringChoice(tweak.Root, tweak.KeyPath, tweak.FirstCaption, tweak.SecondCaption, tweak.FirstText,
                          tweak.SecondText, tweak.ValueName);
  else
    form.ShowIntegerChoice(tweak.Root, tweak.KeyPath, tweak.FirstCaption, tweak.SecondCaption, tweak.ValueName,
                           tweak.FirstNumber);
}
