// The optimisation tweaks with handlers of their own (302, 304 to 308; the others are two-choice rows
// of TweakChoice.cpp).
#include "app/TweakInput.h"
#include "app/Unit1.h"

namespace {

// Shared by the company-name and user-name tweaks, which write different values under this key.
const wchar_t* const kUserInfo = L"Software\\Microsoft\\MS Setup (ACME)\\User Info";
// Every prompt ends in an ideographic space and eight ASCII spaces.
const wchar_t* const kWaitPrompt = L"等待时间（毫秒）\u3000        ";

// Wait times go through AskAndWriteNumber, so a non-numeric entry shows the wrong-time text. The
// 3000 is only the text prefilled in the box.
const TInputTweak kWaitToKill{L"程序无响应", kWaitPrompt, L"3000", HKEY_USERS, L".DEFAULT\\Control Panel\\Desktop",
                              L"WaitToKillAppTimeout"};
const TInputTweak kHungApp{L"程序出错", kWaitPrompt, L"3000", HKEY_CURRENT_USER, L"Control Panel\\Desktop",
                           L"HungAppTimeout"};
const TInputTweak kCompany{L"更改公司名", L"新的公司名\u3000        ", L"公司名", HKEY_CURRENT_USER, kUserInfo,
                           L"DefCompany"};
const TInputTweak kUser{L"更改用户名", L"新的用户名\u3000        ", L"用户名", HKEY_CURRENT_USER, kUserInfo, L"DefName"};
// The percentage is written as a REG_DWORD number; its default of 10 is likewise only the
// prefilled text.
const TInputTweak kDiskSpace{L"磁盘空间临界值", L"占磁盘大小（%）\u3000        ", L"10", HKEY_LOCAL_MACHINE,
                             L"SYSTEM\\CurrentControlSet\\Services\\lanmanserver\\parameters", L"DiskSpacethreshold"};

}  // namespace

void TForm1::SetWaitToKillTimeout() { AskAndWriteNumber(kWaitToKill, L"输入的时间有误"); }

void TForm1::SetHungAppTimeout() { AskAndWriteNumber(kHungApp, L"输入的时间有误"); }

void TForm1::SetCompanyName() { AskAndWriteString(kCompany, L"修改完成"); }

void TForm1::SetUserName() { AskAndWriteString(kUser, L"修改完成"); }

// Opens the dump dialog, which the launcher shows without setting any parameters.
void TForm1::ChooseDumpSetting() { ShowDumpSetting(); }

void TForm1::SetDiskSpaceThreshold() { AskAndWriteNumber(kDiskSpace, L"输入的数值有误"); }
