// Tweaks opened in the built program as a user opens them: the backup through the system's save
// dialog and registry editor, and the clock text through the input box, with the real registry.
#include <filesystem>

#include "framework/core/Text.h"
#include "tests/e2e/MainWindowFixture.h"
#include "tests/e2e/UserInput.h"
#include "tests/e2e/WindowQueries.h"
#include "tests/e2e/tweaks/RegistryValues.h"

namespace {

constexpr wchar_t kInternational[] = L"Control Panel\\International";
constexpr wchar_t kMarkerKey[] = L"Software\\KorvelTest\\EndToEndBackup";

// Fixture that drives the built program's main window. TearDown also removes the marker key that
// the backup test writes.
class TweaksEndToEndTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    MainWindowFixture::TearDown();
    // This runs after the fixture's own teardown. The result of RegDeleteTreeW is ignored, so a
    // test that never created the key is not affected.
    RegDeleteTreeW(HKEY_CURRENT_USER, kMarkerKey);
  }
};

TEST_F(TweaksEndToEndTest, BackupExportsTheRegistryToTheNameTypedInTheSaveDialog) {
  // The tick count makes the value differ from run to run, so an export left over from an earlier
  // run cannot satisfy the final search.
  const String marker = L"e2e-" + std::to_wstring(GetTickCount());
  WriteString(HKEY_CURRENT_USER, kMarkerKey, L"Marker", marker);
  const String target = workDir_ + L"\\registry backup";  // ".reg" is added

  ASSERT_NO_FATAL_FAILURE(ShowCategory(1));
  ASSERT_NO_FATAL_FAILURE(OpenItem(0));
  // The system save dialog is found by its dialog class #32770 and its title. The wait lasts up to
  // 10 seconds.
  HWND save = korvel_.WaitForWindow(L"#32770", L"另存为", 10000);
  ASSERT_NE(save, nullptr) << "no save dialog; " << ForegroundDescription();
  HWND name = FindChild(save, {L"Edit"});
  ASSERT_NE(name, nullptr) << "no file-name field";
  // The whole path goes into the first Edit child, which is the file-name field. The dialog's IDOK
  // button then confirms it.
  SetControlText(name, target);
  HWND saveButton = GetDlgItem(save, IDOK);
  ASSERT_NE(saveButton, nullptr);
  ASSERT_NO_FATAL_FAILURE(ClickButton(save, saveButton));

  // Exporting the registry can take long, so the outcome box gets up to two minutes. Its text must
  // report that the backup is finished.
  EXPECT_EQ(AnswerOutcomeBox(120000), L"备份注册表完成");
  // Waits up to 5 seconds for the main window to accept input again before the exported file is
  // inspected.
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(korvel_.MainWindow()); }, 5000));

  // The dialog appended the extension, so the file to check is the typed path plus .reg.
  const std::filesystem::path file(target + L".reg");
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << "no export file";
  // The file is read in wchar_t units, which is UTF-16 on Windows. The byte order mark stays as
  // the first character and does not disturb the searches.
  FILE* in = _wfopen(file.c_str(), L"rb");
  ASSERT_NE(in, nullptr);
  std::wstring text;
  wchar_t chunk[4096];
  size_t n;
  while ((n = fread(chunk, sizeof(wchar_t), 4096, in)) > 0) text.append(chunk, n);
  fclose(in);
  EXPECT_NE(text.find(L"Windows Registry Editor Version 5.00"), std::wstring::npos);
  EXPECT_NE(text.find(marker), std::wstring::npos) << "the value written just before is not in the export";
}

TEST_F(TweaksEndToEndTest, ClockTextTypedInTheInputBoxIsWrittenThreeTimes) {
  // Each SavedValue captures a value of the International key that the tweak overwrites, so the
  // user's clock settings are given back after the test.
  SavedValue am(HKEY_CURRENT_USER, kInternational, L"S1159"), pm(HKEY_CURRENT_USER, kInternational, L"S2359"),
      format(HKEY_CURRENT_USER, kInternational, L"sTimeFormat");
  ASSERT_NO_FATAL_FAILURE(ShowCategory(2));
  ASSERT_NO_FATAL_FAILURE(OpenItem(9));
  // The input box is a TForm window found by its title.
  HWND input = korvel_.WaitForWindow(L"TForm", L"添加信息", 10000);
  ASSERT_NE(input, nullptr) << "no input box; " << ForegroundDescription();
  // Either edit class is accepted.
  HWND edit = FindChild(input, {L"TEdit", L"Edit"});
  ASSERT_NE(edit, nullptr) << "no edit in the input box";
  EXPECT_EQ(ControlText(edit), L"信息内容") << "the fixed default";
  // The default is selected when the box opens, so what the user types replaces it.
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == input; }, 5000)) << ForegroundDescription();
  // The foreground wait above makes sure the keystrokes reach the input box and not another
  // window.
  ASSERT_TRUE(TypeText(L"ab"));
  EXPECT_TRUE(WaitUntil([&] { return ControlText(edit) == L"ab"; }, 2000)) << StringToUtf8(ControlText(edit));
  HWND ok = FindChild(input, {L"TButton", L"Button"}, L"确定");
  ASSERT_NE(ok, nullptr) << "no 确定 button";
  ASSERT_NO_FATAL_FAILURE(ClickButton(input, ok));

  // After success is reported, the typed text must appear as both the AM and the PM designator.
  EXPECT_EQ(AnswerOutcomeBox(10000), L"设置完成");
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kInternational, L"S1159"), String(L"ab"));
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kInternational, L"S2359"), String(L"ab"));
  // The third value is a fixed time format that does not depend on the typed text.
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kInternational, L"sTimeFormat"), String(L"H:mm:ssttt"));
}

}  // namespace
