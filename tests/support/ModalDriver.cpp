/*
 * Runs test steps inside a framework form's modal loop from a thread timer: each tick looks for
 * the showing modal form and, once it is enabled and holds the focus, runs the next step, one per
 * tick. A DialogWatcher created on the first usable tick answers the form's boxes through OnBox,
 * and a form still open kGiveUpMs after the last step gets mrAbort.
 */
#include "tests/support/ModalDriver.h"

namespace {
// Only the newest driver on this thread is ticked; a destructor clears the pointer only while it
// still points at that driver.
thread_local ModalDriver* current = nullptr;
constexpr UINT kTickMs = 30;
constexpr DWORD kGiveUpMs = 5000;
const std::vector<TSeenDialog> kNoBoxes;
}  // namespace

TCustomForm* ShowingModalForm() {
  for (int i = Screen.FormCount() - 1; i >= 0; --i) {
    TCustomForm* f = Screen.Forms(i);
    if (f->IsModal() && f->HandleAllocated() && IsWindowVisible(f->Handle())) return f;
  }
  return nullptr;
}

ModalDriver::ModalDriver(std::vector<Step> steps, int boxAnswer) : steps_(std::move(steps)), boxAnswer_(boxAnswer) {
  current = this;
  timer_ = SetTimer(nullptr, 0, kTickMs, &ModalDriver::TimerProc);
}

ModalDriver::~ModalDriver() {
  if (timer_) KillTimer(nullptr, timer_);
  if (current == this) current = nullptr;
}

const std::vector<TSeenDialog>& ModalDriver::Boxes() const { return watcher_ ? watcher_->Dialogs() : kNoBoxes; }

void CALLBACK ModalDriver::TimerProc(HWND, UINT, UINT_PTR, DWORD) {
  if (current) current->Tick();
}

void ModalDriver::Tick() {
  TCustomForm* form = ShowingModalForm();
  // A disabled form has a box of its own on top, which the watcher answers; the steps wait until
  // that box is gone.
  if (!form || !IsWindowEnabled(form->Handle())) return;
  if (!watcher_) {
    waitingSince_ = GetTickCount();
    watcher_ = std::make_unique<DialogWatcher>(boxAnswer_);
    watcher_->OnDialog = [this](HWND dialog, const TSeenDialog& seen) { return OnBox ? OnBox(dialog, seen) : 0; };
  }
  if (next_ < steps_.size()) {
    // Input goes where the focus is: wait until the form is active again (after a box of its own,
    // the system gives the activation back a little later).
    const HWND focus = GetFocus();
    const bool focusInForm = focus && (focus == form->Handle() || IsChild(form->Handle(), focus));
    // Without the focus a step waits at most kGiveUpMs and then runs anyway, so a lost activation
    // slows a test instead of stalling it.
    if (!focusInForm && GetTickCount() - waitingSince_ < kGiveUpMs) return;
    steps_[next_++](*form);
    waitingSince_ = GetTickCount();
    if (next_ == steps_.size()) doneAt_ = GetTickCount();
    return;
  }
  if (GetTickCount() - doneAt_ > kGiveUpMs) {
    failures_.push_back(L"form \"" + form->Caption() + L"\" still open after the last step; closed by force");
    closedByForce_ = true;
    form->SetModalResult(mrAbort);
  }
}

void PostKey(HWND window, WORD key) {
  const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
  PostMessageW(window, WM_KEYDOWN, key, 1 | (scan << 16));
  // The key-up lParam adds bits 30 and 31 (key was down, now being released) to the repeat count
  // of 1 and the scan code.
  PostMessageW(window, WM_KEYUP, key, 1 | (scan << 16) | (1u << 30) | (1u << 31));
}

void PostKeyToFocus(WORD key) {
  // Without a focus (the system still moving the activation) the key goes to the modal form itself.
  HWND focus = GetFocus();
  TCustomForm* form = ShowingModalForm();
  PostKey(focus ? focus : form ? form->Handle() : nullptr, key);
}

void PostClickAt(HWND window, int x, int y) {
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void PostClick(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  PostClickAt(window, r.right / 2, r.bottom / 2);
}

void PostCloseBox(HWND form) { PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0); }
