/*
 * Wraps the system progress bar and keeps the range, position and step in fields. The Min, Max and
 * Position setters keep Min ≤ Position ≤ Max and send the values to an existing window.
 * Orientation and smoothness are creation styles, so changing either one recreates the window.
 */
#include "framework/ui/controls/ProgressBar.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TProgressBarOrientation) {
  static const TEnumInfo info{L"TProgressBarOrientation", {L"pbHorizontal", L"pbVertical"}};
  return info;
}

const TClassInfo& TProgressBar::StaticClass() {
  static const TClassInfo info = rtti::Describe<TProgressBar, TWinControl>(
      L"TProgressBar",
      {rtti::Prop<TProgressBar>(L"Orientation", &TProgressBar::Orientation, &TProgressBar::SetOrientation),
       rtti::Prop<TProgressBar>(L"Min", &TProgressBar::Min, &TProgressBar::SetMin),
       rtti::Prop<TProgressBar>(L"Max", &TProgressBar::Max, &TProgressBar::SetMax),
       rtti::Prop<TProgressBar>(L"Position", &TProgressBar::Position, &TProgressBar::SetPosition),
       rtti::Prop<TProgressBar>(L"Smooth", &TProgressBar::Smooth, &TProgressBar::SetSmooth),
       rtti::Prop<TProgressBar>(L"Step", &TProgressBar::Step, &TProgressBar::SetStep)});
  return info;
}

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 150, 16); }

void TProgressBar::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = PROGRESS_CLASSW;
  if (orientation_ == TProgressBarOrientation::pbVertical) params.Style |= PBS_VERTICAL;
  if (smooth_) params.Style |= PBS_SMOOTH;
}

void TProgressBar::CreateHandleDone() {
  // The range is sent before the position, so the position is set against the current range.
  SendMessageW(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(min_), max_);
  SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(position_), 0);
}

void TProgressBar::SetOrientation(TProgressBarOrientation v) {
  if (orientation_ == v) return;
  orientation_ = v;
  // Swapping width and height turns a 150×16 bar into 16×150. This is skipped while loading, so
  // bounds read from stored data are left as they are.
  if (!IsLoading()) SetBounds(Left(), Top(), Height(), Width());
  RecreateWnd();
}

void TProgressBar::SetSmooth(bool v) {
  if (smooth_ == v) return;
  smooth_ = v;
  RecreateWnd();
}

void TProgressBar::SetMin(int v) {
  min_ = v;
  // Raising Min past Max drags Max up. For example, Min 120 with Max 100 gives Max 120 and
  // Position 120.
  max_ = std::max(max_, min_);
  position_ = std::clamp(position_, min_, max_);
  if (HandleAllocated()) CreateHandleDone();
}

void TProgressBar::SetMax(int v) {
  max_ = v;
  // Lowering Max below Min drags Min down in the same way, and Position is clamped into the new
  // range.
  min_ = std::min(max_, min_);
  position_ = std::clamp(position_, min_, max_);
  if (HandleAllocated()) CreateHandleDone();
}

void TProgressBar::SetPosition(int v) {
  position_ = std::clamp(v, min_, max_);
  if (HandleAllocated()) SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(position_), 0);
}

void TProgressBar::StepIt() {
  int next = position_ + step_;
  // An overshoot wraps past Min. For example, position 95 with step 10 in 0..100 gives 105, which
  // becomes 0 + 5 = 5. A wrap that still exceeds Max is clamped to Max by SetPosition.
  if (next > max_) next = min_ + (next - max_);
  SetPosition(next);
}
