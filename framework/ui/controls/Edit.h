#pragma once
// A single-line edit box built on the system's "EDIT" class.
#include "framework/ui/base/WinControl.h"

class TCustomEdit : public TWinControl {
  KORVEL_CLASS(TCustomEdit)
 public:
  explicit TCustomEdit(TComponent* owner);

  int MaxLength() const { return maxLength_; }  // 0: no limit of ours
  void SetMaxLength(int v);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  // Selects the whole text when the focus arrives from the keyboard or from code.
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool v) { autoSelect_ = v; }

  void SelectAll();
  int SelStart() const;
  int SelLength() const;

  TNotifyEvent OnChange;
  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;
  void SaveWindowState() override;

 private:
  int maxLength_ = 0;
  bool readOnly_ = false;
  bool autoSelect_ = true;
};

class TEdit : public TCustomEdit {
  KORVEL_CLASS(TEdit)
 public:
  using TCustomEdit::TCustomEdit;
};
