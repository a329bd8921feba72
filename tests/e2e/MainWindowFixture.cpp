/*
 * Drives the started program through its window as a user would. SetUpTestSuite creates a private
 * desktop and moves the test thread onto it. SetUp writes decoy catalogues into a fresh work
 * directory, starts the program there on that desktop and attaches a RemoteListView to its list.
 * TearDown releases that view before closing the program and deleting the directory. The click
 * helpers bring the target to the front, click at a point found reachable, and then poll the list
 * instead of sleeping. Outcome boxes are found by dialog class and caption, read through their
 * visible children and answered with their single button.
 */
#include "tests/e2e/MainWindowFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/e2e/CatalogueFile.h"
#include "tests/e2e/UserInput.h"

// Each RECT holds left, top, left+97 and top+25 on the form's client area. Each button starts 96
// to the right of the one before, so button 2 spans 112..209 across and 13..38 down.
const TCategoryButton kCategoryButtons[4] = {
    {L"系统设置", {16, 13, 16 + 97, 13 + 25}},
    {L"个性设置", {112, 13, 112 + 97, 13 + 25}},
    {L"系统优化", {208, 13, 208 + 97, 13 + 25}},
    {L"IE管理", {304, 13, 304 + 97, 13 + 25}},
};

namespace {
// The start timeout covers waiting for the main window, the close timeout waiting for the process
// to end after WM_CLOSE, and the react timeout waiting for the list or the thread to answer.
constexpr DWORD kStartTimeoutMs = 30000;
constexpr DWORD kCloseTimeoutMs = 10000;
constexpr DWORD kReactTimeoutMs = 5000;
// The same name serves SetUpTestSuite, which creates the desktop, and Start, which launches the
// program onto it.
constexpr wchar_t kDesktop[] = L"KorvelE2E";

// Keeps the trailing backslash, so C:\a\p.exe gives C:\a\. A path with no backslash gives an empty
// string, because npos + 1 wraps to 0.
String FolderOf(const String& path) { return path.substr(0, path.find_last_of(L'\\') + 1); }

// Catalogue files in the current directory whose captions a correct program never shows.
void WriteDecoyCatalogues(const String& dir) {
  std::filesystem::create_directories(std::filesystem::path(dir) / L"view");
  for (int base : {100, 200, 300, 400}) {
    // Binary mode keeps the CR LF endings as written. Each decoy has two lines, so a list showing
    // them reveals that the program read the current directory.
    std::ofstream out(std::filesystem::path(dir) / L"view" / (std::to_wstring(base) + L".txt"), std::ios::binary);
    out << "decoy from the current directory\r\nsecond decoy\r\n";
  }
}
}  // namespace

// The build passes the executable's path as the build machine sees it; under Wine a Unix path lies
// on drive Z:.
String MainWindowFixture::BuiltProgram() {
  String path;
  // Each narrow char is widened on its own, and forward slashes become backslashes. A leading
  // backslash then gets drive Z:, so /build/k.exe becomes Z:\build\k.exe.
  for (const char* c = KORVEL_EXE; *c; ++c) path += static_cast<wchar_t>(*c == '/' ? '\\' : *c);
  if (!path.empty() && path[0] == L'\\') path = L"Z:" + path;
  return path;
}

// The base fixture ignores the work directory and runs the built executable where it lies.
String MainWindowFixture::PrepareProgram(const String&) { return BuiltProgram(); }

String MainWindowFixture::CataloguePath(int base) const {
  // Resolved against program_, so when PrepareProgram returns a copy, the copy's catalogues are
  // the ones read.
  return FolderOf(program_) + L"view\\" + std::to_wstring(base) + L".txt";
}

void MainWindowFixture::SetUpTestSuite() {
  // Kept open for the whole run: the desktop lives as long as a handle to it or a window on it.
  static HDESK desktop = CreateDesktopW(kDesktop, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  ASSERT_NE(desktop, nullptr) << "CreateDesktopW failed with error " << GetLastError();
  // Moving this test thread onto the program's desktop puts the windows it looks for and the input
  // it sends on the same desktop. The static handle means later suites reuse the first result.
  ASSERT_TRUE(SetThreadDesktop(desktop)) << "SetThreadDesktop failed with error " << GetLastError();
}

void MainWindowFixture::SetUp() {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  // Named by the test process id, so separate test processes get separate directories. Tests
  // within one process reuse the name after TearDown has removed the directory.
  workDir_ = String(temp) + L"korvel-e2e-" + std::to_wstring(GetCurrentProcessId());
  WriteDecoyCatalogues(workDir_);

  program_ = PrepareProgram(workDir_);
  // A fatal failure raised inside an override of PrepareProgram stops SetUp here, before the
  // program is started.
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(korvel_.Start(program_, workDir_, kDesktop, kStartTimeoutMs)) << korvel_.Error();
  // The first TListView child of the main window is taken as the list.
  list_ = FindWindowExW(korvel_.MainWindow(), nullptr, L"TListView", nullptr);
  ASSERT_NE(list_, nullptr) << "no TListView child on the main window";
  items_ = std::make_unique<RemoteListView>(korvel_.Process(), list_);
  ASSERT_TRUE(items_->Valid()) << "no memory could be allocated in the program's process";
}

void MainWindowFixture::TearDown() {
  // The remote view is dropped before the program is closed, while the process handle it was given
  // is still open.
  items_.reset();
  if (korvel_.Running()) {
    EXPECT_TRUE(korvel_.Close(kCloseTimeoutMs)) << "the program did not end after WM_CLOSE";
  }
  std::error_code ignored;
  // The error_code overload reports failures instead of throwing, so a directory that cannot be
  // removed is left behind without failing the test.
  std::filesystem::remove_all(workDir_, ignored);
}

void MainWindowFixture::ClickCategory(int button) {
  // button is 1-based, 1..4. The click lands at the centre, so button 1 is clicked at (64, 25) on
  // the form.
  const RECT& bounds = kCategoryButtons[button - 1].Bounds;
  ASSERT_TRUE(BringToFront(korvel_.MainWindow())) << "the main window did not come to the front";
  const TScreenPoint point =
      ScreenPointOf(korvel_.MainWindow(), {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2});
  ASSERT_TRUE(point.Reachable) << "another window covers category button " << button;
  ASSERT_TRUE(ClickAt(point.Point)) << "the click on category button " << button << " was not sent";
}

void MainWindowFixture::ShowCategory(int button) {
  ASSERT_NO_FATAL_FAILURE(ClickCategory(button));
  // Button 2, for example, reads view\200.txt beside the started executable.
  const size_t expected = ReadCatalogueFile(CataloguePath(button * 100)).Lines.size();
  ASSERT_TRUE(WaitUntil(
      [&] {
        const int count = items_->Count();
        // The last item's image index must equal the button number, so a previous catalogue with
        // the same count is not taken for the new one. An empty catalogue passes on the count
        // alone.
        return count == static_cast<int>(expected) && (count == 0 || items_->ImageIndex(count - 1) == button);
      },
      kReactTimeoutMs))
      << "category " << button << ": the list shows " << items_->Count() << " items, the file has " << expected;
}

void MainWindowFixture::SelectItem(int index) {
  const RECT bounds = items_->ItemRect(index);
  // A failed or empty rectangle has left not below right.
  ASSERT_LT(bounds.left, bounds.right) << "no bounds for item " << index;
  ASSERT_TRUE(BringToFront(korvel_.MainWindow())) << "the main window did not come to the front; "
                                                   << ForegroundDescription();
  const TScreenPoint point = ReachablePointIn(list_, bounds);
  ASSERT_TRUE(point.Reachable) << "item " << index << " is covered everywhere";
  ASSERT_TRUE(ClickAt(point.Point));
  // Polls the remote selection, because the click is handled asynchronously by the program's
  // thread.
  ASSERT_TRUE(WaitUntil([&] { return items_->SelectedIndex() == index; }, kReactTimeoutMs))
      << "one click did not select item " << index << " (selected: " << items_->SelectedIndex() << "); "
      << ForegroundDescription();
}

void MainWindowFixture::DoubleClickItem(int index) {
  const RECT bounds = items_->ItemRect(index);
  ASSERT_LT(bounds.left, bounds.right) << "no bounds for item " << index;
  ASSERT_TRUE(BringToFront(korvel_.MainWindow())) << "the main window lost the front; " << ForegroundDescription();
  const TScreenPoint point = ReachablePointIn(list_, bounds);
  ASSERT_TRUE(point.Reachable) << "item " << index << " got covered";
  ASSERT_TRUE(DoubleClickAt(point.Point));
}

void MainWindowFixture::OpenItem(int index) {
  ASSERT_NO_FATAL_FAILURE(SelectItem(index));
  // Let the double-click interval pass, so the selecting click and the double-click stay apart.
  Sleep(GetDoubleClickTime() + 100);
  ASSERT_NO_FATAL_FAILURE(DoubleClickItem(index));
}

bool MainWindowFixture::RoundTrip() const {
  DWORD_PTR answer = 0;
  // SendMessageTimeoutW returns zero when the message is not handled within the timeout. A thread
  // stuck in work fails here, while any message loop it runs, a modal box's included, answers.
  return SendMessageTimeoutW(korvel_.MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, kReactTimeoutMs, &answer) != 0;
}

String MainWindowFixture::ForegroundDescription() const {
  HWND front = GetForegroundWindow();
  DWORD owner = 0;
  GetWindowThreadProcessId(front, &owner);
  return L"front window: class " + ClassNameOf(front) + L", caption \"" + WindowTextOf(front) + L"\", " +
         (owner == korvel_.ProcessId() ? L"of the program" : L"of process " + std::to_wstring(owner));
}

std::vector<HWND> MainWindowFixture::OtherVisibleWindows() const {
  std::vector<HWND> others;
  for (HWND window : korvel_.TopLevelWindows())
    if (window != korvel_.MainWindow() && IsWindowVisible(window)) others.push_back(window);
  return others;
}

HWND MainWindowFixture::WaitForOutcomeBox(DWORD timeoutMs) const {
  // #32770 is the system dialog class that message boxes use, and the caption must match exactly.
  return korvel_.WaitForWindow(L"#32770", L"提示", timeoutMs);
}

void MainWindowFixture::ClickButton(HWND topLevel, HWND button) {
  ASSERT_TRUE(BringToFront(topLevel)) << "the box did not come to the front";
  RECT client = {};
  GetClientRect(button, &client);
  // The search for a reachable point is limited to the button's own client rectangle.
  const TScreenPoint point = ReachablePointIn(button, client);
  ASSERT_TRUE(point.Reachable) << "the button is covered";
  ASSERT_TRUE(ClickAt(point.Point));
}

String MainWindowFixture::AnswerOutcomeBox(DWORD timeoutMs) {
  HWND box = WaitForOutcomeBox(timeoutMs);
  if (!box) {
    ADD_FAILURE() << "no \"提示\" box; " << ForegroundDescription();
    return L"";
  }
  const TBoxContents contents = ReadBox(box);
  EXPECT_FALSE(IsWindowEnabled(korvel_.MainWindow())) << "the main window takes input while the box is up";
  EXPECT_EQ(contents.Buttons.size(), 1u);
  // With zero or several buttons nothing is clicked, so the box stays up and the wait below fails.
  if (contents.Buttons.size() == 1) ClickButton(box, contents.Buttons[0]);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000)) << "OK did not close the box";
  // The text is returned even when the checks above failed, so the caller can still compare it.
  return contents.Text;
}

TBoxContents ReadBox(HWND box) {
  TBoxContents contents;
  for (HWND child : VisibleChildren(box)) {
    const String cls = ClassNameOf(child);
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    // Class names are compared case-insensitively, so differently cased registrations of Button
    // and Static are still caught.
    if (_wcsicmp(cls.c_str(), L"Button") == 0) {
      contents.Buttons.push_back(child);
    } else if (_wcsicmp(cls.c_str(), L"Static") == 0) {
      // An icon static may stay in a box without an icon; only one holding an icon shows one.
      if ((style & SS_TYPEMASK) == SS_ICON) {
        // OR-ing means a single icon-holding static is enough, even when other icon statics are
        // empty.
        contents.HasIcon = contents.HasIcon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
      } else if (!WindowTextOf(child).empty()) {
        // Text statics are joined with line feeds in z-order, so "a" then "b" give "a\nb"; empty
        // statics are skipped.
        contents.Text += (contents.Text.empty() ? L"" : L"\n") + WindowTextOf(child);
      }
    }
  }
  return contents;
}
