/*
 * Support for the common-control skin tests: skin image members painted from colour functions,
 * screen reads of a window's client area, colour checks that ignore the top byte, paint settling
 * and real mouse input through SendInput. CommonControlTest's SetUp makes and places a form and
 * routes application exceptions into a list. SkinForm loads the skin, shows the form and lets a
 * new form skinner discover its controls. TearDown frees the form, then the skinner, then the skin
 * data, and fails if any exception was recorded.
 */
#include "tests/win/skin_engine/CommonControlFixture.h"

#include <cstdio>
#include <cstdlib>

#include "framework/ui/base/Application.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/MainFormFixture.h"

TSkinMember FramesMember(const std::string& name, int frames, int frameWidth, int height,
                         const std::function<TColor(int frame, int x, int y)>& colourOf) {
  return TSkinMember{name, BmpBytes(frames * frameWidth, height, [&](int x, int y) {
                       // Frames count from 1: with frameWidth 12, strip column 25 is frame 25 / 12
                       // + 1 = 3 at x 1 within it.
                       return colourOf(x / frameWidth + 1, x % frameWidth, y);
                     })};
}

TSkinMember SolidFramesMember(const std::string& name, int frameWidth, int height, const std::vector<TColor>& colours) {
  // One frame per colour, so frame f takes colours[f - 1].
  return FramesMember(name, static_cast<int>(colours.size()), frameWidth, height,
                      [&](int frame, int, int) { return colours[static_cast<size_t>(frame - 1)]; });
}

std::string SkinColour(TColor colour) {
  // TColor keeps red in its lowest byte (0xBBGGRR), so RGBColor(40, 150, 60) becomes "40 150 60".
  return std::to_string(colour & 0xFF) + " " + std::to_string((colour >> 8) & 0xFF) + " " +
         std::to_string((colour >> 16) & 0xFF);
}

TScreenPixels::TScreenPixels(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  bitmap_.SetSize(client.right, client.bottom);
  // A window with an empty client area leaves an empty bitmap and copies nothing.
  if (bitmap_.Empty()) return;
  TWindowDC screen(nullptr);
  BitBlt(bitmap_.Canvas()->Handle(), 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
}

::testing::AssertionResult SameColour(TColor actual, TColor expected) {
  // Only the low 24 bits are compared, so a differing top byte still counts as the same colour.
  if ((actual & 0xFFFFFF) == (expected & 0xFFFFFF)) return ::testing::AssertionSuccess();
  char text[64];
  std::snprintf(text, sizeof text, "%06X instead of %06X (0xBBGGRR)", static_cast<unsigned>(actual & 0xFFFFFF),
                static_cast<unsigned>(expected & 0xFFFFFF));
  return ::testing::AssertionFailure() << text;
}

void SettleWindow(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  DWORD_PTR ignored;
  // Returns once the window's thread has handled this message, or after 2 seconds.
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 2000, &ignored);
  // Drawing outside a paint (a window DC after the control's own paint) reaches the screen when
  // the thread next waits for messages: Wine copies its window surfaces out then.
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
}

namespace {
INPUT MouseInput(POINT screen, DWORD flags) {
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute input spans 0 to 65535 over the screen, rounded to nearest: on a 1920-wide screen x
  // 960 gives (960 × 65536 + 960) / 1920 = 32768.
  input.mi.dx = static_cast<LONG>((screen.x * 65536 + w / 2) / w);
  input.mi.dy = static_cast<LONG>((screen.y * 65536 + h / 2) / h);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
  return input;
}
}  // namespace

void MoveMouse(POINT screen) {
  INPUT input = MouseInput(screen, 0);
  SendInput(1, &input, sizeof(INPUT));
  // Wine's desktop may replay an earlier move a little later and take the cursor back: the move
  // counts once the cursor has stayed there a while, and is sent again when it went astray.
  constexpr DWORD kRestMs = 60;
  DWORD arrived = 0;
  int ticks = 0;
  PumpUntil([&] {
    POINT now{};
    GetCursorPos(&now);
    // A cursor within one pixel of the target counts as there; further off restarts the rest time.
    if (std::abs(now.x - screen.x) > 1 || std::abs(now.y - screen.y) > 1) {
      arrived = 0;
      // The move is sent again every tenth check while the cursor is elsewhere.
      if (++ticks % 10 == 0) SendInput(1, &input, sizeof(INPUT));
      return false;
    }
    // The | 1 keeps the arrival time nonzero, since zero means the cursor has not arrived yet.
    if (!arrived) arrived = GetTickCount() | 1;
    // Unsigned subtraction keeps the wait right when the tick count wraps.
    return GetTickCount() - arrived >= kRestMs;
  });
}

void ParkCursor() { MoveMouse(POINT{GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2}); }

void MouseButton(POINT screen, bool down) {
  INPUT input = MouseInput(screen, down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
  SendInput(1, &input, sizeof(INPUT));
}

void CommonControlTest::SetUp() {
  savedHandler = Application->OnException;
  // Exceptions are collected here instead of reaching the error box, and TearDown checks the list.
  Application->OnException = [this](const String& message) { errors.push_back(message); };
  form = std::make_unique<TForm>(nullptr);
  // Away from the corner where the program's main window may stand.
  form->SetBounds(560, 60, 520, 420);
  form->SetCaption(L"控件皮肤");
  ParkCursor();
}

void CommonControlTest::TearDown() {
  form.reset();
  formSkinner.reset();  // frees the skinners it owns
  // The skinner holds a raw pointer to this skin data, so it is freed after the skinner.
  skinData.reset();
  Application->OnException = savedHandler;
  EXPECT_TRUE(errors.empty()) << "an exception reached the error box";
}

void CommonControlTest::SkinForm(const std::string& description, std::vector<TSkinMember> members) {
  skinData = LoadedSkin(description, std::move(members));
  ASSERT_FALSE(skinData->NoSkin) << "the test skin was refused";
  form->Show();
  SetForegroundWindow(form->Handle());
  formSkinner = std::make_unique<TWinSkinForm>(nullptr);
  // Not owned: skinData must outlive formSkinner, which TearDown's order keeps.
  formSkinner->SkinData = skinData.get();
  formSkinner->SkinPhase = TWinSkinForm::kPhaseActive;
  formSkinner->DiscoverControls(form.get());
  Settle();
}

void CommonControlTest::Screenshot(const std::wstring& name) {
  Settle();
  SaveWindowScreenshot(form->Handle(), L"common-" + name);
}
