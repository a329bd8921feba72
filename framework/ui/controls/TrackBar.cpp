/*
 * Keeps range, position and tick frequency in fields and pushes them into the system track bar
 * when the window is made or they change. While a window exists, Position is read from it.
 * SaveWindowState copies it back into position_ before a recreate, so a rebuild for orientation
 * keeps the thumb. Scroll notifications compare the window's position with the stored one and
 * raise OnChange only on a real move.
 */
#include "framework/ui/controls/TrackBar.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TTrackBarOrientation) {
  static const TEnumInfo info{L"TTrackBarOrientation", {L"trHorizontal", L"trVertical"}};
  return info;
}

const TClassInfo& TTrackBar::StaticClass() {
  static const TClassInfo info = rtti::Describe<TTrackBar, TWinControl>(
      L"TTrackBar", {rtti::Prop<TTrackBar>(L"Orientation", &TTrackBar::Orientation, &TTrackBar::SetOrientation),
                     rtti::Prop<TTrackBar>(L"Min", &TTrackBar::Min, &TTrackBar::SetMin),
                     rtti::Prop<TTrackBar>(L"Max", &TTrackBar::Max, &TTrackBar::SetMax),
                     rtti::Prop<TTrackBar>(L"Position", &TTrackBar::Position, &TTrackBar::SetPosition),
                     rtti::Prop<TTrackBar>(L"Frequency", &TTrackBar::Frequency, &TTrackBar::SetFrequency),
                     rtti::Event<TTrackBar>(L"OnChange", &TTrackBar::OnChange)});
  return info;
}

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 150, 45);
  SetTabStop(true);
  clickEvents_ = false;
}

void TTrackBar::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = TRACKBAR_CLASSW;
  params.Style |= TBS_AUTOTICKS | (orientation_ == TTrackBarOrientation::trVertical ? TBS_VERT : TBS_HORZ);
}

void TTrackBar::CreateHandleDone() {
  // The range is set before the position, so the position is taken against the new bounds. Only
  // the last message asks for a redraw.
  SendMessageW(Handle(), TBM_SETRANGEMIN, FALSE, min_);
  SendMessageW(Handle(), TBM_SETRANGEMAX, FALSE, max_);
  SendMessageW(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(frequency_), 0);
  SendMessageW(Handle(), TBM_SETPOS, TRUE, position_);
}

void TTrackBar::SaveWindowState() { position_ = Position(); }

void TTrackBar::SetOrientation(TTrackBarOrientation v) {
  if (orientation_ == v) return;
  orientation_ = v;
  // Width and height swap, so a 150 by 45 bar becomes 45 by 150. While loading, the description
  // gives the bounds itself.
  if (!IsLoading()) SetBounds(Left(), Top(), Height(), Width());
  RecreateWnd();
}

void TTrackBar::SetMin(int v) {
  min_ = v;
  // Raising Min above Max drags Max along: Min 20 with Max 10 gives 20..20. SetMax likewise pulls
  // Min down.
  max_ = std::max(max_, min_);
  if (HandleAllocated()) CreateHandleDone();
}

void TTrackBar::SetMax(int v) {
  max_ = v;
  min_ = std::min(max_, min_);
  if (HandleAllocated()) CreateHandleDone();
}

int TTrackBar::Position() const {
  if (!HandleAllocated()) return position_;
  return static_cast<int>(SendMessageW(const_cast<TTrackBar*>(this)->Handle(), TBM_GETPOS, 0, 0));
}

void TTrackBar::SetPosition(int v) {
  // Clamped to the current range: with 0..10, a value of 15 becomes 10.
  position_ = std::clamp(v, min_, max_);
  if (HandleAllocated()) SendMessageW(Handle(), TBM_SETPOS, TRUE, position_);
}

void TTrackBar::SetFrequency(int v) {
  // A frequency below 1 is raised to 1.
  frequency_ = std::max(1, v);
  if (HandleAllocated()) SendMessageW(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(frequency_), 0);
}

void TTrackBar::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CN_HSCROLL:
    case CN_VSCROLL: {
      const int now = Position();
      if (now != position_) {
        position_ = now;
        if (OnChange) OnChange(this);
      }
      return;
    }
    case CN_NOTIFY:
      // Custom draw and the rest: the system draws everything itself.
      message.Result = CDRF_DODEFAULT;
      return;
  }
  TWinControl::WndProc(message);
}
