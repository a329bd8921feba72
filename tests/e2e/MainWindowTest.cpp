// The main window of the built program: its start state, the four catalogues shown by the category
// buttons, a second click on the shown category, and an item that has no tweak.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/e2e/CatalogueFile.h"
#include "tests/e2e/MainWindowFixture.h"
#include "tests/e2e/RemoteStatusBar.h"
#include "tests/e2e/UserInput.h"

namespace {
String ChildText(HWND parent, const wchar_t* className) {
  HWND child = FindWindowExW(parent, nullptr, className, nullptr);
  return child ? WindowTextOf(child) : L"<no " + String(className) + L">";
}

// A centred status-bar panel may come back with the tab that centres it.
String WithoutLeadingTabs(String text) { return text.erase(0, text.find_first_not_of(L'\t')); }
}  // namespace

using MainWindowTest = MainWindowFixture;

TEST_F(MainWindowTest, StartsWithAnEmptyListAndNoOtherWindow) {
  RECT client = {};
  GetClientRect(korvel_.MainWindow(), &client);
  EXPECT_EQ(client.right, 424);
  EXPECT_EQ(client.bottom, 340);

  EXPECT_EQ(items_->Count(), 0);
  EXPECT_EQ(items_->SelectedIndex(), -1);
  // Whatever the start-up shows after the main window shows by the time the program's loop answers.
  ASSERT_TRUE(RoundTrip()) << "the program does not answer";
  EXPECT_TRUE(OtherVisibleWindows().empty()) << "a window besides the main window is shown at start";
  for (HWND window : korvel_.TopLevelWindows())
    EXPECT_NE(ClassNameOf(window), L"#32770") << "a dialog exists at start: " << WindowTextOf(window);

  HWND statusBar = FindWindowExW(korvel_.MainWindow(), nullptr, L"TStatusBar", nullptr);
  ASSERT_NE(statusBar, nullptr);
  EXPECT_EQ(WithoutLeadingTabs(RemoteStatusPanelText(korvel_.Process(), statusBar, 0)), L"最简洁的优化设置工具");
  EXPECT_EQ(ChildText(korvel_.MainWindow(), L"TPanel"), L"小提示：按钮要双击打开哦~");
}

TEST_F(MainWindowTest, EachCategoryButtonShowsItsCatalogueFromBesideTheExecutable) {
  struct TCase {
    int Button;
    int Base;
    size_t Lines;  // what we ship; a file that lost or gained a line shows here
  };
  const TCase cases[] = {{1, 100, 9}, {2, 200, 11}, {3, 300, 9}, {4, 400, 9}, {1, 100, 9}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "category button " << c.Button);
    const TCatalogueFile file = ReadCatalogueFile(CataloguePath(c.Base));
    EXPECT_TRUE(file.HasUtf8Bom);
    ASSERT_EQ(file.Lines.size(), c.Lines);

    ASSERT_NO_FATAL_FAILURE(ShowCategory(c.Button));
    EXPECT_EQ(items_->Captions(), file.Lines);
    for (int i = 0; i < items_->Count(); ++i) EXPECT_EQ(items_->ImageIndex(i), c.Base / 100) << "item " << i;
    ASSERT_TRUE(RoundTrip()) << "the program does not answer";
    EXPECT_TRUE(OtherVisibleWindows().empty()) << "showing a catalogue opened a window";
  }
}

TEST_F(MainWindowTest, ClickingTheShownCategoryAgainReloadsTheSameList) {
  ASSERT_NO_FATAL_FAILURE(ShowCategory(2));
  const std::vector<String> first = items_->Captions();

  // A selected item marks the old list: the reloaded items come unselected.
  const RECT bounds = items_->ItemRect(0);
  const TScreenPoint item = ReachablePointIn(list_, bounds);
  ASSERT_TRUE(item.Reachable);
  ASSERT_TRUE(ClickAt(item.Point));
  ASSERT_TRUE(WaitUntil([&] { return items_->SelectedIndex() == 0; }, 5000));

  ASSERT_NO_FATAL_FAILURE(ClickCategory(2));
  EXPECT_TRUE(WaitUntil([&] { return items_->SelectedIndex() == -1; }, 5000))
      << "the second click on the shown category did not reload the list";
  EXPECT_EQ(items_->Count(), static_cast<int>(first.size()));
  EXPECT_EQ(items_->Captions(), first);
}

// A copy of the program whose first catalogue has one line more than the category has tweaks: the
// extra item (id 110) shows and opening it does nothing.
class ExtraLineTest : public MainWindowFixture {
 protected:
  static constexpr wchar_t kExtraCaption[] = L"多出的一行";

  String PrepareProgram(const String& workDir) override {
    const std::filesystem::path built(BuiltProgram());
    const std::filesystem::path copy = std::filesystem::path(workDir) / L"copy";
    std::filesystem::create_directories(copy / L"view");
    std::error_code error;
    std::filesystem::copy_file(built, copy / built.filename(), error);
    for (int base : {200, 300, 400}) {
      const String name = std::to_wstring(base) + L".txt";
      std::filesystem::copy_file(built.parent_path() / L"view" / name, copy / L"view" / name, error);
    }
    EXPECT_FALSE(error) << "cannot copy the program: " << error.message();
    std::ifstream in(built.parent_path() / L"view" / L"100.txt", std::ios::binary);
    std::string lines((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(copy / L"view" / L"100.txt", std::ios::binary);
    out << lines << "\xE5\xA4\x9A\xE5\x87\xBA\xE7\x9A\x84\xE4\xB8\x80\xE8\xA1\x8C\r\n";  // kExtraCaption
    return (copy / built.filename()).wstring();
  }
};

TEST_F(ExtraLineTest, AnExtraItemShowsAndOpensNothing) {
  ASSERT_NO_FATAL_FAILURE(ShowCategory(1));
  ASSERT_EQ(items_->Count(), 10);
  EXPECT_EQ(items_->Caption(9), kExtraCaption);

  ASSERT_NO_FATAL_FAILURE(OpenItem(9));  // id 110
  // The program takes its input in order: once a later click has selected another item, the
  // double-click before it has been handled; the round trip then finds its loop again. A window the
  // double-click opened would show by now (and would have kept the click from the list).
  SelectItem(6);  // on failure, the windows below say why
  EXPECT_TRUE(RoundTrip()) << "the program does not answer";
  for (HWND window : OtherVisibleWindows())
    ADD_FAILURE() << "a window appeared: class " << ClassNameOf(window) << ", caption " << WindowTextOf(window);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(korvel_.Running());
  EXPECT_TRUE(IsWindowEnabled(korvel_.MainWindow()));

  // The same gesture on a tweak (107) does open its box, so the silence above is the program's.
  Sleep(GetDoubleClickTime() + 100);  // keeps the selecting click apart from the double-click
  ASSERT_NO_FATAL_FAILURE(DoubleClickItem(6));
  HWND box = WaitForOutcomeBox(10000);
  ASSERT_NE(box, nullptr) << "the double-click does not reach the program at all";
  const TBoxContents contents = ReadBox(box);
  ASSERT_EQ(contents.Buttons.size(), 1u);
  ASSERT_NO_FATAL_FAILURE(ClickButton(box, contents.Buttons[0]));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
}
