// The browser-management tweaks with handlers of their own (401 to 404, 406; 408 clears a history
// with the others; 405, 407 and 409 are two-choice rows of TweakChoice.cpp).
#include "app/TweakInput.h"
#include "app/Unit1.h"

namespace {

const wchar_t* const kMain = L"SOFTWARE\\Microsoft\\Internet Explorer\\Main";
const wchar_t* const kSettings = L"Software\\Microsoft\\Internet Explorer\\Settings";

const TInputTweak kTitle{L"设置IE标题", L"IE标题名\u3000        ", L"IE标题", HKEY_LOCAL_MACHINE, kMain, L"Window Title"};
// One ASCII space between the words and the ideographic space.
const TInputTweak kStartPage{L"设置IE起始页面", L"IE起始页面 \u3000        ", L"https://www.baidu.com/",
                             HKEY_LOCAL_MACHINE, kMain, L"Start Page"};

}  // namespace

void TForm1::SetBrowserTitle() { AskAndWriteString(kTitle, L"修改完成"); }

void TForm1::SetStartPage() { AskAndWriteString(kStartPage, L"修改完成"); }

void TForm1::SetLinkColor() { ShowColorSetting(HKEY_CURRENT_USER, kSettings, L"Anchor Color", L"超级链接颜色"); }

void TForm1::SetVisitedLinkColor() {
  ShowColorSetting(HKEY_CURRENT_USER, kSettings, L"Anchor Color Visited", L"访问过的链接的颜色");
}

void TForm1::SetBackgroundColor() { ShowColorSetting(HKEY_CURRENT_USER, kSettings, L"Background Color", L"网页背景色"); }

