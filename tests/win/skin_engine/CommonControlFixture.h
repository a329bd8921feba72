#pragma once
// Common-control skinners on real windows: a shown form whose controls a test adds, a small skin
// made in the test (its images painted from colour functions, so every expected pixel is known
// without the engine), and a form skinner whose control discovery gives each control its skinner.
// Pixels are read from the screen, as the user sees them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/base/Form.h"
#include "framework/ui/graphics/Bitmap.h"
#include "skin/controls/SkinControl.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "tests/win/skindata/SkinContainers.h"

constexpr TColor kMagenta = RGBColor(255, 0, 255);

// A strip of `frames` frames side by side, each frameWidth × height, coloured by frame (from 1)
// and position within the frame.
TSkinMember FramesMember(const std::string& name, int frames, int frameWidth, int height,
                         const std::function<TColor(int frame, int x, int y)>& colourOf);
// One colour per frame.
TSkinMember SolidFramesMember(const std::string& name, int frameWidth, int height, const std::vector<TColor>& colours);

// "r g b" as a skin description writes a colour.
std::string SkinColour(TColor colour);

// What the screen shows of a window's client area, read once.
class TScreenPixels {
 public:
  explicit TScreenPixels(HWND window);
  TColor At(int x, int y) const { return bitmap_.PixelColor(x, y); }
  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }

 private:
  TBitmap bitmap_;
};

::testing::AssertionResult SameColour(TColor actual, TColor expected);

// Every pending paint of the window and its children done, and a round trip through its queue.
void SettleWindow(HWND window);
// The cursor put where it is over no test window, so that no up-down button counts as under it.
void ParkCursor();
// Real mouse input: the cursor moved to a screen point (and there once this returns), the left
// button pressed or released there.
void MoveMouse(POINT screen);
void MouseButton(POINT screen, bool down);

struct CommonControlTest : ::testing::Test {
  void SetUp() override;
  void TearDown() override;

  template <class C>
  C* Add(int left, int top, int width, int height) {
    auto* control = new C(form.get());
    control->SetParent(form.get());
    control->SetBounds(left, top, width, height);
    return control;
  }
  // Loads the skin and lets a form skinner with it discover the form's controls.
  void SkinForm(const std::string& description, std::vector<TSkinMember> members);
  template <class S>
  S* SkinnerOf(HWND window) const {
    return dynamic_cast<S*>(formSkinner ? formSkinner->FindChildSkinner(window) : nullptr);
  }
  void Settle() { SettleWindow(form->Handle()); }
  void Screenshot(const std::wstring& name);

  std::function<void(const String&)> savedHandler;
  std::vector<String> errors;  // exceptions that reached the error box
  std::unique_ptr<TSkinData> skinData;
  std::unique_ptr<TWinSkinForm> formSkinner;
  std::unique_ptr<TForm> form;
};
