#pragma once
// TSkinComBox: a drop-down combo box drawn from the skin's SunkEdge (the border), ComboButton
// (the drop button, its mirror image for a button on the left) and ExtraImages (the arrow on the
// button), pressed while the mouse is down on it and hot while the mouse is over it. The text area
// is left to the control.
#include "skin/controls/SkinControl.h"

class TSkinComBox : public TSkinControl {
  KORVEL_CLASS(TSkinComBox)
 public:
  using TSkinControl::TSkinControl;

  // State frames, numbered as a push button's.
  static constexpr int kFrameNormal = 1, kFramePressed = 2, kFrameDisabled = 3, kFrameHot = 4;
  // A ComboButton of this Style draws a simple combo box.
  static constexpr int kSimpleStyle = 1;

  DWORD Style = 0, ExStyle = 0;  // read at each paint

  void AfterMessage(TMessage& message) override;
  void DrawControl(HDC dc, const TRect& rect) override;
  void DrawSimpleCombo(HDC dc, const TRect& rect);

  // The frame of the state: pressed, then hot or focused, then enabled or disabled.
  static constexpr int StateFrame(bool down, bool hotOrFocused, bool enabled) {
    return down ? kFramePressed : hotOrFocused ? kFrameHot : enabled ? kFrameNormal : kFrameDisabled;
  }

 private:
  // Focused, Enabled and the state frame, read now.
  int ReadState();
};
