// skinsheet.exe run as a skin author runs it, on damaged skins made here: it never waits for a
// user, never runs away with absurd frame counts, and says why it failed in text that survives a
// pipe or file (UTF-8, Chinese included).
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

#include "framework/core/Streams.h"
#include "framework/core/Text.h"
#include "tests/win/skindata/SkinContainers.h"

namespace {

// Far beyond what the tool takes on any of these skins (well under a second); past it the tool is
// taken to wait for something that will never come.
constexpr DWORD kToolTimeoutMs = 60000;

// The build passes the path as the build machine sees it; under Wine a Unix path lies on drive Z:.
String SkinSheetExe() {
  String path;
  for (const char* c = KORVEL_SKINSHEET_EXE; *c; ++c) path += static_cast<wchar_t>(*c == '/' ? '\\' : *c);
  if (!path.empty() && path[0] == L'\\') path = L"Z:" + path;
  return path;
}

struct ToolRun {
  bool Ended = false;
  DWORD ExitCode = 0;
  std::string Errors;  // the bytes written to standard error
};

class SkinSheetTool : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    dir_ = String(temp) + L"korvel-skinsheet-" + std::to_wstring(GetCurrentProcessId());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  String Path(const wchar_t* name) const { return dir_ + L"\\" + name; }

  // Runs skinsheet on the container, its standard error going to a file.
  ToolRun Run(const TBytes& container) {
    TMemoryStream skin;
    skin.LoadFromBuffer(container.data(), container.size());
    skin.SaveToFile(Path(L"test.skn"));
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const String errorsPath = Path(L"errors.txt");
    HANDLE errors = CreateFileW(errorsPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ToolRun run;
    if (errors == INVALID_HANDLE_VALUE) {
      ADD_FAILURE() << "cannot create " << StringToUtf8(errorsPath);
      return run;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = errors;
    startup.hStdError = errors;
    String command = L"\"" + SkinSheetExe() + L"\" \"" + Path(L"test.skn") + L"\" \"" + Path(L"sheet.bmp") + L"\"";
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &process);
    CloseHandle(errors);
    if (!started) {
      ADD_FAILURE() << "cannot start " << StringToUtf8(command) << ": error " << GetLastError();
      return run;
    }
    run.Ended = WaitForSingleObject(process.hProcess, kToolTimeoutMs) == WAIT_OBJECT_0;
    if (!run.Ended) TerminateProcess(process.hProcess, 99);
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &run.ExitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    TMemoryStream written;
    written.LoadFromFile(errorsPath);
    run.Errors.assign(reinterpret_cast<const char*>(written.Memory()), static_cast<size_t>(written.Size()));
    return run;
  }

  String dir_;
};

TEST_F(SkinSheetTool, RefusedSkinIsReportedWithoutAMessageBox) {
  const ToolRun run = Run(SkinContainer("[Colours]\r\nButtonFace=1 2 3\r\n", {}, 19999));
  ASSERT_TRUE(run.Ended) << "skinsheet waited (for a message box?)";
  EXPECT_EQ(run.ExitCode, 1u);
  EXPECT_NE(run.Errors.find("This is Older Skin File"), std::string::npos) << run.Errors;
  EXPECT_NE(run.Errors.find("was refused"), std::string::npos) << run.Errors;
}

TEST_F(SkinSheetTool, ChineseErrorsArriveAsUtf8) {
  // Three image bombs: the third takes the decoded images past their budget.
  const ToolRun run = Run(SkinContainer("[Headerbar]\r\nImage=a.bmp\r\n[MenuItem]\r\nImage=a.bmp\r\n"
                                        "[SunkEdge]\r\nImage=a.bmp\r\n",
                                        {{"a.bmp", RleBmpBytes(16384, 1024)}}));
  ASSERT_TRUE(run.Ended);
  EXPECT_EQ(run.ExitCode, 2u);
  const std::string expected = StringToUtf8(L"skinsheet: 皮肤图像“a.bmp”");
  EXPECT_EQ(run.Errors.rfind(expected, 0), 0u) << run.Errors;
  EXPECT_NE(run.Errors.find(StringToUtf8(L"上限")), std::string::npos) << run.Errors;
}

TEST_F(SkinSheetTool, AbsurdCountsAndMarginsGiveASmallSheetQuickly) {
  const std::string ini =
      "[Personality]\r\nTop=wide.bmp\r\nTopFrame=1000000000\r\nTopTopHeight=-2147483648\r\n"
      "menuBar=wide.bmp\r\nTileMenu=0\r\nTileLeftMenu=-2147483648\r\nTileRightMenu=2147483647\r\n"
      "TextBack=wide.bmp\r\nTXTBackleft=2147483647\r\nTextShift=-2147483648\r\n"
      "[Button1]\r\nButtonImage=wide.bmp\r\nframe=1000000000\r\nXcoord=-2147483648\r\n"
      "[HorzScrollThumb]\r\nImage=wide.bmp\r\nFrameCount=1000000000\r\nLeftWidth=-2147483648\r\n";
  // 2000 × 2000 declared, one grey run: 2000 frames of one pixel each way, five times within the
  // image budget.
  const ToolRun run = Run(SkinContainer(ini, {{"wide.bmp", RleBmpBytes(2000, 2000)}}));
  ASSERT_TRUE(run.Ended) << "skinsheet ran away with the frame counts";
  EXPECT_TRUE(run.ExitCode == 0 || run.ExitCode == 3) << run.ExitCode << ": " << run.Errors;
  TBitmap sheet;
  ASSERT_TRUE(sheet.LoadFromFile(Path(L"sheet.bmp")));
  EXPECT_LE(sheet.Height(), 12000);
}

}  // namespace
