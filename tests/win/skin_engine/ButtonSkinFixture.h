#pragma once
// Buttons, marks and boxes under a small skin made in the test: every frame of the push-button
// image and of the check and radio images is one colour of its own, so that one pixel of the screen
// tells which frame was drawn. Forms shown while such a skin lives are skinned with it by the skin
// manager, which the program's main window (made first) switches on. Mouse and keyboard go through
// SendInput, and each event is handled before the next one is sent.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/base/Form.h"
#include "framework/ui/graphics/Bitmap.h"
#include "skin/controls/SkinControl.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"

// The test skin's colours.
constexpr TColor kTestFace = RGBColor(200, 210, 220);       // ButtonFace
constexpr TColor kTestText = RGBColor(0, 0, 0);             // ButtonText
constexpr TColor kMarkHole = RGBColor(255, 0, 255);         // magenta: left out of a mark
// Push-button frames 1 to 5: normal, pressed, disabled, hot or focused, default.
constexpr TColor kButtonFrameColour[6] = {0, RGBColor(190, 40, 40), RGBColor(40, 150, 40), RGBColor(60, 60, 180),
                                          RGBColor(220, 180, 20), RGBColor(20, 180, 180)};
// Mark frames 1 to 4: unchecked, checked, disabled unchecked, disabled checked.
constexpr TColor kMarkFrameColour[5] = {0, RGBColor(250, 120, 0), RGBColor(0, 90, 250), RGBColor(120, 60, 0),
                                        RGBColor(150, 0, 150)};
constexpr int kMarkHeight = 13;

// The description and pictures of the test skin; a mark image is `markWidth` wide per frame with a
// magenta pixel in the middle of its top row.
std::unique_ptr<TSkinData> MakeTestSkin(int markWidth = 13);

// A test skin known to the skin manager as the newest main skin while it lives, so that every
// window skinned meanwhile takes it. Freed only after the skinners of destroyed windows are gone.
class TTestSkin {
 public:
  explicit TTestSkin(int markWidth = 13);
  ~TTestSkin();
  TTestSkin(const TTestSkin&) = delete;
  TTestSkin& operator=(const TTestSkin&) = delete;
  TSkinData& Data() { return *data_; }

 private:
  std::unique_ptr<TSkinData> data_;
};

// A form of the program at (left, top), client size width × height, not yet shown.
std::unique_ptr<TForm> NewForm(int width, int height, int left = 120, int top = 120);
// Shows and activates the form and waits until the skin manager has skinned it.
TWinSkinForm* ShowSkinned(TForm& form);

// Every pending paint done and a round trip through the window's queue.
void Settle(HWND window);
// The colour on screen at a client point of the window.
TColor PixelAt(HWND window, int x, int y);
// The window's client area as the screen shows it.
std::unique_ptr<TBitmap> CaptureClient(HWND window);

// The skinner attached to a window, or to a framework control, by the form skinner; or null.
TSkinControl* SkinnerOfWindow(TWinSkinForm& form, HWND window);
// The skinner of a control, found by the control or, for kinds that take its window only, by its window.
TSkinControl* SkinnerOfControl(TWinSkinForm& form, TControl* control);
// The class names of a form skinner's control skinners, in order.
std::vector<String> SkinnerClasses(const TWinSkinForm& form);

// A system dialog ("#32770") made from a template in memory, with the controls given (button
// class, in dialog units), shown and activated; it records the WM_COMMAND messages it gets.
struct TDialogItem {
  DWORD Style;  // WS_CHILD | WS_VISIBLE are added
  short X, Y, Width, Height;
  WORD Id;
  const wchar_t* Text;
};
struct TDialogCommand {
  WORD Id, Code;
  HWND From;
};
class TTestDialog {
 public:
  explicit TTestDialog(const std::vector<TDialogItem>& items);
  ~TTestDialog();
  TTestDialog(const TTestDialog&) = delete;
  TTestDialog& operator=(const TTestDialog&) = delete;
  HWND Handle() const { return handle_; }
  HWND Item(WORD id) const { return GetDlgItem(handle_, id); }
  // The commands from one control.
  int CommandsFrom(WORD id) const;
  std::vector<TDialogCommand> Commands;

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  HWND handle_ = nullptr;
};

// Input. The cursor moves to a client point of a window (or to a screen point), buttons and keys go
// down and up; each returns once the thread has taken the event from its queue.
void MoveMouse(HWND window, POINT client);
void MoveMouseToScreen(POINT screen);
void MouseLeft(bool down);
void KeyEvent(WORD key, bool down);
// The cursor well away from every test window.
void ParkMouse();

// The window's screen picture under build/screenshots.
void SaveShot(HWND window, const wchar_t* name);
