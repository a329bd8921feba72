#pragma once
// A scroll-bar control on the system's "SCROLLBAR" class. Min, Max, PageSize and Position are
// kept here and handed to the window, so they read the same before and after it exists.
#include "framework/ui/base/WinControl.h"

enum class TScrollBarKind { sbHorizontal, sbVertical };
const TEnumInfo& EnumInfoOf(TScrollBarKind);

class TScrollBar : public TWinControl {
  KORVEL_CLASS(TScrollBar)
 public:
  explicit TScrollBar(TComponent* owner);

  TScrollBarKind Kind() const { return kind_; }
  void SetKind(TScrollBarKind v);
  int Min() const { return min_; }
  void SetMin(int v) { SetParams(position_, v, max_); }
  int Max() const { return max_; }
  void SetMax(int v) { SetParams(position_, min_, v); }
  int Position() const { return position_; }
  void SetPosition(int v) { SetParams(v, min_, max_); }
  int PageSize() const { return pageSize_; }
  void SetPageSize(int v);
  int SmallChange() const { return smallChange_; }
  void SetSmallChange(int v) { smallChange_ = v; }
  int LargeChange() const { return largeChange_; }
  void SetLargeChange(int v) { largeChange_ = v; }
  void SetParams(int position, int min, int max);

  TNotifyEvent OnChange;
  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;

 private:
  void Scroll(int code, int trackPos);
  void ApplyScrollInfo();
  TScrollBarKind kind_ = TScrollBarKind::sbHorizontal;
  int min_ = 0, max_ = 100, position_ = 0, pageSize_ = 0;
  int smallChange_ = 1, largeChange_ = 1;
};
