#pragma once
// TSkinButton: a push button drawn from the skin's Buttons image (framework buttons, and the push
// buttons of system dialogs). It takes the left-button press away from the button, so that the
// pressed and hover looks are the skin's, and produces the click itself on the release.
#include "framework/ui/graphics/Bitmap.h"
#include "skin/controls/SkinControl.h"

class TDataSkinButton;

// ButtonState: the frame of the Buttons image that is drawn.
constexpr int kButtonNormal = 1, kButtonPressed = 2, kButtonDisabled = 3, kButtonHot = 4;
// The Buttons image of push buttons holds these frames (the fifth is the default button's ring).
constexpr int kPushButtonFrames = 5;

// The frame of a button look: [disabled][down][hot or focused]. Disabled wins over everything,
// down over hot.
constexpr int kButtonStateFrames[2][2][2] = {
    {{kButtonNormal, kButtonHot}, {kButtonPressed, kButtonPressed}},
    {{kButtonDisabled, kButtonDisabled}, {kButtonDisabled, kButtonDisabled}},
};
constexpr int ButtonStateFrame(bool enabled, bool down, bool lit) { return kButtonStateFrames[!enabled][down][lit]; }

class TSkinButton : public TSkinControl {
  KORVEL_CLASS(TSkinButton)
 public:
  explicit TSkinButton(TComponent* owner);

  bool BeforeMessage(TMessage& message) override;
  void AfterMessage(TMessage& message) override;
  void DrawControl(HDC dc, const TRect& rect) override;

  int ButtonState = kButtonNormal;  // the frame of the last paint

 protected:
  // The skin's Buttons object when it has an image, else null (the control then paints itself).
  TDataSkinButton* ButtonObject() const;
  // Focused, Enabled and Caption as the window has them now.
  void RefreshState();
  // The text colour of a button look: the Buttons object's colour for normal, hot and pressed,
  // else the skin's ButtonText.
  TColor StateTextColor(int state) const;
  // The control's font (WM_GETFONT) as the canvas's font, in the given colour.
  void UseControlFont(TCanvas& canvas, TColor color);
  // A release over the pressed button: the framework control's Click, or WM_COMMAND to a bare
  // window's parent.
  void ClickButton();
  void BecomeHot();

  TBitmap ButtonBitmap;  // every paint is composed here, then copied in one block
};
