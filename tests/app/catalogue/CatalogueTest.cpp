// The main window against real catalogue files beside the test executable: start state, line
// ends, untrimmed captions, blank lines shifting ids, encodings, missing and empty files, reloads,
// images, and dispatch by the id each item carries.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/AppRegistration.h"
#include "app/Unit1.h"
#include "framework/core/Text.h"
#include "framework/ui/base/Application.h"
#include "tests/support/DialogWatcher.h"

namespace {

// UTF-8 lets captions compare with the test's UTF-8 literals and print readably in failure
// messages.
std::string Narrow(const String& s) { return StringToUtf8(s); }

// A file without a byte-order mark is read in the ANSI code page; these carry one.
const std::string kBom = "\xEF\xBB\xBF";

class CatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterAppClasses(); }

  void SetUp() override {
    // Each test gets a fresh, shown form, so button and list state never carry over from one test
    // to the next.
    form = new TForm1(Application);
    form->Show();
  }
  void TearDown() override {
    delete form;
    // All four catalogue files are removed after every test, so a file written by one test cannot
    // be read by the next.
    for (int base : {100, 200, 300, 400}) DeleteFileW(TForm1::CataloguePath(base).c_str());
  }

  static void WriteCatalogue(int base, const std::string& bytes) {
    String path = TForm1::CataloguePath(base);
    // The folder is created first because ofstream does not create directories; if it already
    // exists, the call fails and changes nothing.
    CreateDirectoryW(path.substr(0, path.find_last_of(L'\\')).c_str(), nullptr);
    // Binary mode writes the bytes exactly, so line ends and byte-order marks reach the file as
    // each case spells them.
    std::ofstream(Narrow(path).c_str(), std::ios::binary) << bytes;
  }

  // A click on a category button, the way the mouse gives it to the form.
  void ClickCategory(TSpeedButton* button) {
    // The messages go to the form's window, not the button's, so the point is in form client
    // coordinates, 5 pixels inside the button's top-left corner.
    const LPARAM at = MAKELPARAM(button->Left() + 5, button->Top() + 5);
    SendMessageW(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    // SendMessageW is synchronous, so the down/up pair has been handled before ClickCategory
    // returns and the list can be checked at once.
    SendMessageW(form->Handle(), WM_LBUTTONUP, 0, at);
  }

  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int i = 0; i < form->ListView1->Items().Count(); ++i) captions.push_back(Narrow(form->ListView1->Items()[i]->Caption()));
    return captions;
  }

  std::vector<int> Ids() const {
    std::vector<int> ids;
    // The id comes from the first sub-item, not from the caption, and is expected to be the
    // category base plus the 1-based line number.
    for (int i = 0; i < form->ListView1->Items().Count(); ++i) ids.push_back(StrToInt(form->ListView1->Items()[i]->SubItems().at(0)));
    return ids;
  }

  // What the native control shows, which must agree with the items.
  String NativeCaption(int index) const {
    wchar_t buffer[256] = {};
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = buffer;
    item.cchTextMax = 256;
    // The text is asked from the native control itself, bypassing the item objects, so the two
    // views of the list can be compared.
    SendMessageW(form->ListView1->Handle(), LVM_GETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
    return buffer;
  }

  TForm1* form = nullptr;
};

// Both the item objects and the native control have to report zero items, and the main form has to
// be the only form open.
TEST_F(CatalogueTest, StartsWithNoCategoryDownAnEmptyListAndNoDialog) {
  for (TSpeedButton* b : {form->SpeedButton1, form->SpeedButton2, form->SpeedButton3, form->SpeedButton4})
    EXPECT_FALSE(b->Down()) << Narrow(b->Name());
  EXPECT_EQ(form->ListView1->Items().Count(), 0);
  EXPECT_EQ(SendMessageW(form->ListView1->Handle(), LVM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_EQ(Screen.FormCount(), 1);
  EXPECT_EQ(form->Caption(), L"Korvel系统优化软件 V0.6Pellani版");
  EXPECT_EQ(form->ClientWidth(), 424);
  EXPECT_EQ(form->ClientHeight(), 340);
}

TEST_F(CatalogueTest, LinesBecomeItemsWithIdsByPosition) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> captions;
  };
  // Every case rewrites catalogue 100 and clicks button 1 again, and no expected list includes
  // leftovers, so a reload has to replace the items rather than add to them.
  const Case cases[] = {
      {"CR LF", kBom + "一\r\n二\r\n三\r\n", {"一", "二", "三"}},
      {"LF", kBom + "一\n二\n三", {"一", "二", "三"}},
      {"CR", kBom + "一\r二\r三\r", {"一", "二", "三"}},
      {"mixed", kBom + "一\r\n二\n三\r四", {"一", "二", "三", "四"}},
      {"untrimmed", kBom + "  前后空格  \r\n\t制表\r\n", {"  前后空格  ", "\t制表"}},
      {"blank line shifts later ids", kBom + "一\r\n\r\n三\r\n", {"一", "", "三"}},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF一\r\n二\r\n", {"一", "二"}},
      {"UTF-16 LE byte-order mark", std::string("\xFF\xFE\x00\x4E\x0D\x00\x0A\x00\x8C\x4E", 10), {"一", "二"}},
      {"ANSI (code page 936)", "\xD2\xBB\r\n\xB6\xFE\r\n", {"一", "二"}},
      {"extra lines", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
  };
  // The ANSI case matches its expected captions only under code page 936, so the test stops on any
  // other system code page.
  ASSERT_EQ(GetACP(), 936u);
  for (const Case& c : cases) {
    WriteCatalogue(100, c.file);
    ClickCategory(form->SpeedButton1);
    EXPECT_EQ(Captions(), c.captions) << c.what;
    std::vector<int> ids;
    // Ids are the base plus the 1-based position. The blank-line case gives 101, 102, 103: the
    // blank line takes 102, so the third line gets 103.
    for (size_t k = 0; k < c.captions.size(); ++k) ids.push_back(100 + static_cast<int>(k) + 1);
    EXPECT_EQ(Ids(), ids) << c.what;
    for (size_t k = 0; k < c.captions.size(); ++k)
      EXPECT_EQ(Narrow(NativeCaption(static_cast<int>(k))), c.captions[k]) << c.what;
  }
}

TEST_F(CatalogueTest, EachCategoryLoadsItsOwnFileWithItsOwnImage) {
  // Member pointers let the loop reach each button of whichever form the fixture created.
  const std::pair<TSpeedButton* TForm1::*, int> categories[] = {
      {&TForm1::SpeedButton1, 100}, {&TForm1::SpeedButton2, 200}, {&TForm1::SpeedButton3, 300}, {&TForm1::SpeedButton4, 400}};
  for (auto [button, base] : categories) WriteCatalogue(base, kBom + "甲\r\n乙\r\n");
  for (auto [button, base] : categories) {
    ClickCategory(form->*button);
    ASSERT_EQ(form->ListView1->Items().Count(), 2) << base;
    EXPECT_EQ(Ids(), (std::vector<int>{base + 1, base + 2}));
    // The image index is base/100: 1 for category 100 and 4 for category 400.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(form->ListView1->Items()[i]->ImageIndex(), base / 100);
    // Exactly one button of the group is down: the one clicked last.
    for (auto [other, otherBase] : categories) EXPECT_EQ((form->*other)->Down(), otherBase == base) << base << " " << otherBase;
  }
}

// A second click on a button that is already down still reloads, and ids start again at base+1
// instead of continuing from the first load.
TEST_F(CatalogueTest, ClickingTheDownButtonAgainReloadsWithTheSameIds) {
  WriteCatalogue(300, kBom + "旧\r\n");
  ClickCategory(form->SpeedButton3);
  WriteCatalogue(300, kBom + "新一\r\n新二\r\n");
  ClickCategory(form->SpeedButton3);
  EXPECT_TRUE(form->SpeedButton3->Down());
  EXPECT_EQ(Captions(), (std::vector<std::string>{"新一", "新二"}));
  EXPECT_EQ(Ids(), (std::vector<int>{301, 302}));
}

TEST_F(CatalogueTest, EmptyFileGivesAnEmptyListAndNoError) {
  // A completely empty file, without even a byte-order mark, gives no items and no dialog.
  WriteCatalogue(200, "");
  DialogWatcher watcher;
  ClickCategory(form->SpeedButton2);
  EXPECT_EQ(form->ListView1->Items().Count(), 0);
  EXPECT_TRUE(watcher.Dialogs().empty());
}

TEST_F(CatalogueTest, MissingFileShowsTheErrorWithThePathAndLeavesTheListEmptyAndTheButtonDown) {
  // Loading category 1 first shows that the failed load empties a list that had an item; deleting
  // file 400 makes sure it is missing even if an earlier run left one behind.
  WriteCatalogue(100, "一\r\n");
  ClickCategory(form->SpeedButton1);
  ASSERT_EQ(form->ListView1->Items().Count(), 1);
  DeleteFileW(TForm1::CataloguePath(400).c_str());

  DialogWatcher watcher;
  ClickCategory(form->SpeedButton4);
  ASSERT_EQ(watcher.Dialogs().size(), 1u);
  EXPECT_EQ(watcher.Dialogs()[0].Caption, L"catalogue_tests");  // the executable's name
  EXPECT_NE(watcher.Dialogs()[0].Text.find(TForm1::CataloguePath(400)), String::npos)
      << Narrow(watcher.Dialogs()[0].Text);
  EXPECT_EQ(form->ListView1->Items().Count(), 0);
  EXPECT_EQ(SendMessageW(form->ListView1->Handle(), LVM_GETITEMCOUNT, 0, 0), 0);
  // The clicked button stays down and the previous one is released, even though the load failed.
  EXPECT_TRUE(form->SpeedButton4->Down());
  EXPECT_FALSE(form->SpeedButton1->Down());
}

TEST_F(CatalogueTest, CatalogueIsFoundFromAnotherCurrentDirectory) {
  WriteCatalogue(100, kBom + "一\r\n");
  wchar_t saved[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, saved);
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  // From the temp directory, the catalogue has to be found without relying on the current
  // directory; the directory is put back before any expectation can fail.
  SetCurrentDirectoryW(temp);
  ClickCategory(form->SpeedButton1);
  SetCurrentDirectoryW(saved);
  EXPECT_EQ(Captions(), std::vector<std::string>{"一"});
}

TEST_F(CatalogueTest, DoubleClickDispatchesByTheCarriedIdNotTheCaption) {
  // Item 7 of the first category is id 107, which clears the recent-documents list.
  WriteCatalogue(100, kBom + "1\n2\n3\n4\n5\n6\n文档记录\n8\n9\n10\n");
  ClickCategory(form->SpeedButton1);
  form->ListView1->Items()[6]->SetCaption(L"改过的标题");  // editing a caption changes nothing
  HKEY key;
  // The subkey guarantees a RecentDocs key exists for the clear to remove; afterwards the whole
  // RecentDocs key must be gone, not just this subkey.
  RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs\\.txt", 0,
                  nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  RegCloseKey(key);

  DialogWatcher watcher;
  form->ListView1->SetItemIndex(6);
  // The handler is called directly after setting ItemIndex, instead of sending a real
  // double-click.
  form->ListView1DblClick(form->ListView1);
  ASSERT_EQ(watcher.Dialogs().size(), 1u);
  EXPECT_EQ(watcher.Dialogs()[0].Caption, L"提示");
  EXPECT_EQ(watcher.Dialogs()[0].Text, L"清空完成");
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs", 0,
                          KEY_READ, &key),
            ERROR_SUCCESS);

  // Id 110, beyond the category's tweaks, and a double-click with nothing selected do nothing.
  form->ListView1->SetItemIndex(9);
  form->ListView1DblClick(form->ListView1);
  form->ListView1->SetItemIndex(-1);
  form->ListView1DblClick(form->ListView1);
  // Still one dialog: neither id 110 nor an empty selection shows anything.
  EXPECT_EQ(watcher.Dialogs().size(), 1u);
}

}  // namespace
