// What the skin costs the user: figures for the skinned program, each as a ratio to the same
// program with the skin off, measured in the same run. Run by hand under Wine:
//   scripts/wine-run.sh build/win/bench/skin_bench.exe
//
// 1. Start-up to the main window's first complete paint. Each start-up is a fresh process (this
//    program started again with --startup on|off), so that each one meets a new skin manager,
//    hook and set of caches, as the program does; the clock runs from the child's main to the
//    window shown, activated, skinned (its form skinner in phase 1, after SkinnedNotifyMessage)
//    and painted through a RedrawWindow(RDW_UPDATENOW | RDW_FRAME | RDW_ALLCHILDREN) round trip.
//    Process creation itself, the same for both, is left out.
//    The skin is switched off the way the program's author would: SkinData1.Active := false right
//    after the main window was read, before it is shown. The window still carries the skin and
//    reads it (the container is decompressed and the skin objects built in both cases); what
//    differs is everything the skin does to the window. The reading's share is printed apart.
// 2. A new dialog, from its activation to its first complete paint: the integer-choice dialog,
//    made and shown modally by the program's own launcher over the skinned main window, the
//    clock started by a CBT hook at the activation and stopped after the same RedrawWindow round
//    trip. Unskinned, the main skin data's OnFormSkin keeps the class "TForm2" from being skinned:
//    the same dialog, the same manager and hook, only its skinner left out.
// 3. The main window's list scrolled from top to bottom one line at a time (300 items, WM_VSCROLL
//    SB_LINEDOWN and the paint it causes, messages handled after each step, as the user's clicks
//    on the arrow get), per step, skinned against the skin off; each variant in fresh processes
//    (--scroll on|off). The drawing this program's own code puts on the list's window per step is
//    counted: with the skin on, that is the skinned bar (the list paints its items itself).
// 4. The skin load of the shipped skin: its container (as the main window stores it) to skin
//    objects, the reading of the description and every bitmap included; against the start-up with
//    the skin off of item 1.
// `skin_bench.exe --dialogs` measures items 2 and 4 only.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/AppRegistration.h"
#include "app/Unit1.h"
#include "bench/support/BenchTiming.h"
#include "bench/support/DrawCounting.h"
#include "framework/ui/controls/ListView.h"
#include "framework/ui/base/Application.h"
#include "skin/controls/SkinManager.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "tests/win/skin_engine/ActivationWatch.h"

namespace {

constexpr DWORD kSkinDeadlineMs = 10000;
constexpr int kStartups = 15;  // per variant, after one warm-up pair
constexpr int kDialogs = 100;  // per variant, after one warm-up pair
constexpr int kScrollProcesses = 5;  // per variant, after one warm-up pair
constexpr int kScrollRounds = 5;     // top to bottom, per process
constexpr int kListItems = 300;
constexpr int kSkinLoads = 20;

bool SkinnerActive(HWND window) {
  const TWinSkinForm* skinner = SkinManager ? SkinManager->FindFormSkinner(window) : nullptr;
  return skinner && skinner->SkinPhase == TWinSkinForm::kPhaseActive;
}

void PaintRoundTrip(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_FRAME | RDW_ALLCHILDREN);
}

// --startup on|off: one start-up, its figures on stdout as "<reading ms> <total ms>".
int RunStartup(bool skinOn) {
  const double start = Seconds();
  TApplication application(nullptr);
  application.Initialize();
  RegisterAppClasses();
  TForm1* form1 = nullptr;
  application.CreateForm(form1);
  if (!skinOn) FindComponentAs<TSkinData>(*form1, L"SkinData1")->SetActive(false);
  const double reading = MillisecondsSince(start);
  form1->Show();
  SetForegroundWindow(form1->Handle());
  const HWND window = form1->Handle();
  if (skinOn) {
    if (!PumpUntil([&] { return SkinnerActive(window); }, kSkinDeadlineMs)) {
      std::printf("error: the main window was not skinned\n");
      return 1;
    }
  } else {
    application.ProcessMessages();
    if (SkinManager && SkinManager->FindFormSkinner(window)) {
      std::printf("error: the main window was skinned with the skin off\n");
      return 1;
    }
  }
  PaintRoundTrip(window);
  const double total = MillisecondsSince(start);
  std::printf("%.3f %.3f\n", reading, total);
  std::fflush(stdout);
  return 0;
}

// Starts this program again as `--<mode> on|off` and reads the numbers it prints.
bool RunChild(const wchar_t* mode, bool skinOn, std::vector<double>& numbers, size_t expected) {
  wchar_t exe[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(exe) + L"\" --" + mode + L" " + (skinOn ? L"on" : L"off");
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return false;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{sizeof startup};
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessW(exe, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  CloseHandle(writeEnd);
  std::string output;
  if (started) {
    char buffer[256];
    DWORD read = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0) output.append(buffer, read);
    WaitForSingleObject(process.hProcess, 60000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(readEnd);
  numbers.clear();
  const char* at = output.c_str();
  double value = 0;
  int used = 0;
  while (numbers.size() < expected && std::sscanf(at, "%lf%n", &value, &used) == 1) {
    numbers.push_back(value);
    at += used;
  }
  if (!started || numbers.size() != expected) {
    std::fprintf(stderr, "%ls (%s) failed: %s\n", mode, skinOn ? "on" : "off", output.c_str());
    return false;
  }
  return true;
}

// The median start-up with the skin off, for the skin load's ratio; 0 when it failed.
double MeasureStartups() {
  std::vector<double> reading[2], total[2];
  // One warm-up pair (the system's own caches), then the two variants in turn, the order
  // alternating so that neither always follows the other.
  for (int run = -1; run < kStartups; ++run) {
    for (int k = 0; k < 2; ++k) {
      const bool skinOn = (k == 0) == (run % 2 == 0);
      std::vector<double> figures;
      if (!RunChild(L"startup", skinOn, figures, 2)) return 0;
      if (run < 0) continue;
      reading[skinOn].push_back(figures[0]);
      total[skinOn].push_back(figures[1]);
    }
  }
  const double on = Median(total[1]), off = Median(total[0]);
  std::printf("%-56s %8.1f ms   %5.2f x skin off (%.1f ms)\n", "start-up to the main window's first complete paint", on,
              on / off, off);
  std::printf("%-56s %8.1f ms   skin off %.1f ms\n", "  of which reading the main window (skin included)",
              Median(reading[1]), Median(reading[0]));
  return off;
}

// --scroll on|off: the list scrolled top to bottom kScrollRounds times; prints "<ms per step>
// <drawing calls per step> <screen copies per step> <steps>" for the median round.
int RunScroll(bool skinOn) {
  TApplication application(nullptr);
  application.Initialize();
  RegisterAppClasses();
  TForm1* form1 = nullptr;
  application.CreateForm(form1);
  if (!skinOn) FindComponentAs<TSkinData>(*form1, L"SkinData1")->SetActive(false);
  TListView& view = *form1->ListView1;
  form1->Show();
  SetForegroundWindow(form1->Handle());
  const HWND window = form1->Handle();
  if (skinOn && !PumpUntil([&] { return SkinnerActive(window); }, kSkinDeadlineMs)) {
    std::printf("error: the main window was not skinned\n");
    return 1;
  }
  for (int i = 0; i < kListItems; ++i) view.Items().Add()->SetCaption(L"调整 " + std::to_wstring(i));
  application.ProcessMessages();
  PaintRoundTrip(window);
  const HWND list = view.Handle();
  InstallDrawCounting();
  CountDrawingOn(list);
  struct Round {
    double msPerStep;
    double blitsPerStep, othersPerStep;
    int steps;
  };
  std::vector<Round> rounds;
  for (int r = 0; r < kScrollRounds; ++r) {
    // Back to the top (an icon view ignores SB_TOP).
    SendMessageW(list, LVM_SCROLL, 0, -GetScrollPos(list, SB_VERT));
    PaintRoundTrip(list);
    application.ProcessMessages();
    int steps = 0;
    const double start = Seconds();
    const TDrawCounts drawn = CountDrawing([&] {
      for (;;) {
        const int before = GetScrollPos(list, SB_VERT);
        SendMessageW(list, WM_VSCROLL, SB_LINEDOWN, 0);
        PaintRoundTrip(list);
        application.ProcessMessages();
        if (GetScrollPos(list, SB_VERT) == before) break;
        ++steps;
      }
    });
    const double ms = MillisecondsSince(start);
    if (steps == 0) {
      std::printf("error: the list did not scroll\n");
      return 1;
    }
    rounds.push_back({ms / steps, static_cast<double>(drawn.blits) / steps, static_cast<double>(drawn.others) / steps,
                      steps});
  }
  std::sort(rounds.begin(), rounds.end(), [](const Round& a, const Round& b) { return a.msPerStep < b.msPerStep; });
  const Round& median = rounds[rounds.size() / 2];
  std::printf("%.4f %.2f %.2f %d\n", median.msPerStep, median.othersPerStep, median.blitsPerStep, median.steps);
  std::fflush(stdout);
  return 0;
}

bool MeasureScrolling() {
  std::vector<double> perStep[2], others, blits;
  int steps = 0;
  for (int run = -1; run < kScrollProcesses; ++run) {
    for (int k = 0; k < 2; ++k) {
      const bool skinOn = (k == 0) == (run % 2 == 0);
      std::vector<double> figures;
      if (!RunChild(L"scroll", skinOn, figures, 4)) return false;
      if (run < 0) continue;
      perStep[skinOn].push_back(figures[0]);
      if (skinOn) {
        others.push_back(figures[1]);
        blits.push_back(figures[2]);
        steps = static_cast<int>(figures[3]);
      }
    }
  }
  const double on = Median(perStep[1]), off = Median(perStep[0]);
  std::printf("%-56s %8.3f ms   %5.2f x skin off (%.3f ms)\n", "main list scrolled one line (step of a top-to-bottom run)",
              on, on / off, off);
  std::printf("%-56s %8.2f screen copies, %.2f other drawing calls on the list (%d steps)\n", "  skinned bar, per step",
              Median(blits), Median(others), steps);
  return true;
}

bool MeasureSkinLoad(TForm1* form1, double startupOff) {
  TMemoryStream& shipped = FindComponentAs<TSkinData>(*form1, L"SkinData1")->ContainerStream;
  TSkinData skin(nullptr);
  skin.OnLoadMessage = [](const String& message) { std::fprintf(stderr, "%ls\n", message.c_str()); };
  std::vector<double> times;
  for (int i = -1; i < kSkinLoads; ++i) {
    skin.ContainerStream.Clear();
    shipped.SetPosition(0);
    skin.ContainerStream.CopyFrom(shipped, shipped.Size());
    const double start = Seconds();
    if (!skin.LoadSkin()) {
      std::fprintf(stderr, "the shipped skin was refused\n");
      return false;
    }
    if (i >= 0) times.push_back(MillisecondsSince(start));
  }
  const double load = Median(times);
  std::printf("%-56s %8.2f ms", "skin load of the shipped skin (container to skin objects)", load);
  if (startupOff > 0) std::printf("   %5.2f x the start-up with the skin off", load / startupOff);
  std::printf(" (%lld container bytes)\n", static_cast<long long>(shipped.Size()));
  return true;
}

bool MeasureDialogs(double startupOff) {
  TApplication application(nullptr);
  application.Initialize();
  RegisterAppClasses();
  TForm1* form1 = nullptr;
  application.CreateForm(form1);
  auto* skinData = FindComponentAs<TSkinData>(*form1, L"SkinData1");
  bool dialogSkinned = true;
  skinData->OnFormSkin = [&](TSkinData*, const String& name, bool& doSkin) {
    if (name == L"TForm2" && !dialogSkinned) doSkin = false;
  };
  form1->Show();
  SetForegroundWindow(form1->Handle());
  const HWND main = form1->Handle();
  if (!PumpUntil([&] { return SkinnerActive(main); }, kSkinDeadlineMs)) {
    std::fprintf(stderr, "the main window was not skinned\n");
    return false;
  }

  double elapsed = -1;
  int late = 0;
  bool lateNow = false;
  bool wrong = false;
  ActivationWatch* watchRef = nullptr;
  ActivationWatch watch([&](HWND w) { return w != main && WindowClassName(w) == L"TForm2"; },
                        [&](HWND w) {
                          // The visit comes after the skinner's SkinnedNotifyMessage; a skinner
                          // still not ready means a retry, which is counted.
                          const LARGE_INTEGER activatedAt = watchRef->BeforeSkinning[w].ActivatedAt;
                          if (dialogSkinned && !SkinnerActive(w)) {
                            lateNow = true;
                            if (MillisecondsSince(activatedAt) < kSkinDeadlineMs) return false;
                          }
                          PaintRoundTrip(w);
                          elapsed = MillisecondsSince(activatedAt);
                          if (SkinnerActive(w) != dialogSkinned) wrong = true;
                          PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0);
                          return true;
                        });
  watchRef = &watch;
  if (!watch.Ready()) return false;

  std::vector<double> times[2];
  for (int run = -1; run < kDialogs; ++run) {
    for (int k = 0; k < 2; ++k) {
      dialogSkinned = (k == 0) == (run % 2 == 0);
      elapsed = -1;
      form1->ShowIntegerChoice(HKEY_CURRENT_USER, L"Software\\KorvelBench", L"允许", L"禁止", L"V", 0);
      watch.BeforeSkinning.clear();
      late += lateNow;
      lateNow = false;
      if (elapsed < 0 || wrong) {
        std::fprintf(stderr, "a dialog was not shown, or not as asked (skinned: %d)\n", dialogSkinned);
        return false;
      }
      if (run >= 0) times[dialogSkinned].push_back(elapsed);
    }
  }
  const double on = Median(times[1]), off = Median(times[0]);
  std::printf("%-56s %8.2f ms   %5.2f x unskinned (%.2f ms)\n",
              "new dialog (TForm2), activation to first complete paint", on, on / off, off);
  if (late) std::printf("  (%d skinned showings were not ready at the first look)\n", late);
  return MeasureSkinLoad(form1, startupOff);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--startup") == 0) return RunStartup(std::strcmp(argv[2], "on") == 0);
  if (argc == 3 && std::strcmp(argv[1], "--scroll") == 0) return RunScroll(std::strcmp(argv[2], "on") == 0);
  // The dialog figure (and the skin load) alone, for profiling.
  if (argc == 2 && std::strcmp(argv[1], "--dialogs") == 0) return MeasureDialogs(0) ? 0 : 1;
  const double startupOff = MeasureStartups();
  if (startupOff <= 0 || !MeasureScrolling()) return 1;
  return MeasureDialogs(startupOff) ? 0 : 1;
}
