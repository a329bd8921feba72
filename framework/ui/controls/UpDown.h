#pragma once
// An up-down control. Its window is of the system class "msctls_updown32" itself (subclassed, not
// a class of ours), because code looks for spin buttons by that class name.
#include "framework/ui/base/WinControl.h"

enum class TUDOrientation { udVertical, udHorizontal };
const TEnumInfo& EnumInfoOf(TUDOrientation);

class TUpDown : public TWinControl {
  KORVEL_CLASS(TUpDown)
 public:
  explicit TUpDown(TComponent* owner);

  TUDOrientation Orientation() const { return orientation_; }
  void SetOrientation(TUDOrientation v);
  int Min() const { return min_; }
  void SetMin(int v);
  int Max() const { return max_; }
  void SetMax(int v);
  int Position() const;
  void SetPosition(int v);
  bool Wrap() const { return wrap_; }
  void SetWrap(bool v);
  // The control whose text shows the position; the up-down sits at its right edge.
  TWinControl* Associate() const { return associate_; }
  void SetAssociate(TWinControl* control);

  void WndProc(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;
  void SaveWindowState() override;

 private:
  TUDOrientation orientation_ = TUDOrientation::udVertical;
  int min_ = 0, max_ = 100, position_ = 0;
  bool wrap_ = false;
  TWinControl* associate_ = nullptr;
};
