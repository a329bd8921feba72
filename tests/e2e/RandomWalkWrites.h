#pragma once
// Follows the tweaks that the walk opens and checks every write that the program reports as done.
//
// Before each event the walk shows it the program's visible windows. A tweak starts when the main
// window stops being alone (its id follows from the selected list item, which cannot change while a
// modal window is up: the item's picture is its category, its place the rest of the id) and ends when it is alone and enabled again. Meanwhile the checked radio item of a
// choice dialog and the text of an input box are followed; when a "提示" box with the tweak's
// success text appears, the registry must hold what that state writes. The tweak's values are kept
// in a sentinel state (absent, or present where the tweak removes them) whenever no tweak runs.
#include <windows.h>

#include <map>
#include <set>
#include <vector>

#include "framework/core/Types.h"
#include "tests/e2e/RandomWalkTweaks.h"

class RemoteListView;

class WalkWriteTracker {
 public:

  // Sees the program's visible top-level windows; appends a description of every reported write
  // that the registry does not show.
  void Observe(HWND mainWindow, const std::vector<HWND>& visible, const RemoteListView& list,
               std::vector<String>& failures);

  // Figures for the report.
  const std::map<String, int>& DialogsSeen() const { return dialogsSeen_; }
  const std::map<String, int>& BoxesSeen() const { return boxesSeen_; }
  const std::map<int, int>& WritesChecked() const { return writesChecked_; }

 private:
  bool running_ = false;
  const TTweak* tweak_ = nullptr;
  int tweakId_ = 0;
  TDialogState state_;
  std::set<HWND> seen_;
  std::map<String, int> dialogsSeen_;
  std::map<String, int> boxesSeen_;
  std::map<int, int> writesChecked_;
};

// A system message box (only buttons and texts), as against a common dialog (file, colour).
bool IsMessageBox(HWND window);
