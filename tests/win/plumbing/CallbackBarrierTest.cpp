// An exception thrown below a Win32 callback (timer, WindowProc hook, subclass procedure, system
// hook) ends in the top-level error box, and the same callback works again afterwards.
#include <gtest/gtest.h>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/base/CallbackBarrier.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/base/Timer.h"
#include "framework/ui/base/WindowProcHook.h"
#include "framework/ui/base/WindowSubclass.h"
#include "tests/support/DialogWatcher.h"

namespace {

const wchar_t kMessage[] = L"回调里的错误";
// A private message that the hook and subclass handlers answer by throwing, while every other
// message goes down the chain unchanged.
constexpr UINT WM_FAIL = WM_USER + 1;

// The buffer starts zeroed, so a failed read yields an empty string, and at most 63 characters
// come back.
String TextOf(HWND window) {
  wchar_t text[64] = {};
  GetWindowTextW(window, text, 64);
  return text;
}

// Each case makes its callback throw once, then reports whether the callback still works.
bool TimerGoesOn() {
  TTimer timer(nullptr);
  int ticks = 0;
  // Only the first tick throws; the two ticks that follow are counted, so a result of two proves
  // the timer kept running after the exception.
  bool thrown = false;
  timer.SetInterval(10);
  timer.OnTimer = [&](TObject*) {
    if (!thrown) {
      thrown = true;
      throw EConvertError(kMessage);
    }
    if (++ticks == 2) timer.SetEnabled(false);
  };
  // GetTickCount is unsigned, so the deadline comparison still bounds the loop unless the counter
  // wraps within those five seconds.
  const DWORD deadline = GetTickCount() + 5000;  // a safety net, not a proof
  while (timer.Enabled() && GetTickCount() < deadline) Application->HandleMessage();
  return ticks == 2;
}

bool WindowProcHookGoesOn() {
  TForm form(nullptr);
  form.HandleNeeded();
  TWindowProcHook hook;
  hook.Attach(&form, [&](TMessage& m) {
    if (m.Msg == WM_FAIL) throw EConvertError(kMessage);
    hook.CallPrevious(m);
  });
  SendMessageW(form.Handle(), WM_FAIL, 0, 0);
  // WM_SETTEXT, sent after the failing message, reaches the form's own procedure only if the hook
  // chain survived the throw.
  SendMessageW(form.Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"继续"));
  return form.Text() == L"继续";
}

bool SubclassProcedureGoesOn() {
  // A parentless popup of a system class, destroyed before returning so that no case leaves a
  // window behind.
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
  TWindowSubclass subclass;
  subclass.Attach(window, [&](TMessage& m) {
    if (m.Msg == WM_FAIL) throw EConvertError(kMessage);
    subclass.CallPrevious(m);
  });
  SendMessageW(window, WM_FAIL, 0, 0);
  SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"继续"));
  const bool works = TextOf(window) == L"继续";
  DestroyWindow(window);
  return works;
}

// A system hook written the way the framework's users write one: its body inside the barrier.
HHOOK cbtHook = nullptr;
// This flag arms a single throw and is cleared before throwing, so only the first window creation
// under the hook fails.
bool cbtThrowNext = false;
LRESULT CALLBACK CbtProcedure(int code, WPARAM wParam, LPARAM lParam) {
  // For HCBT_CREATEWND a hook result of zero lets creation go on, so the fallback value LRESULT{0}
  // means even the failing window is created.
  return CallbackBarrier(nullptr, LRESULT{0}, [&] {
    if (code == HCBT_CREATEWND && cbtThrowNext) {
      cbtThrowNext = false;
      throw EConvertError(kMessage);
    }
    return CallNextHookEx(cbtHook, code, wParam, lParam);
  });
}

bool SystemHookGoesOn() {
  // The hook covers the current thread only, which is why no module handle is needed.
  cbtHook = SetWindowsHookExW(WH_CBT, &CbtProcedure, nullptr, GetCurrentThreadId());
  cbtThrowNext = true;
  HWND first = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
  HWND second = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
  // The hook is removed before the windows are checked and destroyed, so their destruction never
  // passes through it.
  UnhookWindowsHookEx(cbtHook);
  const bool works = first && second;
  DestroyWindow(first);
  DestroyWindow(second);
  return works;
}

struct BarrierCase {
  const char* name;
  bool (*run)();
};

// Each entry's name becomes the suffix of its test; gtest accepts only alphanumeric names, and
// these qualify.
const BarrierCase kCases[] = {
    {"Timer", &TimerGoesOn},
    {"WindowProcHook", &WindowProcHookGoesOn},
    {"SubclassProcedure", &SubclassProcedureGoesOn},
    {"SystemHook", &SystemHookGoesOn},
};

class CallbackBarrierTest : public ::testing::TestWithParam<BarrierCase> {};

TEST_P(CallbackBarrierTest, ExceptionEndsInTheErrorBoxAndTheCallbackGoesOn) {
  DialogWatcher watcher(IDOK);
  EXPECT_TRUE(GetParam().run());
  // Exactly one dialog is expected: the standard dialog class, titled with the application's
  // title, and containing the thrown message.
  ASSERT_EQ(watcher.Dialogs().size(), 1u);
  EXPECT_EQ(watcher.Dialogs()[0].ClassName, L"#32770");
  EXPECT_EQ(watcher.Dialogs()[0].Caption, Application->Title());
  EXPECT_NE(watcher.Dialogs()[0].Text.find(kMessage), String::npos);
  EXPECT_TRUE(watcher.Failures().empty());
}

INSTANTIATE_TEST_SUITE_P(Callbacks, CallbackBarrierTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShutdownHookTest, RunsAfterTheFormsAreFreedInReverseOrderPastAFailingHook) {
  // A second application lets the test delete one and run its shutdown hooks while the global
  // application stays in place.
  auto* application = new TApplication(nullptr);
  ASSERT_NE(application, Application);  // the test binary's application stays the global one
  auto* form = new TForm(application);
  bool formFreed = false;
  form->OnDestroy = [&](TObject*) { formFreed = true; };
  std::vector<String> order;
  application->AddShutdownHook([&] { order.push_back(formFreed ? L"first, after the form" : L"first, too early"); });
  application->AddShutdownHook([&] { throw EConvertError(kMessage); });
  application->AddShutdownHook([&] { order.push_back(formFreed ? L"last, after the form" : L"last, too early"); });
  DialogWatcher watcher(IDOK);
  delete application;
  // Hooks run in reverse order of adding, all of them after the form is freed, and the throwing
  // middle hook does not stop the first one added.
  EXPECT_EQ(order, (std::vector<String>{L"last, after the form", L"first, after the form"}));
  ASSERT_EQ(watcher.Dialogs().size(), 1u);
  EXPECT_NE(watcher.Dialogs()[0].Text.find(kMessage), String::npos);
}

}  // namespace
