#pragma once
// A push button. Clicking it gives its form the button's ModalResult (before OnClick runs, so a
// handler that fails still leaves the modal form closing); Enter presses the default button unless
// another button has the focus, Esc presses the cancel button.
#include "framework/ui/controls/ButtonControl.h"
#include "framework/ui/base/Form.h"

class TButton : public TButtonControl {
  KORVEL_CLASS(TButton)
 public:
  explicit TButton(TComponent* owner);

  bool Default() const { return default_; }
  void SetDefault(bool v);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult v);

  void Click() override;
  void WndProc(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;
  // Another button of the program has the keyboard focus (then Enter is that button's).
  bool OtherButtonFocused() const;

 private:
  bool default_ = false;
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
};
