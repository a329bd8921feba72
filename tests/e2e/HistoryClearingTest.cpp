// Opening the history-clearing items of the built program: the right key of the real registry goes
// with its whole tree, the others stay, and one "提示" box says "清空完成" while the main window waits.
#include "tests/e2e/MainWindowFixture.h"
#include "tests/e2e/UserInput.h"

namespace {
constexpr wchar_t kRecentDocs[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs";
constexpr wchar_t kRunMru[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RunMRU";
constexpr wchar_t kTypedUrls[] = L"Software\\Microsoft\\Internet Explorer\\TypedURLs";
const wchar_t* const kHistoryKeys[] = {kRecentDocs, kRunMru, kTypedUrls};

bool KeyExists(const String& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
    return false;
  RegCloseKey(key);
  return true;
}

// The key with a value, a subkey with a value, and a subkey below that: what a real history holds.
bool CreateHistory(const String& path) {
  const wchar_t data[] = L"C:\\history.txt";
  String level = path;
  for (const wchar_t* sub : {L"", L"\\.txt", L"\\Deeper"}) {
    level += sub;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, level.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
      return false;
    const LONG set = RegSetValueExW(key, L"a", 0, REG_SZ, reinterpret_cast<const BYTE*>(data), sizeof(data));
    RegCloseKey(key);
    if (set != ERROR_SUCCESS) return false;
  }
  return KeyExists(path + L"\\.txt\\Deeper");
}

struct TClearingCase {
  const char* Name;
  int Button;
  int Item;              // 0-based position in the list
  const wchar_t* Key;    // the key this tweak clears
  bool KeyPresent;       // false: the key is absent beforehand, the box comes all the same
};

class HistoryClearingTest : public MainWindowFixture, public testing::WithParamInterface<TClearingCase> {
 protected:
  // The keys this test made go also when it stops half-way.
  void TearDown() override {
    MainWindowFixture::TearDown();
    for (const wchar_t* path : kHistoryKeys) RegDeleteTreeW(HKEY_CURRENT_USER, path);
  }
};

std::string CaseName(const testing::TestParamInfo<TClearingCase>& info) { return info.param.Name; }
void PrintTo(const TClearingCase& c, std::ostream* out) { *out << c.Name; }
}  // namespace

TEST_P(HistoryClearingTest, OpeningTheItemClearsItsKeyAndSaysSo) {
  const TClearingCase& c = GetParam();
  for (const wchar_t* path : kHistoryKeys) ASSERT_TRUE(CreateHistory(path)) << "cannot create the key";
  if (!c.KeyPresent) {
    ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, c.Key), ERROR_SUCCESS);
  }

  ASSERT_NO_FATAL_FAILURE(ShowCategory(c.Button));
  ASSERT_NO_FATAL_FAILURE(OpenItem(c.Item));
  HWND box = WaitForOutcomeBox(10000);
  ASSERT_NE(box, nullptr) << "no \"提示\" box after the double-click; selected item " << items_->SelectedIndex()
                          << ", label editor open: " << (FindWindowExW(list_, nullptr, L"Edit", nullptr) != nullptr)
                          << "; " << ForegroundDescription();

  const TBoxContents contents = ReadBox(box);
  EXPECT_EQ(contents.Text, L"清空完成");
  EXPECT_FALSE(contents.HasIcon);
  ASSERT_EQ(contents.Buttons.size(), 1u);
  EXPECT_EQ(GetDlgCtrlID(contents.Buttons[0]), IDOK);
  EXPECT_FALSE(IsWindowEnabled(korvel_.MainWindow())) << "the main window takes input while the box is up";
  // The key is gone before the user answers the box.
  EXPECT_FALSE(KeyExists(c.Key));

  ASSERT_NO_FATAL_FAILURE(ClickButton(box, contents.Buttons[0]));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000)) << "OK did not close the box";
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(korvel_.MainWindow()); }, 5000));
  // The tweak has returned to the program's loop, or shows its next window, once the loop answers.
  ASSERT_TRUE(RoundTrip()) << "the program does not answer";
  for (HWND window : OtherVisibleWindows()) {
    const TBoxContents more = ReadBox(window);
    ADD_FAILURE() << "another window followed: class " << ClassNameOf(window) << ", caption " << WindowTextOf(window)
                  << ", text " << more.Text;
  }

  EXPECT_FALSE(KeyExists(c.Key));
  for (const wchar_t* path : kHistoryKeys) {
    if (path != c.Key) {
      EXPECT_TRUE(KeyExists(String(path) + L"\\.txt\\Deeper")) << "cleared by mistake: " << path;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Items, HistoryClearingTest,
                         testing::Values(TClearingCase{"RecentDocs107", 1, 6, kRecentDocs, true},
                                         TClearingCase{"RunMru108", 1, 7, kRunMru, true},
                                         TClearingCase{"TypedUrls408", 4, 7, kTypedUrls, true},
                                         TClearingCase{"AbsentRecentDocs107", 1, 6, kRecentDocs, false}),
                         CaseName);
