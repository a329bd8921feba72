#pragma once
// One button of a tool bar. It has no window and is not one of the tool bar's child controls: the
// tool bar's system window draws it and reports its clicks, which come here as Click.
#include "framework/ui/base/Control.h"

class TToolBar;

enum class TToolButtonStyle { tbsButton, tbsCheck, tbsSeparator };
const TEnumInfo& EnumInfoOf(TToolButtonStyle);

class TToolButton : public TControl {
  KORVEL_CLASS(TToolButton)
 public:
  explicit TToolButton(TComponent* owner);
  ~TToolButton() override;

  // A tool bar as parent takes the button into its row instead of its child controls.
  void SetParent(TWinControl* parent) override;
  TToolBar* ToolBar() const { return toolBar_; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  TToolButtonStyle Style() const { return style_; }
  void SetStyle(TToolButtonStyle v);
  // Pressed in (a check button that is on).
  bool Down() const { return down_; }
  void SetDown(bool v);
  void SetText(const String& text) override;
  void SetEnabled(bool v) override;

 private:
  friend class TToolBar;
  void Changed();
  TToolBar* toolBar_ = nullptr;
  int imageIndex_ = -1;
  TToolButtonStyle style_ = TToolButtonStyle::tbsButton;
  bool down_ = false;
};
