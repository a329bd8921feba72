#pragma once
// Acts inside the modal loop of a framework form, as a user would: from a thread timer (which every
// modal loop dispatches) each step runs once a modal form of the program is showing and enabled
// (no box of its own on top) and holds the focus, one step per tick, so that what one step posted is handled before
// the next. On the first step it starts a DialogWatcher, so that the boxes the form shows (the "提示"
// box, the error box, the colour dialog) are answered while the form itself is left to the steps.
// A form still open some seconds after the last step is closed by force and reported.
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/base/Form.h"
#include "tests/support/DialogWatcher.h"

class ModalDriver {
 public:
  using Step = std::function<void(TCustomForm& form)>;
  explicit ModalDriver(std::vector<Step> steps, int boxAnswer = IDOK);
  ~ModalDriver();
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

  size_t StepsRun() const { return next_; }
  // The boxes seen while the steps ran (empty when no step ran).
  const std::vector<TSeenDialog>& Boxes() const;
  // Set before the first step to look at or fill in the boxes.
  std::function<int(HWND dialog, const TSeenDialog& seen)> OnBox;
  const std::vector<String>& Failures() const { return failures_; }
  bool ClosedByForce() const { return closedByForce_; }

 private:
  static void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD);
  void Tick();
  std::vector<Step> steps_;
  size_t next_ = 0;
  int boxAnswer_;
  UINT_PTR timer_ = 0;
  DWORD doneAt_ = 0;
  DWORD waitingSince_ = 0;
  bool closedByForce_ = false;
  std::unique_ptr<DialogWatcher> watcher_;
  std::vector<String> failures_;
};

// The modal form now showing, or null.
TCustomForm* ShowingModalForm();

// Input as it reaches a window: posted to the window's queue, handled by the running loop.
void PostKey(HWND window, WORD key);
void PostKeyToFocus(WORD key);
// A left click in the middle of a window (or at a client point).
void PostClick(HWND window);
void PostClickAt(HWND window, int x, int y);
// The title bar's close button.
void PostCloseBox(HWND form);
