#pragma once
// A track bar on the system's "msctls_trackbar32" class. Its custom-draw notifications reach its
// WindowProc (CN_NOTIFY), where a skinner can answer them.
#include "framework/ui/base/WinControl.h"

enum class TTrackBarOrientation { trHorizontal, trVertical };
const TEnumInfo& EnumInfoOf(TTrackBarOrientation);

class TTrackBar : public TWinControl {
  KORVEL_CLASS(TTrackBar)
 public:
  explicit TTrackBar(TComponent* owner);

  TTrackBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TTrackBarOrientation v);
  int Min() const { return min_; }
  void SetMin(int v);
  int Max() const { return max_; }
  void SetMax(int v);
  int Position() const;
  void SetPosition(int v);
  // Distance between tick marks.
  int Frequency() const { return frequency_; }
  void SetFrequency(int v);

  TNotifyEvent OnChange;
  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;
  void SaveWindowState() override;

 private:
  TTrackBarOrientation orientation_ = TTrackBarOrientation::trHorizontal;
  int min_ = 0, max_ = 10, position_ = 0, frequency_ = 1;
};
