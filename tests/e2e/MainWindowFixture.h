#pragma once
// Starts the built program from a current directory of its own (holding decoy catalogue files, so
// that reading the catalogue from the current directory instead of the executable's shows), finds
// its controls, and closes it after each test.
//
// The program and this test share a desktop of their own: windows that other programs show on the
// default desktop can then neither cover the program nor take the front or the pointer from it.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "tests/e2e/KorvelProcess.h"
#include "tests/e2e/RemoteListView.h"

class MainWindowFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The program to start; a test may put a copy with catalogues of its own into `workDir`.
  virtual String PrepareProgram(const String& workDir);
  // The built executable.
  static String BuiltProgram();
  // The catalogue file beside the started executable (base 100, 200, 300 or 400).
  String CataloguePath(int base) const;
  // Clicks category button 1..4 at the middle of its bounds on the main window.
  void ClickCategory(int button);
  // Clicks category button 1..4 and waits until the list shows that catalogue (count and image).
  void ShowCategory(int button);
  // Selects item `index` with one click and waits until the list shows it selected.
  void SelectItem(int index);
  // Double-clicks item `index`.
  void DoubleClickItem(int index);
  // Selects item `index` with one click, then double-clicks it, as a user opens a tweak.
  void OpenItem(int index);
  // A round trip through the program's thread (WM_NULL sent and answered): true once the thread has
  // come back to a message loop after what it was doing, so a window that work shows already shows.
  bool RoundTrip() const;
  // Which window has the front, for messages about input that went astray.
  String ForegroundDescription() const;
  // Visible top-level windows of the program other than the main window.
  std::vector<HWND> OtherVisibleWindows() const;
  // The program's "提示" message box, once it is shown; null when none comes in time.
  HWND WaitForOutcomeBox(DWORD timeoutMs) const;
  // Clicks a button of a top-level window of the program (a message box's OK).
  void ClickButton(HWND topLevel, HWND button);
  // Answers the "提示" box that must come with its one button, and returns its text.
  String AnswerOutcomeBox(DWORD timeoutMs);

  KorvelProcess korvel_;
  HWND list_ = nullptr;
  std::unique_ptr<RemoteListView> items_;
  String workDir_;
  String program_;
};

// The main window's category buttons: caption and bounds (left, top, width, height) on the form.
struct TCategoryButton {
  const wchar_t* Caption;
  RECT Bounds;
};
extern const TCategoryButton kCategoryButtons[4];

// What a message box shows: its static text, its visible push buttons, whether an icon shows.
struct TBoxContents {
  String Text;
  std::vector<HWND> Buttons;
  bool HasIcon = false;
};
TBoxContents ReadBox(HWND box);
