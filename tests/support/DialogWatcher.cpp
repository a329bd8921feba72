#include "tests/support/DialogWatcher.h"

#include <algorithm>

namespace {

thread_local DialogWatcher* current = nullptr;

constexpr UINT kPollMs = 25;

BOOL CALLBACK CollectVisible(HWND w, LPARAM param) {
  if (IsWindowVisible(w)) reinterpret_cast<std::vector<HWND>*>(param)->push_back(w);
  return TRUE;
}

BOOL CALLBACK CollectAll(HWND w, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(w);
  return TRUE;
}

std::vector<HWND> VisibleTopLevelWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), &CollectVisible, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> Descendants(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(parent, &CollectAll, reinterpret_cast<LPARAM>(&children));
  return children;
}

bool IsPushButton(HWND w) {
  const LONG type = GetWindowLongW(w, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

TSeenDialog Describe(HWND dialog) {
  TSeenDialog seen;
  seen.Handle = dialog;
  seen.ClassName = ClassNameOf(dialog);
  seen.Caption = WindowTextOf(dialog);
  for (HWND child : Descendants(dialog)) {
    if (!IsWindowVisible(child)) continue;
    const String cls = ClassNameOf(child);
    if (_wcsicmp(cls.c_str(), L"Static") == 0) {
      const LONG type = GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK;
      if (type == SS_ICON) {
        if (SendMessageW(child, STM_GETICON, 0, 0)) seen.HasIcon = true;
      } else if (type != SS_BITMAP && type != SS_ENHMETAFILE) {
        const String text = WindowTextOf(child);
        if (!text.empty()) seen.Text += (seen.Text.empty() ? L"" : L"\n") + text;
      }
    } else if (_wcsicmp(cls.c_str(), L"Button") == 0 && IsPushButton(child)) {
      seen.Buttons.push_back({GetDlgCtrlID(child), WindowTextOf(child)});
    }
  }
  return seen;
}

// The visible button with that id, also inside a form's panel; failing that, any visible control
// with the id (a form's own button class). Buttons first: a file dialog's list view has id 1 too.
HWND FindButton(HWND dialog, int id) {
  HWND other = nullptr;
  for (HWND child : Descendants(dialog)) {
    if (GetDlgCtrlID(child) != id || !IsWindowVisible(child)) continue;
    if (_wcsicmp(ClassNameOf(child).c_str(), L"Button") == 0) return child;
    if (!other) other = child;
  }
  return other;
}

void ForceClose(HWND dialog) {
  if (ClassNameOf(dialog) == L"#32770")
    EndDialog(dialog, IDCANCEL);
  else
    PostMessageW(dialog, WM_CLOSE, 0, 0);
}

}  // namespace

String WindowTextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  String text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

HWND FindDescendant(HWND parent, int id, const String& className) {
  for (HWND child : Descendants(parent))
    if (GetDlgCtrlID(child) == id && _wcsicmp(ClassNameOf(child).c_str(), className.c_str()) == 0) return child;
  return nullptr;
}

String ClassNameOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

DialogWatcher::DialogWatcher(int answer, DWORD closeTimeoutMs) : closeTimeout_(closeTimeoutMs), answers_{answer} {
  for (HWND w : VisibleTopLevelWindows()) visibleAtStart_.insert(w);
  current = this;
  timer_ = SetTimer(nullptr, 0, kPollMs, &DialogWatcher::TimerProc);
  if (!timer_) failures_.push_back(L"SetTimer failed");
}

DialogWatcher::~DialogWatcher() {
  if (timer_) KillTimer(nullptr, timer_);
  if (current == this) current = nullptr;
}

void DialogWatcher::SetAnswers(std::vector<int> answers) {
  if (!answers.empty()) answers_ = std::move(answers);
}

int DialogWatcher::PlannedAnswer() const {
  const size_t n = dialogs_.size();
  return answers_[std::min(n, answers_.size() - 1)];
}

void CALLBACK DialogWatcher::TimerProc(HWND, UINT, UINT_PTR, DWORD) {
  if (current) current->Poll();
}

void DialogWatcher::Poll() {
  // OnDialog may run a nested loop (a file dialog filling its list); one poll at a time.
  if (polling_) return;
  polling_ = true;
  const std::vector<HWND> visible = VisibleTopLevelWindows();
  // A window that was hidden may come back as a new dialog (a form shown modally again).
  const auto gone = [&](HWND w) { return std::find(visible.begin(), visible.end(), w) == visible.end(); };
  std::erase_if(handled_, gone);
  std::erase_if(interrupted_, gone);
  std::erase_if(visibleAtStart_, gone);

  // A dialog disabled by a box of its own ("file not found") is answered again once it is back.
  for (HWND w : visible) {
    if (!handled_.count(w)) continue;
    if (!IsWindowEnabled(w)) {
      interrupted_.insert(w);
    } else if (interrupted_.erase(w)) {
      handled_.erase(w);
      std::erase_if(pending_, [w](const TPending& p) { return p.Handle == w; });
    }
  }

  for (HWND w : visible) {
    if (visibleAtStart_.count(w) || handled_.count(w) || !IsWindowEnabled(w)) continue;
    handled_.insert(w);
    Answer(w);
  }

  const DWORD now = GetTickCount();
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (!IsWindow(it->Handle) || !IsWindowVisible(it->Handle)) {
      it = pending_.erase(it);
    } else if (!IsWindowEnabled(it->Handle)) {
      it->SeenAt = now;  // waiting for a box of its own, which has its own timeout
      ++it;
    } else if (now - it->SeenAt > closeTimeout_) {
      failures_.push_back(L"dialog \"" + WindowTextOf(it->Handle) + L"\" did not close; closed by force");
      ForceClose(it->Handle);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  polling_ = false;
}

void DialogWatcher::Answer(HWND dialog) {
  TSeenDialog seen = Describe(dialog);
  int answer = PlannedAnswer();
  if (OnDialog) {
    if (int chosen = OnDialog(dialog, seen)) answer = chosen;
  }
  seen.Answer = answer;
  dialogs_.push_back(seen);
  pending_.push_back({dialog, GetTickCount()});

  HWND button = FindButton(dialog, answer);
  if (!button) {
    failures_.push_back(L"dialog \"" + seen.Caption + L"\" has no button " + std::to_wstring(answer));
    ForceClose(dialog);
    return;
  }
  // Posted to the button's parent, as a click would arrive: the dialog's own loop handles it after
  // this timer returns.
  PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

bool DialogWatcher::WaitForDialogs(size_t count, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (dialogs_.size() < count && GetTickCount() - start < timeoutMs) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
  }
  return dialogs_.size() >= count;
}
