#pragma once
// A progress bar on the system's "msctls_progress32" class.
#include "framework/ui/base/WinControl.h"

enum class TProgressBarOrientation { pbHorizontal, pbVertical };
const TEnumInfo& EnumInfoOf(TProgressBarOrientation);

class TProgressBar : public TWinControl {
  KORVEL_CLASS(TProgressBar)
 public:
  explicit TProgressBar(TComponent* owner);

  TProgressBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TProgressBarOrientation v);
  int Min() const { return min_; }
  void SetMin(int v);
  int Max() const { return max_; }
  void SetMax(int v);
  int Position() const { return position_; }
  void SetPosition(int v);
  // A continuous bar instead of blocks.
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool v);
  int Step() const { return step_; }
  void SetStep(int v) { step_ = v; }
  // Advances by Step, wrapping to Min past Max as the system's bar does.
  void StepIt();

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;

 private:
  TProgressBarOrientation orientation_ = TProgressBarOrientation::pbHorizontal;
  int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
  bool smooth_ = false;
};
