/*
 * Observe runs as a small state machine over the visible windows it is shown before each walk
 * event. A run starts when the main window gains company, and its tweak is taken from the selected
 * list item. It ends when the main window is alone and enabled again. While it runs, radio
 * choices, input text and panel colour are gathered into state_. Each new message box is counted,
 * and a success box has CheckWritten test that state before the sentinel is re-armed.
 */
#include "tests/e2e/RandomWalkWrites.h"

#include <algorithm>

#include "tests/e2e/KorvelProcess.h"
#include "tests/e2e/MainWindowFixture.h"
#include "tests/e2e/RemoteListView.h"
#include "tests/e2e/WindowQueries.h"

namespace {
struct TRadioSearch {
  std::vector<HWND> Radios;
};

BOOL CALLBACK CollectRadio(HWND child, LPARAM param) {
  if (IsWindowVisible(child) && ClassNameOf(child) == L"TRadioButton")
    reinterpret_cast<TRadioSearch*>(param)->Radios.push_back(child);
  return TRUE;
}

// The index of the checked radio item, items counted by rows from the top, left to right in a row.
int CheckedRadio(HWND dialog) {
  TRadioSearch search;
  EnumChildWindows(dialog, CollectRadio, reinterpret_cast<LPARAM>(&search));
  std::vector<std::pair<POINT, HWND>> placed;
  for (HWND radio : search.Radios) {
    RECT r;
    GetWindowRect(radio, &r);
    placed.push_back({{r.left, r.top}, radio});
  }
  // Reading order sorts by top edge first and by left edge only within an equal top. Radios with
  // tops 40, 40, 70 and lefts 10, 120, 10 get indices 0, 1, 2; -1 below means none is checked.
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
  });
  for (size_t i = 0; i < placed.size(); ++i)
    if (SendMessageW(placed[i].second, BM_GETCHECK, 0, 0) == BST_CHECKED) return static_cast<int>(i);
  return -1;
}

// The colour at the middle of the dialog's panel, read from the screen while nothing covers it.
std::optional<COLORREF> PanelColour(HWND dialog) {
  HWND panel = FindChild(dialog, {L"TPanel"});
  if (!panel) return std::nullopt;
  RECT r;
  GetWindowRect(panel, &r);
  const POINT middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  // Without this check a pixel of a window lying over the panel would be read. Nullopt leaves the
  // colour last read in state_.
  if (WindowFromPoint(middle) != panel) return std::nullopt;
  HDC screen = GetDC(nullptr);
  const COLORREF shown = GetPixel(screen, middle.x, middle.y);
  ReleaseDC(nullptr, screen);
  if (shown == CLR_INVALID) return std::nullopt;
  return shown;
}

bool IsChoiceDialog(const String& cls) { return cls == L"TForm2" || cls == L"TForm3" || cls == L"TForm4"; }

struct TChildClasses {
  bool OnlyButtonsAndTexts = true;
};

BOOL CALLBACK CheckChildClass(HWND child, LPARAM param) {
  const String cls = ClassNameOf(child);
  // Any other class marks a common dialog, and returning FALSE stops the enumeration there; a
  // #32770 with no children stays a message box.
  if (_wcsicmp(cls.c_str(), L"Button") != 0 && _wcsicmp(cls.c_str(), L"Static") != 0) {
    reinterpret_cast<TChildClasses*>(param)->OnlyButtonsAndTexts = false;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

bool IsMessageBox(HWND window) {
  if (ClassNameOf(window) != L"#32770") return false;
  TChildClasses classes;
  EnumChildWindows(window, CheckChildClass, reinterpret_cast<LPARAM>(&classes));
  return classes.OnlyButtonsAndTexts;
}

void WalkWriteTracker::Observe(HWND mainWindow, const std::vector<HWND>& visible, const RemoteListView& list,
                               std::vector<String>& failures) {
  std::vector<HWND> others;
  for (HWND window : visible)
    if (window != mainWindow) others.push_back(window);
  const bool resting = others.empty() && IsWindowEnabled(mainWindow);

  if (resting) {
    // Whatever the tweak did without reporting it (a refused entry, a cancelled dialog) goes too.
    if (running_ && tweak_) PrepareSentinel(*tweak_);
    running_ = false;
    tweak_ = nullptr;
    // Clearing seen_ lets a handle reused in a later run be counted again.
    state_ = {};
    seen_.clear();
    return;
  }
  if (!running_) {
    running_ = true;
    const int selected = list.SelectedIndex();
    // The category picture times 100 plus the one-based place: image 1 and item 3 give 1*100+3+1 =
    // 104. With nothing selected the id is 0.
    tweakId_ = selected >= 0 ? list.ImageIndex(selected) * 100 + selected + 1 : 0;
    tweak_ = FindTweak(tweakId_);
  }

  // The dialogs first: a box that appears now was raised by what they show now.
  for (HWND window : others) {
    const String cls = ClassNameOf(window);
    if (IsChoiceDialog(cls)) {
      state_.CheckedIndex = CheckedRadio(window);
    } else if (cls == L"TForm") {
      if (HWND edit = FindChild(window, {L"TEdit", L"Edit"})) state_.Text = ControlText(edit);
    } else if (cls == L"TForm5" && IsWindowEnabled(window)) {
      if (auto shown = PanelColour(window)) state_.PanelColour = shown;
    }
    // Each window is counted once per run. #32770 windows are skipped here, so the box loop's own
    // seen_ insert is their first.
    if (cls != L"#32770" && seen_.insert(window).second) ++dialogsSeen_[cls];
  }
  for (HWND window : others) {
    if (!IsMessageBox(window) || !seen_.insert(window).second) continue;
    const String text = ReadBox(window).Text;
    ++boxesSeen_[text];
    // Boxes with any other text, such as refusals, are only counted.
    if (!tweak_ || text != SuccessText(*tweak_)) continue;
    const String wrong = CheckWritten(*tweak_, state_);
    if (!wrong.empty())
      failures.push_back(L"tweak " + std::to_wstring(tweakId_) + L" reported \"" + text + L"\" but " + wrong);
    ++writesChecked_[tweakId_];
    // The sentinel is re-armed after each check, so a second success box in the same run must show
    // a fresh write.
    PrepareSentinel(*tweak_);
  }
}
