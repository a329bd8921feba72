/*
 * Draws a windowless button and runs its press state: state_ picks the frame and glyph drawn,
 * while down_ records whether a grouped button stays held down. A left press sets bsDown, mouse
 * moves track whether the pointer is still inside, and the release toggles Down for grouped
 * buttons and fires Click when it ends inside. A button that goes down sends CM_BUTTONPRESSED to
 * every other control of its parent, and those in the same group come up. Paint lays the glyph
 * frame and caption out as one block following Layout, Margin and Spacing.
 */
#include "framework/ui/controls/SpeedButton.h"

#include <algorithm>

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/base/WinControl.h"

const TEnumInfo& EnumInfoOf(TButtonLayout) {
  static const TEnumInfo info{L"TButtonLayout", {L"blGlyphLeft", L"blGlyphRight", L"blGlyphTop", L"blGlyphBottom"}};
  return info;
}

const TClassInfo& TSpeedButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TSpeedButton, TGraphicControl>(
      L"TSpeedButton",
      {rtti::Object<TSpeedButton>(L"Glyph", [](TSpeedButton& b) -> TPersistent* { return b.Glyph(); }),
       rtti::Prop<TSpeedButton>(L"NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs),
       rtti::Prop<TSpeedButton>(L"GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex),
       rtti::Prop<TSpeedButton>(L"Down", &TSpeedButton::Down, &TSpeedButton::SetDown),
       rtti::Prop<TSpeedButton>(L"AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp),
       rtti::Prop<TSpeedButton>(L"Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat),
       rtti::Prop<TSpeedButton>(L"Layout", &TSpeedButton::Layout, &TSpeedButton::SetLayout),
       rtti::Prop<TSpeedButton>(L"Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin),
       rtti::Prop<TSpeedButton>(L"Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing)});
  return info;
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), glyph_(std::make_unique<TBitmap>()) {
  SetBounds(0, 0, 23, 22);
  SetParentColor(true);
  clickEvents_ = false;  // the button decides itself when a release is a click
  // Any change to the glyph bitmap repaints the button.
  glyph_->OnChange = [this](TObject*) { Invalidate(); };
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::SetNumGlyphs(int n) {
  // A glyph strip holds one to four frames; other counts are clamped.
  numGlyphs_ = std::clamp(n, 1, 4);
  Invalidate();
}

void TSpeedButton::SetFlat(bool v) {
  flat_ = v;
  Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout v) {
  layout_ = v;
  Invalidate();
}

void TSpeedButton::SetMargin(int v) {
  margin_ = v;
  Invalidate();
}

void TSpeedButton::SetSpacing(int v) {
  spacing_ = v;
  Invalidate();
}

void TSpeedButton::SetDown(bool v) {
  if (groupIndex_ == 0) v = false;  // only grouped buttons stay down
  if (v == down_) return;
  // With AllowAllUp off, a held-down button can only come up when another button of its group goes
  // down and sends CM_BUTTONPRESSED.
  if (down_ && !allowAllUp_) return;  // a down button of an exclusive group stays down
  down_ = v;
  state_ = v ? TButtonState::bsExclusive : TButtonState::bsUp;
  Invalidate();
  // Only a button going down tells its group; coming up needs no message.
  if (v) UpdateExclusive();
}

void TSpeedButton::UpdateExclusive() {
  // Tell the other buttons of the group, which come up.
  if (groupIndex_ == 0 || !Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    TControl* c = Parent()->Controls(i);
    // The message goes to every other control of the parent, carrying the group index and the
    // sender, and WndProc filters it on the receiving side.
    if (c != this) c->Perform(CM_BUTTONPRESSED, static_cast<WPARAM>(groupIndex_), reinterpret_cast<LPARAM>(this));
  }
}

void TSpeedButton::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CM_BUTTONPRESSED:
      // The change is made directly rather than through SetDown, so AllowAllUp does not stop it
      // and no message is sent back.
      if (static_cast<int>(message.WParam) == groupIndex_ && reinterpret_cast<TSpeedButton*>(message.LParam) != this &&
          down_) {
        down_ = false;
        state_ = TButtonState::bsUp;
        Invalidate();
      }
      break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
    case CM_ENABLEDCHANGED:
      TGraphicControl::WndProc(message);
      // The base handles the message first; a disabled button drops any press, and the repaint
      // refreshes the flat hover edge and the disabled glyph.
      if (!Enabled()) state_ = TButtonState::bsUp;
      Invalidate();
      return;
  }
  TGraphicControl::WndProc(message);
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  // The base handler runs for every button, but only an enabled left press starts a press.
  if (button != TMouseButton::mbLeft || !Enabled()) return;
  // A held-down button keeps showing bsExclusive while it is pressed again.
  if (!down_) {
    state_ = TButtonState::bsDown;
    Invalidate();
  }
  dragging_ = true;
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (!dragging_) return;
  const bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
  // Dragging out of the button shows it up and dragging back in shows it pressed, unless it is
  // held down.
  TButtonState wanted = down_ ? TButtonState::bsExclusive : (inside ? TButtonState::bsDown : TButtonState::bsUp);
  if (wanted != state_) {
    state_ = wanted;
    Invalidate();
  }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  // A release without a press on this button is ignored.
  if (!dragging_ || button != TMouseButton::mbLeft) return;
  dragging_ = false;
  const bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
  if (groupIndex_ == 0) {
    state_ = TButtonState::bsUp;
    Invalidate();
  } else if (inside) {
    // For a held-down button of an exclusive group SetDown does nothing, so clicking it keeps it
    // down.
    SetDown(!down_);
    state_ = down_ ? TButtonState::bsExclusive : TButtonState::bsUp;
    Invalidate();
  } else {
    state_ = down_ ? TButtonState::bsExclusive : TButtonState::bsUp;
    Invalidate();
  }
  // Click fires for a release inside, whether the button is grouped or not.
  if (inside) Click();
}

void TSpeedButton::Click() { TGraphicControl::Click(); }

int TSpeedButton::GlyphIndex() const {
  // Frames in the strip: up, disabled, down, held down; a missing frame falls back to up.
  int index = 0;
  if (!Enabled()) index = 1;
  else if (state_ == TButtonState::bsDown) index = 2;
  else if (state_ == TButtonState::bsExclusive) index = 3;
  // Example: with two frames a pressed button asks for frame 2, which is missing, so frame 0 is
  // drawn.
  return index < numGlyphs_ ? index : 0;
}

void TSpeedButton::Paint() {
  TCanvas& canvas = *Canvas();
  HDC dc = canvas.Handle();
  RECT r{0, 0, Width(), Height()};
  const bool pushed = state_ == TButtonState::bsDown || state_ == TButtonState::bsExclusive;
  canvas.Brush()->SetColor(Color());
  canvas.Brush()->SetStyle(TBrushStyle::bsSolid);
  canvas.FillRect(TRect{0, 0, Width(), Height()});
  if (flat_) {
    // A flat button shows an edge only while pushed, or while the mouse is over it and it is
    // enabled.
    if (pushed) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    else if (MouseInControl() && Enabled()) DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
  } else {
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  }
  // A pushed button shifts its glyph and caption down and right by one pixel.
  const int offset = pushed ? 1 : 0;

  // Glyph and caption side by side (or stacked), centred as one block unless a margin is set.
  int gw = 0, gh = 0;
  if (!glyph_->Empty()) {
    // Each frame of the strip is an equal slice of the bitmap's width.
    gw = glyph_->Width() / numGlyphs_;
    gh = glyph_->Height();
  }
  canvas.Font()->Assign(*Font());
  SIZE text = Caption().empty() ? SIZE{0, 0} : canvas.TextExtent(Caption());
  const bool horizontal = layout_ == TButtonLayout::blGlyphLeft || layout_ == TButtonLayout::blGlyphRight;
  const int gap = (gw > 0 && text.cx > 0) ? spacing_ : 0;
  const int total = horizontal ? gw + gap + text.cx : gh + gap + text.cy;
  const int space = horizontal ? Width() : Height();
  // Example: width 23, a 16-pixel glyph and no caption give gap 0, total 16 and start (23 - 16) /
  // 2 = 3. A margin of 0 or more measures instead from the left or top edge.
  int start = margin_ >= 0 ? margin_ : (space - total) / 2;
  int gx, gy, tx, ty;
  if (horizontal) {
    gy = (Height() - gh) / 2;
    ty = (Height() - text.cy) / 2;
    if (layout_ == TButtonLayout::blGlyphLeft) {
      gx = start;
      tx = start + gw + gap;
    } else {
      tx = start;
      gx = start + text.cx + gap;
    }
  } else {
    gx = (Width() - gw) / 2;
    tx = (Width() - text.cx) / 2;
    if (layout_ == TButtonLayout::blGlyphTop) {
      gy = start;
      ty = start + gh + gap;
    } else {
      ty = start;
      gy = start + text.cy + gap;
    }
  }
  if (gw > 0) {
    HDC source = glyph_->Canvas()->Handle();
    // Frame k is taken from x = k * gw of the strip; pixels of the glyph's transparent colour are
    // not copied.
    TransparentBlt(dc, gx + offset, gy + offset, gw, gh, source, GlyphIndex() * gw, 0, gw, gh,
                   ColorToRGB(glyph_->TransparentColor()));
  }
  if (text.cx > 0) {
    SetBkMode(dc, TRANSPARENT);
    if (Enabled()) {
      canvas.Font()->SetColor(Font()->Color());
      canvas.TextOut(tx + offset, ty + offset, Caption());
    } else {
      // Disabled text is drawn twice, highlight one pixel down and right under shadow, and ignores
      // the push offset.
      canvas.Font()->SetColor(clBtnHighlight);
      canvas.TextOut(tx + 1, ty + 1, Caption());
      canvas.Font()->SetColor(clBtnShadow);
      canvas.TextOut(tx, ty, Caption());
    }
  }
}
