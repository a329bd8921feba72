#pragma once
// What the tests of the edit, combo box, header and scroll-bar skinners share: forms skinned by the
// skin manager as the program's windows are (the main window carries the shipped skin), the
// skin's images read from its container without the engine, pixels read off the screen, real
// mouse input, and a script of steps run by a thread timer, so that a test acts and probes inside
// whichever message loop is running (the system's scroll-bar tracking, a skinner's thumb drag).
#include <windows.h>

#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "framework/ui/base/Form.h"
#include "framework/ui/graphics/Bitmap.h"
#include "skin/controls/SkinControl.h"
#include "skin/forms/WinSkinForm.h"
#include "tests/win/skin_engine/MainFormFixture.h"

// A bitmap member of the shipped skin's container, read without the engine (a failure when absent).
std::unique_ptr<TBitmap> LoadSkinImage(const String& name);
// One pixel of frame `frame` (1-based) of an image holding `frameCount` frames side by side.
TColor FramePixel(const TBitmap& image, int frameCount, int frame, int x, int y);
// Frame `frame` stretched to width × height, as GDI stretches it (COLORONCOLOR).
std::unique_ptr<TBitmap> ScaledFrame(TBitmap& image, int frameCount, int frame, int width, int height);
bool IsMagenta(TColor c);

// What the screen shows at a point of the window (window coordinates, frame included).
TColor WindowPixel(HWND window, int x, int y);
// Every pending paint done, frames included, and a round trip through the window's queue.
void Settle(HWND window);

// A new form at a fixed place on the screen, not shown yet; its controls are added by the test.
std::unique_ptr<TForm> NewForm(int clientWidth, int clientHeight);
// Shows the form, activates it and waits until the skin manager has skinned it; then settles it.
TWinSkinForm* ShowSkinned(TForm& form);
// The control skinner of a window among the form skinner's, or null.
TSkinControl* SkinnerOf(TWinSkinForm* formSkinner, HWND window);
template <class T>
T* SkinnerAs(TWinSkinForm* formSkinner, HWND window) {
  return dynamic_cast<T*>(SkinnerOf(formSkinner, window));
}

// Real mouse input through SendInput. A button goes down or up where the last move went, in the
// same input (so that it lands there even while the cursor's move is still on its way).
POINT ScreenPoint(HWND window, int windowX, int windowY);  // from window coordinates
void MouseMove(POINT screen);
void MouseDown();
void MouseUp();
void MouseWheel(int delta);

// Steps run one per tick of a 20 ms thread timer, in whatever loop dispatches the thread's
// messages; a timer message only comes when no input waits, so each step sees the input of the
// steps before it handled. A step answers true to go on to the next. When the deadline passes the
// script stops where it is, lets the mouse button go and reports it.
class TTimerScript {
 public:
  using TStep = std::function<bool()>;
  explicit TTimerScript(std::vector<TStep> steps, DWORD deadlineMs = 10000);
  ~TTimerScript();
  TTimerScript(const TTimerScript&) = delete;
  TTimerScript& operator=(const TTimerScript&) = delete;

  bool Done() const { return next_ >= steps_.size() || timedOut_; }
  bool TimedOut() const { return timedOut_; }
  size_t StepReached() const { return next_; }
  // What the mouse and the windows looked like when the deadline passed.
  const std::string& Diagnosis() const { return diagnosis_; }
  // Pumps the thread's messages until the script is done; false when it timed out.
  bool Run();

 private:
  static void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD);
  void Tick();
  std::vector<TStep> steps_;
  size_t next_ = 0;
  DWORD deadlineMs_;
  DWORD start_;
  UINT_PTR timer_ = 0;
  bool timedOut_ = false;
  std::string diagnosis_;
};
// A step that acts once.
TTimerScript::TStep Do(std::function<void()> action);
// A step that waits for a condition.
TTimerScript::TStep Until(std::function<bool()> condition);
// A step that moves the mouse and waits until the cursor has settled there (within the pixel that
// SendInput's coordinate scaling may add).
TTimerScript::TStep MoveTo(std::function<POINT()> where);
