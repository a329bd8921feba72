/*
 * Test helpers for the skinned edit, combo-box and scroll-bar tests. They load skin images and
 * read pixels, build and show skinned forms, find a control's skinner, send real mouse input, and
 * run a script of steps from a thread timer. Mouse helpers share the last move target, so that
 * button presses land at that point. TTimerScript objects are found by timer id through a
 * process-wide map. A script's ticks run inside whatever message loop is active while Run pumps
 * messages.
 */
#include "tests/win/skin_engine/EditScrollFixture.h"

#include <cstdlib>
#include <map>
#include <memory>

#include "framework/core/Streams.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GdiHandles.h"
#include "skin/controls/SkinManager.h"

// The member is read straight into a fresh bitmap, and the caller owns the result.
std::unique_ptr<TBitmap> LoadSkinImage(const String& name) {
  auto bitmap = std::make_unique<TBitmap>();
  LoadMember(name, *bitmap);
  return bitmap;
}

// Frames sit side by side in equal widths. For example, with a 72-wide image of 4 frames, each
// frame is 18 wide, so frame 3 at x 5 reads column 41.
TColor FramePixel(const TBitmap& image, int frameCount, int frame, int x, int y) {
  const int frameWidth = image.Width() / frameCount;
  return image.PixelColor((frame - 1) * frameWidth + x, y);
}

std::unique_ptr<TBitmap> ScaledFrame(TBitmap& image, int frameCount, int frame, int width, int height) {
  auto scaled = std::make_unique<TBitmap>(width, height);
  const int frameWidth = image.Width() / frameCount;
  HDC to = scaled->Canvas()->Handle();
  // COLORONCOLOR drops rows and columns instead of blending them. The previous mode is put back
  // afterwards so the source canvas is left as it was.
  const int old = SetStretchBltMode(to, COLORONCOLOR);
  StretchBlt(to, 0, 0, width, height, image.Canvas()->Handle(), (frame - 1) * frameWidth, 0, frameWidth,
             image.Height(), SRCCOPY);
  SetStretchBltMode(to, old);
  return scaled;
}

bool IsMagenta(TColor c) { return (c & 0xFFFFFF) == 0xFF00FF; }

TColor WindowPixel(HWND window, int x, int y) {
  TWindowFrameDC dc(window);
  return GetPixel(dc, x, y);
}

void Settle(HWND window) {
  // UPDATENOW paints synchronously, and FRAME plus ALLCHILDREN make the non-client area and every
  // child repaint before the round trip below.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  DWORD_PTR ignored;
  // A WM_NULL sent through the window's queue returns only once earlier sent messages are handled.
  // The 2000 ms cap keeps a hung window from blocking the test.
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 2000, &ignored);
  Application->ProcessMessages();
}

std::unique_ptr<TForm> NewForm(int clientWidth, int clientHeight) {
  MainForm();  // the skin manager is on, with the shipped skin
  auto form = std::make_unique<TForm>(Application);
  // The outer size is set first so the form is placed at a fixed spot; the client size calls then
  // fix the area the test works in.
  form->SetBounds(120, 100, clientWidth + 40, clientHeight + 60);
  form->SetClientWidth(clientWidth);
  form->SetClientHeight(clientHeight);
  form->SetCaption(L"控件皮肤测试");
  return form;
}

TWinSkinForm* ShowSkinned(TForm& form) {
  form.Show();
  ShowAndActivate(form.Handle());
  // Waiting happens before Settle, so the settled paint is already the skinner's.
  TWinSkinForm* skinner = WaitSkinned(form.Handle());
  Settle(form.Handle());
  return skinner;
}

TSkinControl* SkinnerOf(TWinSkinForm* formSkinner, HWND window) {
  // With a null form skinner this returns null instead of searching, and so does a window with no
  // skinner.
  if (!formSkinner) return nullptr;
  for (TSkinControl* skinner : formSkinner->ControlSkinners)
    if (skinner->Handle == window) return skinner;
  return nullptr;
}

POINT ScreenPoint(HWND window, int windowX, int windowY) {
  RECT r{};
  GetWindowRect(window, &r);
  return POINT{r.left + windowX, r.top + windowY};
}

namespace {

void SendMouse(DWORD flags, LONG data = 0, const POINT* at = nullptr) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  in.mi.mouseData = static_cast<DWORD>(data);
  if (at) {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    // Absolute input uses a 0..65535 scale across the screen, rounded to nearest. For example, x
    // 960 on a 1920-wide screen gives 32768.
    in.mi.dx = static_cast<LONG>((at->x * 65536 + w / 2) / w);
    in.mi.dy = static_cast<LONG>((at->y * 65536 + h / 2) / h);
    in.mi.dwFlags |= MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  }
  SendInput(1, &in, sizeof in);
}

// Maps each thread-timer id to its script, because a timer with no window passes only the id to
// TimerProc.
std::map<UINT_PTR, TTimerScript*>& Scripts() {
  static std::map<UINT_PTR, TTimerScript*> scripts;
  return scripts;
}

// MouseDown and MouseUp send their button at this point, so a press can't land where an earlier
// move had not yet arrived.
POINT lastMove{};

std::string Narrow(const String& text) { return std::string(text.begin(), text.end()); }

// Where the mouse is, what it is over, and who holds the focus and the capture: what a script that
// timed out says about why.
std::string DescribeInput() {
  POINT cursor{};
  GetCursorPos(&cursor);
  const HWND under = WindowFromPoint(cursor);
  auto handle = [](HWND window) { return std::to_string(reinterpret_cast<uintptr_t>(window)); };
  return "cursor " + std::to_string(cursor.x) + "," + std::to_string(cursor.y) + " over " + handle(under) + " (" +
         Narrow(under ? WindowClassName(under) : String()) + "), foreground " + handle(GetForegroundWindow()) +
         ", capture " + handle(GetCapture()) + ", button " + (GetAsyncKeyState(VK_LBUTTON) < 0 ? "down" : "up");
}

}  // namespace

void MouseMove(POINT screen) {
  lastMove = screen;
  SendMouse(0, 0, &screen);
}
void MouseDown() { SendMouse(MOUSEEVENTF_LEFTDOWN, 0, &lastMove); }
void MouseUp() { SendMouse(MOUSEEVENTF_LEFTUP, 0, &lastMove); }
// The wheel event carries no position, so it goes to wherever the cursor is; a negative delta
// passes through the DWORD cast as its two's-complement bits.
void MouseWheel(int delta) { SendMouse(MOUSEEVENTF_WHEEL, delta); }

TTimerScript::TTimerScript(std::vector<TStep> steps, DWORD deadlineMs)
    : steps_(std::move(steps)), deadlineMs_(deadlineMs), start_(GetTickCount()) {
  timer_ = SetTimer(nullptr, 0, 20, &TTimerScript::TimerProc);
  // A tick can arrive only after this registration, since timer messages are dispatched by a later
  // message loop.
  Scripts()[timer_] = this;
}

TTimerScript::~TTimerScript() {
  KillTimer(nullptr, timer_);
  // Erasing the entry makes a WM_TIMER that was already queued find nothing, so it never reaches a
  // destroyed script.
  Scripts().erase(timer_);
}

void CALLBACK TTimerScript::TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  auto it = Scripts().find(id);
  if (it != Scripts().end()) it->second->Tick();
}

void TTimerScript::Tick() {
  if (Done()) return;
  // The unsigned subtraction stays correct when GetTickCount wraps.
  if (GetTickCount() - start_ > deadlineMs_) {
    timedOut_ = true;
    diagnosis_ = "stopped at step " + std::to_string(next_) + "; " + DescribeInput();
    // A timed-out drag would otherwise leave the left button held down for the next test.
    if (GetAsyncKeyState(VK_LBUTTON) < 0) MouseUp();
    return;
  }
  // A step that answers false runs again on the next tick, about 20 ms later.
  if (steps_[next_]()) ++next_;
}

bool TTimerScript::Run() {
  // The extra 2000 ms lets the script's own deadline fire first, so a timeout comes with its
  // diagnosis.
  PumpUntil([this] { return Done(); }, deadlineMs_ + 2000);
  return Done() && !timedOut_;
}

TTimerScript::TStep Do(std::function<void()> action) {
  // Answering true makes the action run exactly once before the script moves on.
  return [action = std::move(action)] {
    action();
    return true;
  };
}

// The condition is polled once per tick until it holds.
TTimerScript::TStep Until(std::function<bool()> condition) { return condition; }

TTimerScript::TStep MoveTo(std::function<POINT()> where) {
  struct TState {
    bool sent = false;
    POINT target{};
    int ticks = 0, settled = 0;
  };
  // The state is shared because std::function copies its lambda, and all copies must see the same
  // progress.
  auto state = std::make_shared<TState>();
  return [where = std::move(where), state] {
    if (!state->sent) {
      state->sent = true;
      // The target is computed on the first tick, not when the script is built, so it reflects
      // window positions at that moment.
      state->target = where();
      MouseMove(state->target);
      return false;
    }
    POINT now{};
    GetCursorPos(&now);
    if (std::abs(now.x - state->target.x) <= 1 && std::abs(now.y - state->target.y) <= 1) {
      // Twice in a row: a late move of the pointer back to where it was would show in between.
      return ++state->settled >= 2;
    }
    state->settled = 0;
    // The move is resent every tenth tick (about 200 ms) in case the pointer was moved elsewhere.
    if (++state->ticks % 10 == 0) MouseMove(state->target);
    return false;
  };
}
