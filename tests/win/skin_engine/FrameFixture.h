#pragma once
// The skinned frame as a user meets it: windows to skin (a sizable framework form with both boxes,
// a framework dialog, a foreign "#32770" dialog), the screen read back after a paint round trip,
// the skin's own images read from the container without the engine, real mouse and keyboard
// input, and spies on the messages a skinned window gets and passes on.
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/base/Form.h"
#include "framework/ui/base/WindowProcHook.h"
#include "framework/ui/base/WindowSubclass.h"
#include "framework/ui/graphics/Bitmap.h"
#include "tests/win/skin_engine/MainFormFixture.h"

// --- Windows -------------------------------------------------------------------------------------

// A framework form shown, activated and skinned (null when it was not skinned in time).
std::unique_ptr<TForm> ShowSkinnedForm(TFormBorderStyle style, const String& caption,
                                       TBorderIcons icons = TBorderIcons{TBorderIcon::biSystemMenu,
                                                                         TBorderIcon::biMinimize,
                                                                         TBorderIcon::biMaximize},
                                       RECT bounds = RECT{140, 120, 520, 400});

// A window under test, freed with the test: a framework form or a bare system dialog.
struct TTestWindow {
  std::unique_ptr<TForm> Form;
  HWND Dialog = nullptr;
  const char* Name = "";
  TTestWindow() = default;
  TTestWindow(TTestWindow&& other) noexcept;
  ~TTestWindow();
  HWND Handle() const { return Form ? Form->Handle() : Dialog; }
  // Closed: a framework form is hidden by its close, a system dialog destroyed.
  bool Closed() const { return Form ? !IsWindowVisible(Form->Handle()) : !IsWindow(Dialog); }
};
// The windows the frame tests drive: a sizable framework form with both boxes, a system dialog
// ("#32770") with a sizing border and both boxes, and a framework dialog (bsDialog).
enum class TWindowKind { SizableForm, SizableSystemDialog, FormDialog };
TTestWindow MakeSkinnedWindow(TWindowKind kind, RECT bounds = RECT{140, 120, 520, 400});

// A modeless system dialog ("#32770") with a static text (id kDialogStatic) and a push button
// (IDOK), made from a template in memory; not shown, not activated (so not skinned) yet.
constexpr int kDialogStatic = 101;
HWND CreateForeignDialog(DWORD style, const wchar_t* caption, RECT bounds);
// Moves the cursor to the screen's bottom-left corner, where no window of the tests lies, so that
// no window shown next finds it over a caption button, and no list view of the main window under
// it takes the focus (its hot tracking does).
void ParkCursor();
// Shows and activates a window (the cursor parked first), and waits until it is skinned.
TWinSkinForm* ShowSkinned(HWND window);

// --- Reading back ---------------------------------------------------------------------------------

// Synchronises with the window (pending paints done, frame included, and the queue handled),
// then copies what the screen shows of its window rectangle.
std::unique_ptr<TBitmap> CaptureScreen(HWND window);
// What the window's own surface holds of a part of its window rectangle (frame coordinates),
// read through its window DC without any synchronisation: what the last paint left there.
std::unique_ptr<TBitmap> CaptureWindowSurface(HWND window, const RECT& part);

// The shot shows the skin's frame around a window of its size, in the active or inactive state:
// columns of both side borders, the bottom border and two columns of the title strip kept clear of
// caption text and buttons (the shipped skin's layout).
void ExpectSkinnedFrame(const TBitmap& shot, bool active, const char* what);

// The colour as 0x00BBGGRR, without the system-colour flag.
inline TColor Rgb(TColor c) { return c & 0xFFFFFF; }
inline bool IsMagentaPixel(TColor c) { return Rgb(c) == 0xFF00FF; }

// Pixels of frame `frame` (1-based, frames side by side) of `image` that are not magenta, compared
// with `shot` at (left, top); the number of mismatches (and how many were compared). With a
// `beneath` colour per row of the shot (the title strip's, for a caption button), the magenta
// pixels are compared with it too: what shows through a see-through part.
struct TProbeResult {
  int compared = 0;
  int mismatched = 0;
  String firstMismatch;
};
TProbeResult ProbeFrame(const TBitmap& shot, int left, int top, const TBitmap& image, int frameCount, int frame,
                        const std::function<TColor(int shotY)>& beneath = nullptr);
// The title strip's own colour in each row, active or inactive (the shipped top border's rows are
// each of one colour).
std::function<TColor(int shotY)> TitleRowColour(bool active);

// How many pixels of a part of `shot` have exactly one of the colours.
int CountColours(const TBitmap& shot, const RECT& part, const std::vector<TColor>& colours);

// --- Input ------------------------------------------------------------------------------------------

// Every move of the cursor comes back once more a little later (Wine's desktop turns the display's
// report of it into input again): each button event carries its place, and a hover is repeated
// when a late report took the cursor away.
POINT FrameToScreen(HWND window, POINT framePoint);
void MouseMoveTo(POINT screen);
void MouseButton(bool down, POINT at, bool right = false);
// Moves the cursor to `at` until `state` holds (three tries); its final value.
bool HoverUntil(POINT at, const std::function<bool()>& state);
// Every event goes into the input queue at once: they reach the window whatever loop runs then.
void MouseClicks(POINT screen, int count);
void MouseDrag(POINT from, POINT to, int steps);
void KeyTap(WORD vk);

// --- Spies ------------------------------------------------------------------------------------------

struct TSeenMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
};

// Sees the messages a window receives before the skin does: a subclass installed over the skin's.
class OuterSpy {
 public:
  explicit OuterSpy(HWND window);
  std::vector<TSeenMessage> Seen;
  int Count(UINT msg) const;

 private:
  TWindowSubclass subclass_;
};

// Sees the messages that the skin passes on to a framework form's own procedure.
class InnerFormSpy {
 public:
  explicit InnerFormSpy(TControl* form);
  std::vector<TSeenMessage> Seen;
  int Count(UINT msg) const;
  // Runs for each message after the form's procedure handled it; may change the answer.
  std::function<void(TMessage&)> After;

 private:
  TWindowProcHook hook_;
};

// The same for a bare window: a subclass installed before the skin's, so that it sits beneath it.
class InnerWindowSpy {
 public:
  explicit InnerWindowSpy(HWND window);
  std::vector<TSeenMessage> Seen;
  int Count(UINT msg) const;
  std::function<void(TMessage&)> After;

 private:
  TWindowSubclass subclass_;
};

// Runs `step` from a thread timer (every loop dispatches it: menus, moving and sizing) until it
// returns true, or gives up after `giveUpMs` (then `onGiveUp`).
class LoopStepper {
 public:
  LoopStepper(std::function<bool()> step, DWORD giveUpMs = 8000, std::function<void()> onGiveUp = nullptr);
  ~LoopStepper();
  LoopStepper(const LoopStepper&) = delete;
  LoopStepper& operator=(const LoopStepper&) = delete;
  bool Done() const { return done_; }
  bool GaveUp() const { return gaveUp_; }

 private:
  static void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD);
  void Tick();
  std::function<bool()> step_;
  std::function<void()> onGiveUp_;
  DWORD start_;
  DWORD giveUpMs_;
  UINT_PTR timer_ = 0;
  bool done_ = false;
  bool gaveUp_ = false;
};

// The thread's visible menu window ("#32768"), or null.
HWND VisibleMenuWindow();
