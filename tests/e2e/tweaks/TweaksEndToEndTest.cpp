// Tweaks opened in the built program as a user opens them: the backup through the system's save
// dialog and registry editor, and the clock text through the input box, with the real registry.
#include <filesystem>

#include "framework/core/Text.h"
#include "tests/e2e/MainWindowFixture.h"
#include "tests/e2e/UserInput.h"

namespace {

constexpr wchar_t kInternational[] = L"Control Panel\\International";
constexpr wchar_t kMarkerKey[] = L"Software\\KorvelTest\\EndToEndBackup";

std::optional<String> ReadString(const String& path, const String& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
    return std::nullopt;
  wchar_t buffer[512] = {};
  DWORD size = sizeof buffer - sizeof(wchar_t), type = 0;
  const LONG r = RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
  RegCloseKey(key);
  if (r != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
  return String(buffer);
}

void WriteString(const String& path, const String& name, const String& text) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

struct TChildSearch {
  std::initializer_list<const wchar_t*> Classes;
  const wchar_t* Text;
  HWND Found;
};

BOOL CALLBACK MatchChild(HWND child, LPARAM lParam) {
  auto* s = reinterpret_cast<TChildSearch*>(lParam);
  const String cls = ClassNameOf(child);
  for (const wchar_t* wanted : s->Classes)
    if (_wcsicmp(cls.c_str(), wanted) == 0 && IsWindowVisible(child) && (!s->Text || WindowTextOf(child) == s->Text)) {
      s->Found = child;
      return FALSE;
    }
  return TRUE;
}

// The first visible descendant whose class is one of `classes` (and, when given, whose text is `text`).
HWND FindChild(HWND parent, std::initializer_list<const wchar_t*> classes, const wchar_t* text = nullptr) {
  TChildSearch search{classes, text, nullptr};
  EnumChildWindows(parent, &MatchChild, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

// Text set the way a paste does it: the control's own window gets the text.
void SetText(HWND control, const String& text) {
  SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// The text of a control of another process: asked of the control itself (GetWindowText would not).
String ControlText(HWND control) {
  wchar_t buffer[512] = {};
  SendMessageW(control, WM_GETTEXT, 511, reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

class TweaksEndToEndTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    MainWindowFixture::TearDown();
    RegDeleteTreeW(HKEY_CURRENT_USER, kMarkerKey);
  }

  // Answers the "提示" box that must come, and returns its text.
  String AnswerOutcomeBox(DWORD timeoutMs) {
    HWND box = WaitForOutcomeBox(timeoutMs);
    if (!box) {
      ADD_FAILURE() << "no \"提示\" box; " << ForegroundDescription();
      return L"";
    }
    const TBoxContents contents = ReadBox(box);
    EXPECT_FALSE(IsWindowEnabled(korvel_.MainWindow())) << "the main window takes input while the box is up";
    if (contents.Buttons.size() == 1) ClickButton(box, contents.Buttons[0]);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000)) << "OK did not close the box";
    return contents.Text;
  }
};

TEST_F(TweaksEndToEndTest, BackupExportsTheRegistryToTheNameTypedInTheSaveDialog) {
  const String marker = L"e2e-" + std::to_wstring(GetTickCount());
  ASSERT_NO_FATAL_FAILURE(WriteString(kMarkerKey, L"Marker", marker));
  const String target = workDir_ + L"\\registry backup";  // ".reg" is added

  ASSERT_NO_FATAL_FAILURE(ShowCategory(1));
  ASSERT_NO_FATAL_FAILURE(OpenItem(0));
  HWND save = korvel_.WaitForWindow(L"#32770", L"另存为", 10000);
  ASSERT_NE(save, nullptr) << "no save dialog; " << ForegroundDescription();
  HWND name = FindChild(save, {L"Edit"});
  ASSERT_NE(name, nullptr) << "no file-name field";
  SetText(name, target);
  HWND saveButton = GetDlgItem(save, IDOK);
  ASSERT_NE(saveButton, nullptr);
  ASSERT_NO_FATAL_FAILURE(ClickButton(save, saveButton));

  EXPECT_EQ(AnswerOutcomeBox(120000), L"备份注册表完成");
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(korvel_.MainWindow()); }, 5000));

  const std::filesystem::path file(target + L".reg");
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << "no export file";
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
  const auto am = ReadString(kInternational, L"S1159"), pm = ReadString(kInternational, L"S2359"),
             format = ReadString(kInternational, L"sTimeFormat");
  ASSERT_NO_FATAL_FAILURE(ShowCategory(2));
  ASSERT_NO_FATAL_FAILURE(OpenItem(9));
  HWND input = korvel_.WaitForWindow(L"TForm", L"添加信息", 10000);
  ASSERT_NE(input, nullptr) << "no input box; " << ForegroundDescription();
  HWND edit = FindChild(input, {L"TEdit", L"Edit"});
  ASSERT_NE(edit, nullptr) << "no edit in the input box";
  EXPECT_EQ(ControlText(edit), L"信息内容") << "the fixed default";
  // The default is selected when the box opens, so what the user types replaces it.
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == input; }, 5000)) << ForegroundDescription();
  ASSERT_TRUE(TypeText(L"ab"));
  EXPECT_TRUE(WaitUntil([&] { return ControlText(edit) == L"ab"; }, 2000)) << StringToUtf8(ControlText(edit));
  HWND ok = FindChild(input, {L"TButton", L"Button"}, L"确定");
  ASSERT_NE(ok, nullptr) << "no 确定 button";
  ASSERT_NO_FATAL_FAILURE(ClickButton(input, ok));

  EXPECT_EQ(AnswerOutcomeBox(10000), L"设置完成");
  EXPECT_EQ(ReadString(kInternational, L"S1159"), String(L"ab"));
  EXPECT_EQ(ReadString(kInternational, L"S2359"), String(L"ab"));
  EXPECT_EQ(ReadString(kInternational, L"sTimeFormat"), String(L"H:mm:ssttt"));
  // The user's own settings come back.
  for (auto [name, value] : {std::pair{L"S1159", am}, std::pair{L"S2359", pm}, std::pair{L"sTimeFormat", format}})
    if (value) WriteString(kInternational, name, *value);
}

}  // namespace
