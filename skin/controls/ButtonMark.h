#pragma once
// The check mark of a check box or radio button, drawn from a frame of the skin's check or radio
// image over the control's own painting: where it goes and whether the control counts as checked.
#include <windows.h>

#include "framework/ui/graphics/GraphicsTypes.h"

class TControl;

// A notice of the framework's message range after which the mark is painted again, as after the
// button messages (no control of ours sends it; others' check boxes do).
constexpr UINT kMarkRedrawMessage = 0xB0D0;

// Mark frames: 1 unchecked, 2 checked, 3 and 4 the same disabled; 4 also shows indeterminate.
constexpr int kMarkUnchecked = 1, kMarkChecked = 2, kMarkIndeterminate = 4;
// Frame of a look: [disabled][checked].
constexpr int kMarkFrames[2][2] = {{kMarkUnchecked, kMarkChecked}, {kMarkUnchecked + 2, kMarkChecked + 2}};

// The mark's rectangle in the control's rectangle: centred vertically, at the left (at the right
// with BS_LEFTTEXT). A mark narrower than 15 pixels is centred in a 14-pixel column.
TRect MarkRect(const TRect& control, int markWidth, int markHeight, bool leftText);

// Whether the control counts as checked: the button state's checked bit, or, for a framework
// control that publishes an enumeration property "Checked", whether it is "True".
bool MarkChecked(TControl* control, LRESULT buttonState);
