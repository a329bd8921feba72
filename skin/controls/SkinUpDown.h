#pragma once
// TSkinUpDown: the two arrow buttons of an up-down control (also a tab control's scroll arrows and
// an edit's spin button), drawn from UpDownVert or UpDownHorz: frames 1 to 4 serve the up or left
// button and 5 to 8 the down or right one, each in the order normal, pressed, disabled, hot, with
// the same frame of the glyph image centred on it. Without glyph images the buttons are drawn
// plain in the skin's colours, with a small arrow.
#include "skin/controls/SkinControl.h"

class TDataSkinBorder;

class TSkinUpDown : public TSkinControl {
  KORVEL_CLASS(TSkinUpDown)
 public:
  using TSkinControl::TSkinControl;

  // Buttons, and the states each is drawn in.
  static constexpr int kButtonUp = 0, kButtonDown = 1, kButtonLeft = 2, kButtonRight = 3;
  static constexpr int kStateNormal = 1, kStatePressed = 2, kStateDisabled = 3, kStateHot = 4;

  // Draw the buttons one pixel inside the client area (an edit's spin button).
  bool Inset = false;

  bool BeforeMessage(TMessage& message) override;
  void DrawControl(HDC dc, const TRect& rect) override;

  // The frame of UpDownVert or UpDownHorz that shows a button in a state.
  static constexpr int ArrowFrame(int button, int state) {
    return button < kButtonLeft ? 4 * button + state : 4 * (button - kButtonLeft) + state;
  }

 private:
  // The state of a button whose half of the control the cursor is (or is not) in.
  int ButtonState(bool cursorInOtherHalf) const;
  void DrawArrow(TCanvas& canvas, const TRect& rect, int button, int state, TDataSkinBorder* skin);
  void DrawSkinnedArrow(TCanvas& canvas, const TRect& rect, int button, int state, TDataSkinBorder& skin);
  void DrawPlainArrow(TCanvas& canvas, const TRect& rect, int button, int state);
  static void DrawArrowGlyph(TCanvas& canvas, int x, int y, int button);
};
