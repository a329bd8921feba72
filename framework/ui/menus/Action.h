#pragma once
// An action: a command with its own caption and state that menu items show and run. An item
// linked to an action asks it to update before the item is shown and takes its state over.
#include "framework/ui/base/Component.h"
#include "framework/ui/menus/ShortCut.h"

class TAction : public TComponent {
  KORVEL_CLASS(TAction)
 public:
  explicit TAction(TComponent* owner) : TComponent(owner) {}

  const String& Caption() const { return caption_; }
  void SetCaption(const String& v) { caption_ = v; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }
  bool Checked() const { return checked_; }
  void SetChecked(bool v) { checked_ = v; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v) { imageIndex_ = v; }
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut v) { shortCut_ = v; }
  const String& Hint() const { return hint_; }
  void SetHint(const String& v) { hint_ = v; }

  // Runs OnExecute; false when there is none.
  bool Execute();
  // Runs OnUpdate, where the program sets the action's state; false when there is none.
  bool Update();

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;

 private:
  String caption_;
  bool enabled_ = true, checked_ = false, visible_ = true;
  int imageIndex_ = -1;
  TShortCut shortCut_ = scNone;
  String hint_;
};
