#pragma once
// A tool bar on the system's "ToolbarWindow32" class with a row of TToolButton. The buttons are
// kept here and handed to the window whenever it is made or they change.
#include <vector>

#include "framework/ui/base/WinControl.h"

class TImageList;
class TToolButton;

class TToolBar : public TWinControl {
  KORVEL_CLASS(TToolBar)
 public:
  explicit TToolBar(TComponent* owner);
  ~TToolBar() override;

  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  TToolButton* Buttons(int index) const { return buttons_.at(static_cast<size_t>(index)); }
  // Buttons without their raised edge until the mouse is over them; changing it recreates the window.
  bool Flat() const { return flat_; }
  void SetFlat(bool v);
  bool ShowCaptions() const { return showCaptions_; }
  void SetShowCaptions(bool v);
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);

  void WndProc(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandleDone() override;

 private:
  friend class TToolButton;
  void AddButton(TToolButton* button);
  void RemoveButton(TToolButton* button);
  void UpdateButtons();
  std::vector<TToolButton*> buttons_;
  bool flat_ = false;
  bool showCaptions_ = false;
  TImageList* images_ = nullptr;
};
