/*
 * Helpers for the frame-skinning tests. They create skinned forms and a foreign system dialog
 * built from an in-memory template, and read the screen only once it agrees with the window's own
 * surface. They compare the captured frame with the skin's border images and send batched
 * SendInput mouse and key events. Spies record the messages a window or form receives. LoopStepper
 * polls one condition from a thread timer inside whatever loop is running. Captures and probes
 * work in window coordinates with the frame included; FrameToScreen converts those coordinates for
 * input.
 */
#include "tests/win/skin_engine/FrameFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <utility>

#include "framework/core/Streams.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/graphics/GdiHandles.h"

// --- Windows -------------------------------------------------------------------------------------

std::unique_ptr<TForm> ShowSkinnedForm(TFormBorderStyle style, const String& caption, TBorderIcons icons,
                                       RECT bounds) {
  // Called only for its side effect; the returned main form is not used.
  MainForm();
  // With no owner, the returned unique_ptr alone decides when the form is destroyed.
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBorderStyle(style);
  form->SetBorderIcons(icons);
  form->SetBounds(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
  form->SetCaption(caption);
  form->Show();
  // The skinner this returns is ignored; callers check skinning themselves.
  ShowSkinned(form->Handle());
  return form;
}

namespace {

// Appends to a dialog template, keeping the alignment each part needs.
class TTemplateWriter {
 public:
  // Pads with zero bytes until the size is a multiple of n. Each DLGITEMTEMPLATE must start on a
  // 4-byte boundary.
  void Align(size_t n) {
    while (bytes_.size() % n) bytes_.push_back(0);
  }
  template <class T>
  void Put(const T& value) {
    // Copies the value's raw bytes.
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    bytes_.insert(bytes_.end(), p, p + sizeof value);
  }
  void PutText(const wchar_t* text) {
    // Writes UTF-16 code units followed by a zero terminator, as the template format expects.
    for (; *text; ++text) Put<WORD>(static_cast<WORD>(*text));
    Put<WORD>(0);
  }
  void PutItem(DWORD style, short x, short y, short cx, short cy, WORD id, WORD atom, const wchar_t* text) {
    Align(4);
    Put(DLGITEMTEMPLATE{style | WS_CHILD | WS_VISIBLE, 0, x, y, cx, cy, id});
    // 0xFFFF followed by a WORD names the control class by ordinal atom instead of by a string.
    Put<WORD>(0xFFFF);
    Put<WORD>(atom);
    PutText(text);
    Put<WORD>(0);  // no creation data
  }
  // The pointer is valid only until the next Put, because the vector may reallocate.
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

 private:
  std::vector<uint8_t> bytes_;
};

// Sets no focus at WM_INITDIALOG: a focus set there would activate the dialog before it shows.
INT_PTR CALLBACK ForeignDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  // The dialog is modeless, so OK and Cancel destroy it instead of calling EndDialog.
  // TTestWindow's destructor checks IsWindow for this reason.
  if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    DestroyWindow(dialog);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

HWND CreateForeignDialog(DWORD style, const wchar_t* caption, RECT bounds) {
  MainForm();
  TTemplateWriter t;
  // WS_VISIBLE is removed so the dialog is created hidden and only shown by ShowSkinned. The item
  // count of 2 must match the PutItem calls below. The 160×80 dialog-unit size is replaced by
  // SetWindowPos.
  t.Put(DLGTEMPLATE{style & ~WS_VISIBLE, 0, 2, 0, 0, 160, 80});
  t.Put<WORD>(0);  // no menu
  t.Put<WORD>(0);  // the dialog class
  t.PutText(caption);
  t.PutItem(SS_LEFT, 10, 10, 130, 12, kDialogStatic, 0x0082, L"静态文本 Static text");
  t.PutItem(BS_PUSHBUTTON, 10, 40, 50, 14, IDOK, 0x0080, L"确定");
  // On failure this yields null, and null is returned without being moved.
  HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), t.Get(), nullptr, &ForeignDialogProc, 0);
  // NOACTIVATE keeps activation for ShowSkinned, which activates only after parking the cursor.
  if (dialog)
    SetWindowPos(dialog, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  return dialog;
}

void ParkCursor() {
  // One pixel in from the left edge and two up from the bottom.
  const POINT corner{1, GetSystemMetrics(SM_CYSCREEN) - 2};
  POINT now{};
  GetCursorPos(&now);
  if (now.x == corner.x && now.y == corner.y) return;
  MouseMoveTo(corner);
  // Waits until the cursor actually reports the corner, because injected moves arrive
  // asynchronously.
  PumpUntil([&] {
    GetCursorPos(&now);
    return now.x == corner.x && now.y == corner.y;
  });
}

TWinSkinForm* ShowSkinned(HWND window) {
  ParkCursor();
  ShowAndActivate(window);
  return WaitSkinned(window);
}

TTestWindow::TTestWindow(TTestWindow&& other) noexcept
    : Form(std::move(other.Form)), Dialog(std::exchange(other.Dialog, nullptr)), Name(other.Name) {}

TTestWindow::~TTestWindow() {
  // The dialog may already be gone if OK or Cancel destroyed it.
  if (Dialog && IsWindow(Dialog)) DestroyWindow(Dialog);
}

TTestWindow MakeSkinnedWindow(TWindowKind kind, RECT bounds) {
  TTestWindow window;
  switch (kind) {
    case TWindowKind::SizableForm:
      window.Name = "sizable form";
      window.Form = ShowSkinnedForm(TFormBorderStyle::bsSizeable, L"可调整的窗体", TBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize}, bounds);
      break;
    case TWindowKind::FormDialog:
      window.Name = "form dialog";
      window.Form = ShowSkinnedForm(TFormBorderStyle::bsDialog, L"对话框窗体", TBorderIcons{TBorderIcon::biSystemMenu}, bounds);
      break;
    case TWindowKind::SizableSystemDialog:
      window.Name = "system dialog";
      window.Dialog = CreateForeignDialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                                              WS_MAXIMIZEBOX | DS_MODALFRAME,
                                          L"系统对话框", bounds);
      // As with forms, the skinner returned here is not kept.
      ShowSkinned(window.Dialog);
      break;
  }
  return window;
}

// --- Reading back ---------------------------------------------------------------------------------

namespace {

std::unique_ptr<TBitmap> ReadScreen(const RECT& r) {
  // 32-bit, so each pixel read back is a full RGB value.
  auto shot = std::make_unique<TBitmap>(r.right - r.left, r.bottom - r.top, TPixelFormat::pf32bit);
  // Only what lies on the screen (a maximized window reaches past its edges); the rest stays black.
  const RECT screenRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT visible{};
  if (!IntersectRect(&visible, &r, &screenRect)) return shot;
  TWindowDC screen(nullptr);
  // Destination offsets account for the clipped part. For example, for a window at x −8, a visible
  // strip starting at 0 lands at x 8 in the shot.
  BitBlt(shot->Canvas()->Handle(), visible.left - r.left, visible.top - r.top, visible.right - visible.left,
         visible.bottom - visible.top, screen, visible.left, visible.top, SRCCOPY);
  return shot;
}

// The screen shows what the window last painted: every fifth pixel of its shape that lies on the
// screen agrees with the window's own surface. (The system puts window surfaces on the screen a
// little after they were painted.)
bool ScreenShowsSurface(HWND window, const RECT& r, const TBitmap& screen) {
  // Coordinates are relative to the window's top-left corner, which is also how the window region
  // is expressed.
  const RECT whole{0, 0, r.right - r.left, r.bottom - r.top};
  std::unique_ptr<TBitmap> surface = CaptureWindowSurface(window, whole);
  TOwnedRegion shape(CreateRectRgn(0, 0, 0, 0));
  const bool shaped = GetWindowRgn(window, shape) != ERROR;
  const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  // Sampling every fifth pixel keeps the check cheap. For example, a 300×200 window gives 60×40 =
  // 2400 samples.
  for (int y = 0; y < whole.bottom; y += 5)
    for (int x = 0; x < whole.right; x += 5) {
      if (r.left + x < 0 || r.top + y < 0 || r.left + x >= cx || r.top + y >= cy) continue;
      // Points cut away by the window region show whatever lies beneath, so they are not compared.
      if (shaped && !PtInRegion(shape, x, y)) continue;
      if (Rgb(surface->PixelColor(x, y)) != Rgb(screen.PixelColor(x, y))) return false;
    }
  return true;
}

}  // namespace

std::unique_ptr<TBitmap> CaptureScreen(HWND window) {
  // Paints are forced and the queue is drained before polling, so the surface compared against is
  // final.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_FRAME | RDW_ALLCHILDREN);
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 2000, &answer);
  Application->ProcessMessages();
  GdiFlush();
  RECT r{};
  GetWindowRect(window, &r);
  std::unique_ptr<TBitmap> shot;
  // Rereads the screen until it matches the surface or 3000 ms pass. Either way the last shot is
  // returned.
  PumpUntil(
      [&] {
        shot = ReadScreen(r);
        return ScreenShowsSurface(window, r, *shot);
      },
      3000);
  return shot;
}

// part is in window coordinates with the frame included, because the DC covers the whole window.
std::unique_ptr<TBitmap> CaptureWindowSurface(HWND window, const RECT& part) {
  auto shot = std::make_unique<TBitmap>(part.right - part.left, part.bottom - part.top, TPixelFormat::pf32bit);
  TWindowFrameDC dc(window);
  BitBlt(shot->Canvas()->Handle(), 0, 0, part.right - part.left, part.bottom - part.top, dc, part.left, part.top,
         SRCCOPY);
  return shot;
}

void ExpectSkinnedFrame(const TBitmap& shot, bool active, const char* what) {
  TBitmap top, bottom, left, right;
  LoadMember(L"top.bmp", top);
  LoadMember(L"bottom.bmp", bottom);
  LoadMember(L"left.bmp", left);
  LoadMember(L"right.bmp", right);
  // Side images hold their two frames side by side (frame*side + x), and top and bottom images
  // hold theirs stacked (frame*title + y). Frame 0 is active, frame 1 inactive.
  const int frame = active ? 0 : 1;
  // For example, an 8-wide left.bmp gives side 4, so inactive column 2 is read from image column
  // 6.
  const int side = left.Width() / 2, title = top.Height() / 2, low = bottom.Height() / 2;
  const int w = shot.Width(), h = shot.Height();
  // Between the two rightmost caption buttons: clear of the caption's text back even where it
  // runs on to the last button (a popup window's does).
  const int clearOfText = w - MainSkinData().SysButtons.at(0)->Xcoord - 1;
  int compared = 0, mismatched = 0;
  String first;
  // Only the first mismatch is described; later ones only add to the count, so one failure message
  // reports them all.
  auto expect = [&](int x, int y, TColor want) {
    ++compared;
    const TColor got = Rgb(shot.PixelColor(x, y));
    if (got == Rgb(want)) return;
    if (mismatched++ == 0) {
      std::wostringstream text;
      text << L"(" << x << L", " << y << L") want " << std::hex << Rgb(want) << L" got " << got;
      first = text.str();
    }
  };
  for (int y = 0; y < title; ++y)
    for (int x : {side + 1, clearOfText}) expect(x, y, top.PixelColor(top.Width() / 2, frame * title + y));
  for (int x = 0; x < side; ++x)
    for (int y : {h / 3, h / 2, 2 * h / 3}) {
      expect(x, y, left.PixelColor(frame * side + x, left.Height() / 2));
      expect(w - side + x, y, right.PixelColor(frame * side + x, right.Height() / 2));
    }
  for (int y = 0; y < low; ++y)
    for (int x : {side, w / 2, w - side - 1}) expect(x, h - low + y, bottom.PixelColor(0, frame * low + y));
  EXPECT_EQ(mismatched, 0) << what << ": " << mismatched << " of " << compared << " frame pixels differ, first "
                           << std::string(first.begin(), first.end());
}

TProbeResult ProbeFrame(const TBitmap& shot, int left, int top, const TBitmap& image, int frameCount, int frame,
                        const std::function<TColor(int shotY)>& beneath) {
  TProbeResult result;
  // frame is 1-based here, unlike ExpectSkinnedFrame's 0 or 1.
  const int fw = image.Width() / frameCount;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < fw; ++x) {
      TColor want = image.PixelColor((frame - 1) * fw + x, y);
      if (IsMagentaPixel(want)) {
        // Magenta pixels are skipped when no beneath is given. Otherwise they are compared with
        // what beneath says lies behind them at that shot row, and skipped pixels don't count as
        // compared.
        if (!beneath) continue;
        want = beneath(top + y);
      }
      ++result.compared;
      const TColor got = shot.PixelColor(left + x, top + y);
      if (Rgb(got) == Rgb(want)) continue;
      if (result.mismatched++ == 0) {
        std::wostringstream text;
        text << L"at (" << left + x << L", " << top + y << L") want " << std::hex << Rgb(want) << L" got "
             << Rgb(got);
        result.firstMismatch = text.str();
      }
    }
  }
  return result;
}

std::function<TColor(int shotY)> TitleRowColour(bool active) {
  // The bitmap is held by a shared_ptr so the returned function stays copyable and loads the image
  // once.
  auto top = std::make_shared<TBitmap>();
  LoadMember(L"top.bmp", *top);
  return [top, active](int y) {
    const int rows = top->Height() / 2;
    // The shot row is used directly as the title image row, so this fits only where the shot's row
    // 0 is the window's top edge.
    return top->PixelColor(top->Width() / 2, (active ? 0 : rows) + y);
  };
}

int CountColours(const TBitmap& shot, const RECT& part, const std::vector<TColor>& colours) {
  int count = 0;
  // part is clipped to the bitmap, so an area partly outside counts only its inside pixels.
  for (int y = std::max<LONG>(0, part.top); y < std::min<LONG>(shot.Height(), part.bottom); ++y)
    for (int x = std::max<LONG>(0, part.left); x < std::min<LONG>(shot.Width(), part.right); ++x) {
      const TColor c = Rgb(shot.PixelColor(x, y));
      // Each pixel adds one per matching entry, so a colour listed twice is counted twice.
      for (TColor wanted : colours) count += c == Rgb(wanted);
    }
  return count;
}

// --- Input ------------------------------------------------------------------------------------------

namespace {

INPUT MouseInput(POINT screen, DWORD flags) {
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  INPUT in{};
  in.type = INPUT_MOUSE;
  // Rounded up, so that the system's scaling back (rounding down) lands on the same pixel.
  in.mi.dx = static_cast<LONG>((screen.x * 65536 + w - 1) / w);
  in.mi.dy = static_cast<LONG>((screen.y * 65536 + h - 1) / h);
  // Every event carries MOVE and ABSOLUTE, so each one lands at its own point whatever the cursor
  // did before.
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
  return in;
}

// A single SendInput call queues the events together, without other input in between.
void Send(std::vector<INPUT> inputs) { SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)); }

}  // namespace

POINT FrameToScreen(HWND window, POINT p) {
  RECT r{};
  GetWindowRect(window, &r);
  return POINT{r.left + p.x, r.top + p.y};
}

void MouseMoveTo(POINT screen) { Send({MouseInput(screen, 0)}); }

void MouseButton(bool down, POINT at, bool right) {
  // The event itself carries the place (no move of its own before it, which would come back late).
  Send({MouseInput(at, right ? (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP)
                             : (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP))});
}

bool HoverUntil(POINT at, const std::function<bool()>& state) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    MouseMoveTo(at);
    // Each attempt moves again and waits up to 2000 ms, so the wait is at most about 6 s. A hover
    // that the window missed gets another chance.
    if (PumpUntil(state, 2000)) return true;
  }
  return false;
}

void MouseClicks(POINT screen, int count) {
  // One move and then count down/up pairs at the same point, all in one batch, so count 2 arrives
  // as a double click within the system's timing.
  std::vector<INPUT> inputs{MouseInput(screen, 0)};
  for (int i = 0; i < count; ++i) {
    inputs.push_back(MouseInput(screen, MOUSEEVENTF_LEFTDOWN));
    inputs.push_back(MouseInput(screen, MOUSEEVENTF_LEFTUP));
  }
  Send(inputs);
}

void MouseDrag(POINT from, POINT to, int steps) {
  std::vector<INPUT> inputs{MouseInput(from, 0), MouseInput(from, MOUSEEVENTF_LEFTDOWN)};
  // Intermediate points are linear with integer division. For example, from x 0 to 10 in 3 steps
  // gives 3, 6, 10. With steps 0 only the press and release are sent.
  for (int i = 1; i <= steps; ++i)
    inputs.push_back(MouseInput(
        POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}, 0));
  inputs.push_back(MouseInput(to, MOUSEEVENTF_LEFTUP));
  Send(inputs);
}

void KeyTap(WORD vk) {
  INPUT down{}, up{};
  down.type = up.type = INPUT_KEYBOARD;
  down.ki.wVk = up.ki.wVk = vk;
  up.ki.dwFlags = KEYEVENTF_KEYUP;
  // Only the virtual key is set; no scan code or character is supplied.
  Send({down, up});
}

// --- Spies ------------------------------------------------------------------------------------------

namespace {
int CountIn(const std::vector<TSeenMessage>& seen, UINT msg) {
  int n = 0;
  for (const TSeenMessage& m : seen) n += m.Msg == msg;
  return n;
}
}  // namespace

OuterSpy::OuterSpy(HWND window) {
  // Each message is recorded before it is handled, so Seen follows arrival order, including
  // messages sent while an earlier one is still being handled.
  subclass_.Attach(window, [this](TMessage& m) {
    Seen.push_back({m.Msg, m.WParam, m.LParam});
    subclass_.CallPrevious(m);
  });
}

int OuterSpy::Count(UINT msg) const { return CountIn(Seen, msg); }

InnerFormSpy::InnerFormSpy(TControl* form) {
  hook_.Attach(form, [this](TMessage& m) {
    Seen.push_back({m.Msg, m.WParam, m.LParam});
    hook_.CallPrevious(m);
    // After runs once the previous handler has finished, so it sees the message's result.
    if (After) After(m);
  });
}

int InnerFormSpy::Count(UINT msg) const { return CountIn(Seen, msg); }

InnerWindowSpy::InnerWindowSpy(HWND window) {
  subclass_.Attach(window, [this](TMessage& m) {
    Seen.push_back({m.Msg, m.WParam, m.LParam});
    subclass_.CallPrevious(m);
    if (After) After(m);
  });
}

int InnerWindowSpy::Count(UINT msg) const { return CountIn(Seen, msg); }

namespace {
std::map<UINT_PTR, LoopStepper*>& Steppers() {
  static std::map<UINT_PTR, LoopStepper*> steppers;
  return steppers;
}
}  // namespace

LoopStepper::LoopStepper(std::function<bool()> step, DWORD giveUpMs, std::function<void()> onGiveUp)
    : step_(std::move(step)), onGiveUp_(std::move(onGiveUp)), start_(GetTickCount()), giveUpMs_(giveUpMs) {
  timer_ = SetTimer(nullptr, 0, 20, &LoopStepper::TimerProc);
  Steppers()[timer_] = this;
}

LoopStepper::~LoopStepper() {
  if (timer_) KillTimer(nullptr, timer_);
  Steppers().erase(timer_);
}

void CALLBACK LoopStepper::TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  auto it = Steppers().find(id);
  if (it == Steppers().end()) return;
  // Exceptions must not unwind through the system's timer dispatch, so they go to the
  // application's handler instead.
  try {
    it->second->Tick();
  } catch (...) {
    if (Application) Application->HandleException(nullptr);
  }
}

void LoopStepper::Tick() {
  if (done_ || gaveUp_) return;
  // The step is tried before the deadline check, so a step that first succeeds on a late tick
  // still counts as done. onGiveUp runs at most once.
  if (step_()) {
    done_ = true;
  } else if (GetTickCount() - start_ > giveUpMs_) {
    gaveUp_ = true;
    if (onGiveUp_) onGiveUp_();
  }
}

namespace {
BOOL CALLBACK FindVisibleMenu(HWND hwnd, LPARAM lParam) {
  wchar_t name[16] = {};
  GetClassNameW(hwnd, name, 16);
  // "#32768" is the system class of popup menus. Returning FALSE stops the enumeration at the
  // first visible one.
  if (wcscmp(name, L"#32768") == 0 && IsWindowVisible(hwnd)) {
    *reinterpret_cast<HWND*>(lParam) = hwnd;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

HWND VisibleMenuWindow() {
  HWND found = nullptr;
  // Only this thread's windows are searched; the result is null when no visible menu is found.
  EnumThreadWindows(GetCurrentThreadId(), &FindVisibleMenu, reinterpret_cast<LPARAM>(&found));
  return found;
}
