// A seeded random walk over the running program: thousands of clicks, double-clicks, right clicks,
// drags, wheel turns, keys and typed characters on the main window, the dialogs its tweaks open
// and the message boxes they show. After every event the program must still run and answer within
// 5 s; every write that a dialog reported as done must be in the registry; and its GDI objects and
// windows must end where they stood after a warm-up.
//
// KORVEL_WALK_SEED replays a walk (the seed and the event index are in every failure message);
// KORVEL_WALK_EVENTS sets the number of events.
//
// What the walk keeps away from: the file dialogs (registry backup and restore, wallpaper) and the
// colour dialog are cancelled with Esc as soon as they show, so no registry file is ever exported or
// merged and no other program is started; a window of another process that shows up anyway is
// closed, or its process ended. The main window gets mouse input on its client area only and no
// Alt keys, so the walk never closes the program itself. Every registry value and key a tweak can
// touch is given back when the walk ends.
#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <set>

#include "framework/core/Text.h"
#include "tests/e2e/MainWindowFixture.h"
#include "tests/e2e/RandomWalkHandles.h"
#include "tests/e2e/RandomWalkInput.h"
#include "tests/e2e/RandomWalkRegistry.h"
#include "tests/e2e/RandomWalkTweaks.h"
#include "tests/e2e/RandomWalkWrites.h"
#include "tests/e2e/UserInput.h"
#include "tests/support/GdiRoom.h"

namespace {
constexpr unsigned kDefaultSeed = 20261213;
constexpr int kDefaultEvents = 10000;
constexpr DWORD kAnswerMs = 5000;
// GDI objects a program may create once, late, and keep (a font or brush first needed by a dialog
// shown only after the warm-up); a leak of one object per dialog or box goes past it over the
// second half of a full walk.
constexpr int kGdiTolerance = 40;
constexpr int kWindowTolerance = 2;
// Shorter walks only report their figures: one-time caches may still be filling in their second half.
constexpr int kEventsForHandles = 2000;
// The USER table is shared with the desktop's own process: room it takes meanwhile is no leak.
constexpr int kUserRoomTolerance = 60;

unsigned EnvNumber(const char* name, unsigned fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
}

bool Ignored(HWND window) {
  const String cls = ClassNameOf(window);
  return cls == L"TApplication" || cls == L"tooltips_class32" || cls == L"IME" || cls == L"TPUtilWindow";
}

// The figures that must stay flat, taken while only the main window shows.
struct THandles {
  int Gdi = -1;
  int Windows = -1;
  int UserRoom = -1;
};

std::ostream& operator<<(std::ostream& out, const THandles& h) {
  return out << "GDI " << h.Gdi << ", windows " << h.Windows << ", USER room " << h.UserRoom;
}

struct TForeignWindows {
  std::set<HWND> AtStart;
  int Closed = 0;
};

struct TEnumOthers {
  DWORD Program;
  std::vector<HWND> Found;
};

BOOL CALLBACK CollectForeign(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<TEnumOthers*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->Program && owner != GetCurrentProcessId() && IsWindowVisible(window))
    search->Found.push_back(window);
  return TRUE;
}

class RandomWalkTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    registry_ = std::make_unique<WalkRegistryGuard>();
    for (const TTweak& tweak : AllTweaks()) PrepareSentinel(tweak);
    MainWindowFixture::SetUp();
  }

  void TearDown() override {
    MainWindowFixture::TearDown();
    registry_.reset();
  }

  String Where(int index) const {
    return L" [seed " + std::to_wstring(seed_) + L", event " + std::to_wstring(index) + L"; replay with KORVEL_WALK_SEED=" +
           std::to_wstring(seed_) + L" KORVEL_WALK_EVENTS=" + std::to_wstring(index + 1) + L"]";
  }

  // "the program ended (exit code 0xC0000005)": a crash shows in the code.
  std::string Ended() const {
    DWORD code = 0;
    GetExitCodeProcess(korvel_.Process(), &code);
    return "the program ended (exit code 0x" + StringToUtf8(IntToHex(code, 8)) + ")";
  }

  std::string Recent() const {
    std::string text = "last events:";
    for (const std::string& line : recent_) text += "\n  " + line;
    return text;
  }

  // The program's visible top-level windows, front first.
  std::vector<HWND> Visible() const {
    std::vector<HWND> visible;
    for (HWND window : korvel_.TopLevelWindows())
      if (IsWindowVisible(window) && !Ignored(window)) visible.push_back(window);
    return visible;
  }

  bool Resting(const std::vector<HWND>& visible) const {
    return visible.size() == 1 && visible[0] == korvel_.MainWindow() && IsWindowEnabled(korvel_.MainWindow());
  }
  bool Resting() const { return Resting(Visible()); }

  // Round trips through the program's one thread, each answered within the time allowed. A sent
  // message overtakes queued input, so each trip lets the thread take at most one more queued
  // message: two per input event (its own and what it posts, such as WM_CHAR) and one more make
  // sure the program has handled all of an event before the walk looks again.
  bool Answers(int inputs) const {
    for (int trip = 0; trip < 2 * inputs + 1; ++trip) {
      DWORD_PTR answer = 0;
      if (!SendMessageTimeoutW(korvel_.MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMs, &answer)) return false;
    }
    return true;
  }

  static std::string Classes(const std::map<String, int>& classes) {
    std::string text;
    for (const auto& [name, count] : classes) text += " " + StringToUtf8(name) + " " + std::to_string(count);
    return text;
  }

  THandles Measure(bool withUserRoom) const {
    THandles h;
    h.Gdi = GdiObjectsOf(korvel_.Process());
    h.Windows = WindowsOf(korvel_.ProcessId());
    if (withUserRoom) h.UserRoom = UserRoom();
    return h;
  }

  // Cancels a file or colour dialog: Esc as a user would, IDCANCEL if that does not take.
  bool Dismiss(HWND dialog) {
    if (GetForegroundWindow() != dialog) BringToFront(dialog);
    PressKey(VK_ESCAPE);
    if (WaitUntil([&] { return !IsWindowVisible(dialog); }, 3000)) return true;
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return WaitUntil([&] { return !IsWindowVisible(dialog); }, 3000);
  }

  // Closes what another process showed on the walk's desktop: WM_CLOSE, then its process is ended.
  void CloseForeignWindows(TForeignWindows& foreign) {
    TEnumOthers search{korvel_.ProcessId(), {}};
    EnumWindows(CollectForeign, reinterpret_cast<LPARAM>(&search));
    for (HWND window : search.Found) {
      if (foreign.AtStart.count(window)) continue;
      ++foreign.Closed;
      std::cout << "closing a window of another process: " << StringToUtf8(ClassNameOf(window)) << " \""
                << StringToUtf8(WindowTextOf(window)) << "\"\n";
      PostMessageW(window, WM_CLOSE, 0, 0);
      if (WaitUntil([&] { return !IsWindowVisible(window); }, 2000)) continue;
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, owner)) {
        TerminateProcess(process, 1);
        CloseHandle(process);
      }
    }
  }

  // Closes every window but the main window, the way its own buttons would, until it rests.
  bool Settle() {
    for (int round = 0; round < 20 && !Resting(); ++round) {
      for (HWND window : Visible()) {
        if (window == korvel_.MainWindow()) continue;
        if (ClassNameOf(window) == L"#32768") {
          BringToFront(window);
          PressKey(VK_ESCAPE);
        } else if (ClassNameOf(window) == L"#32770" && !IsMessageBox(window)) {
          Dismiss(window);
        } else {
          PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        RoundTrip();
      }
      WaitUntil([&] { return Resting(); }, 500);
    }
    return Resting();
  }

  // Points where a mouse event does something: list items and category buttons on the main
  // window, the controls of a dialog.
  std::vector<RECT> HotRects(HWND window) const {
    std::vector<RECT> rects;
    if (window == korvel_.MainWindow()) {
      const int count = items_->Count();
      for (int i = 0; i < count; ++i) {
        RECT r = items_->ItemRect(i);
        if (IsRectEmpty(&r)) continue;
        MapWindowPoints(list_, nullptr, reinterpret_cast<POINT*>(&r), 2);
        rects.push_back(r);
      }
      for (const TCategoryButton& button : kCategoryButtons) {
        RECT r = button.Bounds;
        MapWindowPoints(korvel_.MainWindow(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        rects.push_back(r);
      }
    } else {
      for (HWND child : VisibleChildren(window)) {
        RECT r;
        GetWindowRect(child, &r);
        rects.push_back(r);
      }
    }
    return rects;
  }

  std::unique_ptr<WalkRegistryGuard> registry_;
  unsigned seed_ = kDefaultSeed;
  std::deque<std::string> recent_;
};

TEST_F(RandomWalkTest, SurvivesSeededUserEventsWithFlatHandlesAndEveryReportedWriteInTheRegistry) {
  seed_ = EnvNumber("KORVEL_WALK_SEED", kDefaultSeed);
  const int events = static_cast<int>(EnvNumber("KORVEL_WALK_EVENTS", kDefaultEvents));
  // Half the walk warms up: caches that the program fills the first time something happens (a
  // category's pictures, a dialog kind's bitmaps) are filled by then, and a leak has the other
  // half to show.
  const int warmUp = events / 2;
  std::cout << "random walk: seed " << seed_ << ", " << events << " events" << std::endl;
  RecordProperty("seed", static_cast<int>(seed_));

  // The counter must see objects being made, or a flat figure would prove nothing.
  {
    const int before = GdiObjectsOf(GetCurrentProcess());
    std::vector<HRGN> probes;
    for (int i = 0; i < 50; ++i) probes.push_back(CreateRectRgn(0, 0, 1, 1));
    const int during = GdiObjectsOf(GetCurrentProcess());
    for (HRGN region : probes) DeleteObject(region);
    ASSERT_GE(before, 0) << "the GDI objects of a process cannot be counted here";
    ASSERT_EQ(during - before, 50) << "the GDI counter does not see 50 new regions";
    ASSERT_GE(GdiObjectsOf(korvel_.Process()), 0) << "the program's GDI objects cannot be counted";
  }

  TForeignWindows foreign;
  {
    TEnumOthers search{korvel_.ProcessId(), {}};
    EnumWindows(CollectForeign, reinterpret_cast<LPARAM>(&search));
    foreign.AtStart.insert(search.Found.begin(), search.Found.end());
  }

  RandomWalkInput input(seed_);
  WalkWriteTracker writes;
  THandles baseline;
  std::map<String, int> baselineClasses;
  int baselineAt = -1;
  std::set<String> windowKinds;
  int nextReport = 0;
  int commonDialogs = 0;
  int mouseTurnedKey = 0;
  std::map<std::string, int> kinds;
  const auto started = std::chrono::steady_clock::now();

  for (int i = 0; i < events; ++i) {
    ASSERT_TRUE(korvel_.Running()) << Ended() << StringToUtf8(Where(i)) << "\n" << Recent();
    CloseForeignWindows(foreign);

    const std::vector<HWND> visible = Visible();
    std::vector<String> failures;
    writes.Observe(korvel_.MainWindow(), visible, *items_, failures);
    for (const String& failure : failures) ADD_FAILURE() << StringToUtf8(failure + Where(i)) << "\n" << Recent();

    // Objects a kind of window makes once and keeps (shared bitmaps, fonts) are no leak: the
    // figures are measured again after a kind first shows.
    for (HWND window : visible) {
      const String cls = ClassNameOf(window);
      const String kindOfWindow = cls == L"#32770" ? (IsMessageBox(window) ? L"message box" : L"common dialog") : cls;
      if (windowKinds.insert(kindOfWindow).second && baselineAt >= 0) {
        std::cout << "first " << StringToUtf8(kindOfWindow) << " at event " << i << ": measuring again" << std::endl;
        baselineAt = -1;
      }
    }

    // File and colour dialogs are cancelled, never walked.
    bool dismissed = false;
    for (HWND window : visible) {
      if (ClassNameOf(window) != L"#32770" || IsMessageBox(window)) continue;
      ++commonDialogs;
      ASSERT_TRUE(Dismiss(window)) << "a \"" << StringToUtf8(WindowTextOf(window)) << "\" dialog did not close"
                                   << StringToUtf8(Where(i));
      dismissed = true;
    }
    if (dismissed) {
      ASSERT_TRUE(Answers(1)) << "the program did not answer after a dialog was cancelled" << StringToUtf8(Where(i));
      --i;  // not an event of the walk
      continue;
    }

    if (Resting(visible)) {
      if (baselineAt < 0 && i >= warmUp) {
        baseline = Measure(true);
        baselineClasses = WindowClassesOf(korvel_.ProcessId());
        baselineAt = i;
        std::cout << "after the warm-up (event " << i << "): " << baseline << std::endl;
      } else if (baselineAt >= 0 && i >= nextReport) {
        std::cout << "event " << i << ": " << Measure(false) << std::endl;
        nextReport = i + 500;
      }
    }

    // The front window that takes input: a box over a dialog over the main window.
    HWND target = korvel_.MainWindow();
    for (HWND window : visible)
      if (IsWindowEnabled(window)) {
        target = window;
        break;
      }
    const TWalkTarget kind = target == korvel_.MainWindow()   ? TWalkTarget::MainWindow
                             : ClassNameOf(target) == L"#32768" ? TWalkTarget::Menu
                                                                : TWalkTarget::Dialog;
    if (kind != TWalkTarget::Menu && GetForegroundWindow() != target) BringToFront(target);

    TWalkEvent event = input.Next(target, kind, [&] { return HotRects(target); });
    // A mouse event that would land on another window becomes a key: the walk aims at one window.
    if (event.IsMouse() && GetAncestor(WindowFromPoint(event.At), GA_ROOT) != target) {
      ++mouseTurnedKey;
      event.Kind = TWalkEvent::Press;
      event.Key = VK_TAB;
    }
    const std::string described = event.Describe();
    ++kinds[described.substr(0, described.find(' '))];
    recent_.push_back(std::to_string(i) + ": " + described + " on " + StringToUtf8(ClassNameOf(target)) + " \"" +
                      StringToUtf8(WindowTextOf(target)) + "\"");
    if (recent_.size() > 12) recent_.pop_front();
    const int inputs = RandomWalkInput::Send(event);
    ASSERT_GT(inputs, 0) << "SendInput refused " << described << StringToUtf8(Where(i));

    if (!Answers(inputs)) {
      ASSERT_TRUE(korvel_.Running()) << Ended() << StringToUtf8(Where(i)) << "\n" << Recent();
      FAIL() << "the program did not answer within " << kAnswerMs << " ms" << StringToUtf8(Where(i)) << "\n"
             << Recent();
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  ASSERT_TRUE(korvel_.Running()) << "the program ended after the last event" << StringToUtf8(Where(events - 1));
  {
    std::vector<String> failures;
    writes.Observe(korvel_.MainWindow(), Visible(), *items_, failures);
    for (const String& failure : failures) ADD_FAILURE() << StringToUtf8(failure + Where(events));
  }
  ASSERT_TRUE(Settle()) << "the program's windows did not close after the walk";
  // A closed modal dialog is freed once its loop has returned: let the thread get that far.
  ASSERT_TRUE(Answers(2)) << "the program did not answer after the walk";
  const THandles end = Measure(true);

  std::cout << events << " events in " << seconds << " s (" << 1000.0 * seconds / std::max(events, 1)
            << " ms each); mouse events turned into keys: " << mouseTurnedKey
            << "; file and colour dialogs cancelled: " << commonDialogs
            << "; windows of other processes closed: " << foreign.Closed << "\nevents:";
  for (const auto& [name, count] : kinds) std::cout << " " << name << " " << count;
  std::cout << "\ndialogs:" << Classes(writes.DialogsSeen()) << "\nboxes:";
  for (const auto& [text, count] : writes.BoxesSeen()) std::cout << " \"" << StringToUtf8(text) << "\" " << count;
  std::cout << "\nwrites checked:";
  int checked = 0;
  for (const auto& [id, count] : writes.WritesChecked()) {
    std::cout << " " << id << "x" << count;
    checked += count;
  }
  std::cout << " (" << checked << ")\nat the end: " << end << std::endl;

  if (events < kEventsForHandles) {
    std::cout << "handles not compared: a walk of fewer than " << kEventsForHandles
              << " events leaves too short a stretch after its warm-up" << std::endl;
    return;
  }
  ASSERT_GE(baselineAt, 0) << "the main window never rested after every kind of window had shown";
  std::cout << "handles compared over events " << baselineAt << " to " << events << std::endl;
  const std::map<String, int> endClasses = WindowClassesOf(korvel_.ProcessId());
  EXPECT_LE(end.Gdi, baseline.Gdi + kGdiTolerance) << "GDI objects grew over the walk" << StringToUtf8(Where(events));
  EXPECT_LE(end.Windows, baseline.Windows + kWindowTolerance)
      << "windows grew over the walk: after the warm-up" << Classes(baselineClasses) << "; at the end"
      << Classes(endClasses);
  EXPECT_GE(end.UserRoom, baseline.UserRoom - kUserRoomTolerance) << "the USER table lost room over the walk";
}

}  // namespace
