// Each kind of setting dialog opened in the built program and answered with real clicks and keys:
// the integer choice, the memory-dump choice, the string choice, the colour dialog and the number
// input, against the real registry (every value changed is put back afterwards).
#include "framework/core/Text.h"
#include "tests/e2e/MainWindowFixture.h"
#include "tests/e2e/UserInput.h"
#include "tests/e2e/WindowQueries.h"
#include "tests/e2e/tweaks/RegistryValues.h"

namespace {

constexpr wchar_t kAdvanced[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
constexpr wchar_t kCrashControl[] = L"SYSTEM\\CurrentControlSet\\Control\\CrashControl";
constexpr wchar_t kBootDefrag[] = L"SOFTWARE\\Microsoft\\Dfrg\\BootOptimizeFunction";
constexpr wchar_t kBrowserSettings[] = L"Software\\Microsoft\\Internet Explorer\\Settings";
constexpr wchar_t kDesktop[] = L".DEFAULT\\Control Panel\\Desktop";

class DialogsEndToEndTest : public MainWindowFixture {
 protected:
  // Opens item `index` of category `button` and waits for the dialog it shows.
  HWND OpenDialog(int button, int index, const wchar_t* className, const wchar_t* caption) {
    ShowCategory(button);
    OpenItem(index);
    HWND dialog = korvel_.WaitForWindow(className, caption, 10000);
    if (!dialog) ADD_FAILURE() << "no " << StringToUtf8(caption) << " dialog; " << ForegroundDescription();
    else EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; }, 5000)) << ForegroundDescription();
    return dialog;
  }

  void ClickChild(HWND dialog, const wchar_t* className, const wchar_t* text) {
    HWND child = FindChild(dialog, {className}, text);
    ASSERT_NE(child, nullptr) << "no " << StringToUtf8(className) << " " << (text ? StringToUtf8(text) : "");
    ClickButton(dialog, child);
  }

  // The dialog's two picture buttons, OK (left) and close (right).
  std::pair<HWND, HWND> PictureButtons(HWND dialog) {
    std::vector<HWND> buttons = ChildrenLeftToRight(dialog, L"TBitBtn");
    EXPECT_EQ(buttons.size(), 2u);
    return buttons.size() == 2 ? std::pair{buttons[0], buttons[1]} : std::pair<HWND, HWND>{};
  }

  bool Closed(HWND dialog) {
    return WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 5000);
  }
};

TEST_F(DialogsEndToEndTest, IntegerChoiceWritesTheChosenIndexPlusItsBase) {
  SavedValue saved(HKEY_CURRENT_USER, kAdvanced, L"Hidden");
  HWND dialog = OpenDialog(1, 3, L"TForm2", L"设置对话框");  // id 104
  ASSERT_NE(dialog, nullptr);
  ASSERT_NO_FATAL_FAILURE(ClickChild(dialog, L"TRadioButton", L"不显示隐藏文件"));
  ASSERT_NO_FATAL_FAILURE(ClickButton(dialog, PictureButtons(dialog).first));
  EXPECT_EQ(AnswerOutcomeBox(10000), L"修改完成");
  EXPECT_TRUE(Closed(dialog));
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kAdvanced, L"Hidden"), DWORD{2});
}

TEST_F(DialogsEndToEndTest, DumpChoiceConfirmedWithEnter) {
  SavedValue saved(HKEY_LOCAL_MACHINE, kCrashControl, L"Overwrite");
  HWND dialog = OpenDialog(3, 6, L"TForm3", L"垃圾文件管理");  // id 307
  ASSERT_NE(dialog, nullptr);
  ASSERT_NO_FATAL_FAILURE(ClickChild(dialog, L"TRadioButton", L"内存中重要内容产生垃圾文件"));
  ASSERT_TRUE(PressKey(VK_RETURN));  // the radio button has the focus: Enter means OK
  EXPECT_EQ(AnswerOutcomeBox(10000), L"设置完成");
  EXPECT_TRUE(Closed(dialog));
  EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, kCrashControl, L"Overwrite"), DWORD{2});
}

TEST_F(DialogsEndToEndTest, StringChoiceEscapeClosesWithoutWriting) {
  SavedValue saved(HKEY_LOCAL_MACHINE, kBootDefrag, L"Enable");
  DeleteValue(HKEY_LOCAL_MACHINE, kBootDefrag, L"Enable");
  HWND dialog = OpenDialog(3, 8, L"TForm4", L"设置");  // id 309
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(PressKey(VK_ESCAPE));
  EXPECT_TRUE(Closed(dialog));
  EXPECT_EQ(korvel_.WaitForWindow(L"#32770", L"提示", 500), nullptr) << "Esc showed a box";
  EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, kBootDefrag, L"Enable"), std::nullopt);
}

// A dialog per program run: under Wine, a double-click given through SendInput right after a modal
// dialog closed reaches the list without becoming a double-click (X input does not show this).
TEST_F(DialogsEndToEndTest, StringChoiceOkWritesTheChosenString) {
  SavedValue saved(HKEY_LOCAL_MACHINE, kBootDefrag, L"Enable");
  HWND dialog = OpenDialog(3, 8, L"TForm4", L"设置");  // id 309
  ASSERT_NE(dialog, nullptr);
  ASSERT_NO_FATAL_FAILURE(ClickChild(dialog, L"TRadioButton", L"不自动优化"));
  ASSERT_NO_FATAL_FAILURE(ClickButton(dialog, PictureButtons(dialog).first));
  EXPECT_EQ(AnswerOutcomeBox(10000), L"修改完成");
  EXPECT_TRUE(Closed(dialog));
  EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, kBootDefrag, L"Enable"), String(L"N"));
}

TEST_F(DialogsEndToEndTest, ColourPickedInTheSystemDialogIsWrittenAsRedGreenBlue) {
  SavedValue saved(HKEY_CURRENT_USER, kBrowserSettings, L"Anchor Color Visited");
  HWND dialog = OpenDialog(4, 3, L"TForm5", L"设置");  // id 404
  ASSERT_NE(dialog, nullptr);
  ASSERT_NO_FATAL_FAILURE(ClickChild(dialog, L"TPanel", nullptr));
  HWND picker = korvel_.WaitForWindow(L"#32770", L"颜色", 10000);
  ASSERT_NE(picker, nullptr) << "no colour dialog; " << ForegroundDescription();
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == picker; }, 5000));
  // The basic colours are painted on the dialog itself: click the first one and read what it shows.
  HWND grid = GetDlgItem(picker, 720);
  ASSERT_NE(grid, nullptr) << "no basic-colour grid";
  RECT gridRect;
  GetWindowRect(grid, &gridRect);
  const POINT swatch{gridRect.left + 8, gridRect.top + 6};
  // The dialog paints its swatches after it comes to the front: let it finish painting first.
  RedrawWindow(picker, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  DWORD_PTR ignored = 0;
  ASSERT_NE(SendMessageTimeoutW(picker, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored), 0);
  HDC screen = GetDC(nullptr);
  const COLORREF seen = GetPixel(screen, swatch.x, swatch.y);
  ReleaseDC(nullptr, screen);
  ASSERT_TRUE(ClickAt(swatch));
  ASSERT_NO_FATAL_FAILURE(ClickButton(picker, GetDlgItem(picker, IDOK)));
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(picker); }, 5000));

  ASSERT_NO_FATAL_FAILURE(ClickButton(dialog, PictureButtons(dialog).first));
  EXPECT_EQ(AnswerOutcomeBox(10000), L"修改完成");
  const String expected = IntToStr(GetRValue(seen)) + L"," + IntToStr(GetGValue(seen)) + L"," + IntToStr(GetBValue(seen));
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kBrowserSettings, L"Anchor Color Visited"), expected);
}

TEST_F(DialogsEndToEndTest, NumberInputThatIsNoNumberShowsItsOwnMessageAndWritesNothing) {
  SavedValue saved(HKEY_USERS, kDesktop, L"WaitToKillAppTimeout");
  const auto before = ReadString(HKEY_USERS, kDesktop, L"WaitToKillAppTimeout");
  const auto beforeNumber = ReadDword(HKEY_USERS, kDesktop, L"WaitToKillAppTimeout");
  HWND input = OpenDialog(3, 1, L"TForm", L"程序无响应");  // id 302
  ASSERT_NE(input, nullptr);
  ASSERT_TRUE(TypeText(L"abc"));
  ASSERT_TRUE(PressKey(VK_RETURN));
  EXPECT_EQ(AnswerOutcomeBox(10000), L"输入的时间有误");
  EXPECT_EQ(ReadString(HKEY_USERS, kDesktop, L"WaitToKillAppTimeout"), before);
  EXPECT_EQ(ReadDword(HKEY_USERS, kDesktop, L"WaitToKillAppTimeout"), beforeNumber);
}

}  // namespace
