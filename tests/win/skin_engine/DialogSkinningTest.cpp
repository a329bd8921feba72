// Every dialog of the program is skinned while it shows, the way a user meets it: the main window
// carries the shipped skin, each dialog is launched as the program launches it, and the skin
// manager's hook gives it a form skinner at its activation. Afterwards the skinner is gone, and a
// thousand showings of one dialog leave no skinner, window, GDI or USER object behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/AppRegistration.h"
#include "app/RegistryOperations.h"
#include "app/Unit1.h"
#include "framework/core/Text.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/dialogs/InputQuery.h"
#include "skin/controls/SkinManager.h"
#include "skin/controls/SkinMessages.h"
#include "skin/forms/WinSkinForm.h"
#include "tests/support/GdiRoom.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/ActivationWatch.h"
#include "tests/win/skin_engine/MainFormFixture.h"

namespace {

// Deadlines: generous, since a loaded 2-core machine under Wine can be slow; they only bound a
// failure, a passing run never waits for them.
constexpr DWORD kSkinDeadlineMs = 5000;
constexpr DWORD kPurgeDeadlineMs = 10000;
constexpr DWORD kForceCloseMs = 15000;

String ClassOf(HWND window) { return WindowClassName(window); }

String TextOf(HWND window) {
  wchar_t text[200] = {};
  GetWindowTextW(window, text, 200);
  return text;
}

SIZE ClientSize(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

SIZE OuterSize(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

BOOL CALLBACK CountWindow(HWND, LPARAM counter) {
  ++*reinterpret_cast<int*>(counter);
  return TRUE;
}

int ThreadWindowCount() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

// A dialog still showing long after it should have closed is closed by force and reported, so that
// a fault fails the test instead of hanging it.
class ForceCloser {
 public:
  explicit ForceCloser(HWND keep) : keep_(keep) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 500, &ForceCloser::Tick);
  }
  ~ForceCloser() {
    if (timer_) KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  ForceCloser(const ForceCloser&) = delete;
  ForceCloser& operator=(const ForceCloser&) = delete;
  std::vector<String> Closed;

 private:
  static BOOL CALLBACK Collect(HWND w, LPARAM list) {
    if (IsWindowVisible(w)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(w);
    return TRUE;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    ForceCloser* self = current_;
    if (!self) return;
    std::vector<HWND> visible;
    EnumThreadWindows(GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(&visible));
    const DWORD now = GetTickCount();
    // Only windows showing now are timed: a handle may come back for a new window.
    std::map<HWND, DWORD> seen;
    for (HWND w : visible) {
      if (w == self->keep_) continue;
      const auto it = self->firstSeen_.find(w);
      const DWORD since = it == self->firstSeen_.end() ? now : it->second;
      if (now - since < kForceCloseMs) {
        seen[w] = since;
        continue;
      }
      self->Closed.push_back(ClassOf(w) + L" \"" + TextOf(w) + L"\"");
      if (ClassOf(w) == L"#32770") EndDialog(w, IDCANCEL);
      else PostMessageW(w, WM_CLOSE, 0, 0);
    }
    self->firstSeen_ = std::move(seen);
  }
  static inline ForceCloser* current_ = nullptr;
  HWND keep_;
  UINT_PTR timer_ = 0;
  std::map<HWND, DWORD> firstSeen_;
};

void CloseForm(HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

void PressOk(HWND box) {
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

// Waits until the window has handled what was sent to it and painted itself, frame included.
void PaintNow(HWND window) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// A visit goes ahead once the window's skinner is active, or once it has waited long enough to
// report that it is not. `firstVisit` is the tick of the window's first visit (0 before it).
bool SkinnedOrLate(HWND window, DWORD& firstVisit) {
  if (!firstVisit) firstVisit = GetTickCount();
  if (!ActiveSkinner(window) && GetTickCount() - firstVisit < kSkinDeadlineMs) return false;
  firstVisit = 0;
  return true;
}

// What was seen of a dialog once it was skinned and painted.
struct SkinnedLook {
  bool Visited = false;
  bool HadSkinner = false;
  int Phase = -1;
  LRESULT SkipAnswer = 0;
  SIZE ClientNow{}, Outer{};
  int FrameLeft = 0, FrameTop = 0, FrameRight = 0, FrameBottom = 0, MenuBarHeight = 0;
};

SkinnedLook LookAt(HWND window) {
  SkinnedLook look;
  look.Visited = true;
  if (TWinSkinForm* skinner = SkinManager->FindFormSkinner(window)) {
    look.HadSkinner = true;
    look.Phase = skinner->SkinPhase;
    look.FrameLeft = skinner->FrameLeft;
    look.FrameTop = skinner->FrameTop;
    look.FrameRight = skinner->FrameRight;
    look.FrameBottom = skinner->FrameBottom;
    look.MenuBarHeight = skinner->MenuBarHeight;
  }
  PaintNow(window);
  look.SkipAnswer = SendMessageW(window, SkipQueryMessage, 0, 0);
  look.ClientNow = ClientSize(window);
  look.Outer = OuterSize(window);
  return look;
}

// Once the display shows what the dialog painted (see SaveWindowScreenshot).
void SaveScreenshot(HWND window, const String& name) { SaveWindowScreenshot(window, name); }

class DialogSkinningTest : public testing::Test {
 protected:
  // The main window as the program makes it: the application's main form, read from its stored
  // description, whose SkinData1 loads the shipped skin and switches the manager on. Shown and
  // brought to the foreground, it is skinned by its activation.
  static void SetUpTestSuite() {
    RegisterAppClasses();
    if (!Application->MainForm()) {
      TForm1* main = nullptr;
      Application->CreateForm(main);
    }
    form1_ = dynamic_cast<TForm1*>(Application->MainForm());
    ASSERT_NE(form1_, nullptr);
    form1_->Show();
    SetForegroundWindow(form1_->Handle());
    WaitSkinned(form1_->Handle());
  }

  void SetUp() override {
    ASSERT_NE(SkinManager, nullptr) << "the main window's skin data made no skin manager";
    ASSERT_TRUE(SkinManager->Active);
    ASSERT_NE(ActiveSkinner(form1_->Handle()), nullptr) << "the main window was not skinned at its activation";
    SetForegroundWindow(form1_->Handle());
    PaintNow(form1_->Handle());
  }

  // Runs the thread's messages until the manager holds `count` form skinners again.
  static bool WaitForSkinnerCount(size_t count) {
    return PumpUntil([count] { return SkinManager->FormSkinners.size() == count; }, kPurgeDeadlineMs);
  }

  static TForm1* form1_;
};

TForm1* DialogSkinningTest::form1_ = nullptr;

struct DialogCase {
  const char* Name;
  const wchar_t* WindowClass;
  std::function<void(TForm1&)> Launch;
  std::function<void(HWND)> Close;
};

TEST_F(DialogSkinningTest, EveryDialogIsSkinnedWhileShownAndItsSkinnerFreedAfterwards) {
  const String key = L"Software\\KorvelTest\\DialogSkinning";
  const std::vector<DialogCase> cases = {
      {"TForm2", L"TForm2",
       [&](TForm1& f) { f.ShowIntegerChoice(HKEY_CURRENT_USER, key, L"允许", L"禁止", L"V", 0); }, CloseForm},
      {"TForm3", L"TForm3", [](TForm1& f) { f.ShowDumpSetting(); }, CloseForm},
      {"TForm4", L"TForm4",
       [&](TForm1& f) { f.ShowStringChoice(HKEY_CURRENT_USER, key, L"是", L"否", L"Y", L"N", L"V"); }, CloseForm},
      {"TForm5", L"TForm5", [&](TForm1& f) { f.ShowColorSetting(HKEY_CURRENT_USER, key, L"V", L"背景颜色："); },
       CloseForm},
      {"InputQuery", L"TForm",
       [](TForm1&) {
         String text = L"Korvel";
         InputQuery(L"设置", L"请输入：", text);
       },
       CloseForm},
      {"OutcomeBox", L"#32770", [](TForm1&) { ShowOutcome(L"修改完成"); }, PressOk},
  };
  const HWND main = form1_->Handle();
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const size_t skinnersBefore = SkinManager->FormSkinners.size();
    const size_t popupsBefore = SkinManager->PopupSkinners.size();
    HWND dialog = nullptr;
    SkinnedLook look;
    DWORD firstVisit = 0;
    ActivationWatch watch([&](HWND w) { return w != main && ClassOf(w) == c.WindowClass; },
                          [&](HWND w) {
                            if (!SkinnedOrLate(w, firstVisit)) return false;
                            dialog = w;
                            look = LookAt(w);
                            SaveScreenshot(w, L"dialog-" + Utf8ToString(c.Name));
                            c.Close(w);
                            return true;
                          });
    ASSERT_TRUE(watch.Ready());
    ForceCloser closer(main);
    c.Launch(*form1_);
    for (const String& closed : closer.Closed) ADD_FAILURE() << "closed by force: " << StringToUtf8(closed);

    ASSERT_TRUE(look.Visited) << "the dialog was never activated";
    ASSERT_EQ(watch.BeforeSkinning.count(dialog), 1u);
    const ActivationWatch::Before& before = watch.BeforeSkinning[dialog];
    EXPECT_NE(before.SkipAnswer, 1) << "answered as skinned before the manager had it";
    ASSERT_TRUE(look.HadSkinner) << "no form skinner while the dialog showed";
    EXPECT_EQ(look.Phase, TWinSkinForm::kPhaseActive);
    EXPECT_EQ(look.SkipAnswer, 1);
    // The skin's frame around the client area the dialog had under the system's frame.
    EXPECT_EQ(look.MenuBarHeight, 0);
    EXPECT_GT(look.FrameTop, 0);
    EXPECT_GT(look.FrameLeft + look.FrameRight + look.FrameBottom, 0);
    EXPECT_EQ(look.ClientNow.cx, before.Client.cx);
    EXPECT_EQ(look.ClientNow.cy, before.Client.cy);
    EXPECT_EQ(look.Outer.cx, before.Client.cx + look.FrameLeft + look.FrameRight);
    EXPECT_EQ(look.Outer.cy, before.Client.cy + look.FrameTop + look.FrameBottom);

    EXPECT_FALSE(IsWindow(dialog)) << "the dialog's window outlived its showing";
    EXPECT_TRUE(WaitForSkinnerCount(skinnersBefore))
        << SkinManager->FormSkinners.size() << " form skinners, " << skinnersBefore << " before the dialog";
    EXPECT_EQ(SkinManager->PopupSkinners.size(), popupsBefore);
    EXPECT_NE(ActiveSkinner(main), nullptr) << "the main window lost its skinner";
  }
}

// The skinner of a closed message box waits for the manager's purge, which the action timer runs
// 250 ms after it was asked for. Boxes shown and closed one after another for well over a second
// must therefore see purges meanwhile: the skinners waiting stay few instead of piling up.
TEST_F(DialogSkinningTest, SkinnersOfClosedBoxesArePurgedWhileBoxesKeepComing) {
  constexpr DWORD kStreamMs = 1500;
  constexpr DWORD kShowMs = 60;
  const HWND main = form1_->Handle();
  const size_t skinnersBefore = SkinManager->FormSkinners.size();
  std::vector<size_t> skinnerCounts;  // at each box, as it is pressed
  DWORD firstVisit = 0, shownAt = 0;
  ActivationWatch watch([&](HWND w) { return w != main && ClassOf(w) == L"#32770"; },
                        [&](HWND w) {
                          if (!SkinnedOrLate(w, firstVisit)) return false;
                          // Each box stays a moment, the thread waiting for messages, as when a
                          // user reads it; it is pressed from the watch's timer.
                          if (!shownAt) shownAt = GetTickCount();
                          if (GetTickCount() - shownAt < kShowMs) return false;
                          shownAt = 0;
                          skinnerCounts.push_back(SkinManager->FormSkinners.size());
                          PressOk(w);
                          return true;
                        });
  ASSERT_TRUE(watch.Ready());
  ForceCloser closer(main);
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < kStreamMs || skinnerCounts.size() < 20) {
    ShowOutcome(L"修改完成");
    watch.BeforeSkinning.clear();
    ASSERT_TRUE(closer.Closed.empty());
  }
  const DWORD elapsed = GetTickCount() - start;
  // A purge shows as fewer skinners at a box than at the one before it.
  int purges = 0;
  for (size_t i = 1; i < skinnerCounts.size(); ++i) purges += skinnerCounts[i] < skinnerCounts[i - 1];
  EXPECT_GE(purges, 1) << skinnerCounts.size() << " boxes in " << elapsed << " ms, " << skinnerCounts.back()
                       << " form skinners at the last one, " << skinnersBefore << " before the boxes";
  EXPECT_TRUE(WaitForSkinnerCount(skinnersBefore));
}

// One dialog shown again and again: how it is shown as the program shows it, and how a user closes it.
struct CycleCase {
  const char* Name;
  const wchar_t* WindowClass;
  std::function<void(TForm1&)> Show;
  std::function<void(HWND)> Close;
};

class DialogCycles : public DialogSkinningTest, public testing::WithParamInterface<CycleCase> {};

// A thousand showings of one dialog, each skinned at its activation and closed as soon as its
// skinner is active and it has painted. The integer-choice dialog is made, shown modally and freed
// by the program's own launcher (its skinner, a component of the form, goes with it); the outcome
// box is the system's, and its skinner waits for the manager's purge. Afterwards the manager has
// the skinners it had, the thread the windows it had, and the GDI and USER handle tables the room
// they had.
TEST_P(DialogCycles, ThousandShowingsLeaveNothingBehind) {
  constexpr int kCycles = 1000;
  const CycleCase& c = GetParam();
  const HWND main = form1_->Handle();
  int skinnedAndPainted = 0;
  std::vector<String> failures;
  DWORD firstVisit = 0;
  ActivationWatch watch([&](HWND w) { return w != main && ClassOf(w) == c.WindowClass; },
                        [&](HWND w) {
                          if (!SkinnedOrLate(w, firstVisit)) return false;
                          if (ActiveSkinner(w)) {
                            PaintNow(w);
                            ++skinnedAndPainted;
                          } else {
                            failures.push_back(L"a showing was not skinned");
                          }
                          c.Close(w);
                          return true;
                        });
  ASSERT_TRUE(watch.Ready());
  ForceCloser closer(main);
  const auto showOnce = [&] {
    c.Show(*form1_);
    // Each showing has its own window: forget the last one's activation (its handle may come back).
    watch.BeforeSkinning.clear();
  };

  // The first showing makes what lives for the process (window classes, cached bitmaps and fonts);
  // the counts start after it and its skinner's purge.
  const size_t skinnersBefore = SkinManager->FormSkinners.size();
  showOnce();
  ASSERT_EQ(skinnedAndPainted, 1) << "the first showing was not skinned";
  ASSERT_TRUE(WaitForSkinnerCount(skinnersBefore));
  const int windowsBefore = ThreadWindowCount();
  const int gdiBefore = GdiRoom();
  const int userBefore = UserRoom();

  const DWORD start = GetTickCount();
  for (int cycle = 1; cycle <= kCycles; ++cycle) {
    showOnce();
    ASSERT_EQ(skinnedAndPainted, cycle + 1) << "cycle " << cycle;
    ASSERT_TRUE(closer.Closed.empty()) << "cycle " << cycle << ": closed by force";
  }
  const DWORD elapsed = GetTickCount() - start;
  RecordProperty("cycle_ms", std::to_string(elapsed / kCycles));
  std::printf("%d showings in %lu ms (%lu ms each)\n", kCycles, elapsed, elapsed / kCycles);
  for (const String& f : failures) ADD_FAILURE() << StringToUtf8(f);

  EXPECT_TRUE(WaitForSkinnerCount(skinnersBefore))
      << SkinManager->FormSkinners.size() << " form skinners, " << skinnersBefore << " before the showings";
  EXPECT_EQ(ThreadWindowCount(), windowsBefore) << "windows left behind by the showings";
  EXPECT_EQ(GdiRoom(), gdiBefore) << "GDI objects left behind by the showings";
  // The USER table is shared with the desktop process, which may take or give back a few meanwhile;
  // one object left behind per showing would take a thousand.
  EXPECT_GE(UserRoom(), userBefore - kCycles / 10) << "USER objects left behind by the showings";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogCycles,
    testing::Values(
        CycleCase{"IntegerChoice", L"TForm2",
                  [](TForm1& f) {
                    f.ShowIntegerChoice(HKEY_CURRENT_USER, L"Software\\KorvelTest\\DialogSkinning", L"允许",
                                        L"禁止", L"V", 0);
                  },
                  CloseForm},
        CycleCase{"OutcomeBox", L"#32770", [](TForm1&) { ShowOutcome(L"修改完成"); }, PressOk}),
    [](const testing::TestParamInfo<CycleCase>& info) { return std::string(info.param.Name); });

}  // namespace
