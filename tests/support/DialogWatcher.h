#pragma once
// Watches for dialogs that code under test shows on this thread (system message boxes "#32770",
// file dialogs, modal forms), records what each one showed and answers it by pressing a button.
//
// It polls the thread's top-level windows from a thread timer, which every modal loop dispatches,
// so it works whatever loop is running. A dialog that shows a box of its own and stays open (a file
// dialog refusing a name) is answered again once the box is gone. A dialog that is still open some
// time after it was answered (no such button, or the press did not close it) is closed by force and
// reported as a failure, so a test fails instead of hanging.
#include <windows.h>

#include <functional>
#include <set>
#include <vector>

#include "framework/core/Types.h"

struct TSeenButton {
  int Id;
  String Text;
};

struct TSeenDialog {
  HWND Handle = nullptr;
  String ClassName;
  String Caption;
  String Text;  // the visible static texts, joined by '\n' (a message box has exactly one)
  std::vector<TSeenButton> Buttons;  // the visible push buttons, in window order
  bool HasIcon = false;              // a visible static showing an icon
  int Answer = 0;                    // the command pressed
};

class DialogWatcher {
 public:
  // Every dialog is answered with `answer` (IDOK, IDCANCEL, IDYES...) unless SetAnswers says otherwise.
  explicit DialogWatcher(int answer = IDOK, DWORD closeTimeoutMs = 10000);
  ~DialogWatcher();
  DialogWatcher(const DialogWatcher&) = delete;
  DialogWatcher& operator=(const DialogWatcher&) = delete;

  // The n-th dialog is answered with answers[n]; the last one repeats.
  void SetAnswers(std::vector<int> answers);
  // Called with each dialog before it is answered (fill in an edit, look at a list...). A non-zero
  // result is the command to press instead of the planned answer.
  std::function<int(HWND dialog, const TSeenDialog& seen)> OnDialog;

  const std::vector<TSeenDialog>& Dialogs() const { return dialogs_; }
  // What went wrong: a dialog lacking the wanted button, or one that did not close in time.
  const std::vector<String>& Failures() const { return failures_; }

  // Runs the thread's messages until `count` dialogs were seen or the time is up.
  bool WaitForDialogs(size_t count, DWORD timeoutMs);

 private:
  static void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD);
  void Poll();
  void Answer(HWND dialog);
  int PlannedAnswer() const;

  struct TPending {
    HWND Handle;
    DWORD SeenAt;
  };
  UINT_PTR timer_ = 0;
  DWORD closeTimeout_;
  std::vector<int> answers_;
  std::set<HWND> visibleAtStart_;
  std::set<HWND> handled_;
  std::set<HWND> interrupted_;  // answered, then disabled by a nested box
  std::vector<TPending> pending_;
  std::vector<TSeenDialog> dialogs_;
  std::vector<String> failures_;
  bool polling_ = false;
};

String WindowTextOf(HWND window);
String ClassNameOf(HWND window);
// The first descendant with that control id and window class (case-insensitive), or null.
HWND FindDescendant(HWND parent, int id, const String& className);
