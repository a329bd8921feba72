/*
 * Holds a tool button's state and tells its tool bar to rebuild the native row whenever any of it
 * changes. Membership is two-way: the bar keeps the button in its list, and the button keeps
 * toolBar_. Only the bar's AddButton and RemoveButton set and clear toolBar_.
 */
#include "framework/ui/controls/ToolButton.h"

#include "framework/ui/controls/ToolBar.h"
#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TToolButtonStyle) {
  static const TEnumInfo info{L"TToolButtonStyle", {L"tbsButton", L"tbsCheck", L"tbsSeparator"}};
  return info;
}

const TClassInfo& TToolButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TToolButton, TControl>(
      L"TToolButton", {rtti::Prop<TToolButton>(L"ImageIndex", &TToolButton::ImageIndex, &TToolButton::SetImageIndex),
                       rtti::Prop<TToolButton>(L"Style", &TToolButton::Style, &TToolButton::SetStyle),
                       rtti::Prop<TToolButton>(L"Down", &TToolButton::Down, &TToolButton::SetDown)});
  return info;
}

TToolButton::TToolButton(TComponent* owner) : TControl(owner) {}

TToolButton::~TToolButton() {
  if (toolBar_) toolBar_->RemoveButton(this);
}

void TToolButton::SetParent(TWinControl* parent) {
  // The button leaves its old bar first, so it is never in two rows. A tool bar parent takes it
  // without making it a child control; any other parent goes through the base SetParent.
  if (toolBar_) toolBar_->RemoveButton(this);
  if (parent && parent->Is<TToolBar>()) {
    static_cast<TToolBar*>(parent)->AddButton(this);
    return;
  }
  TControl::SetParent(parent);
}

void TToolButton::Changed() {
  // A button outside a bar has nothing to refresh.
  if (toolBar_) toolBar_->UpdateButtons();
}

void TToolButton::SetImageIndex(int v) {
  imageIndex_ = v;
  Changed();
}

void TToolButton::SetStyle(TToolButtonStyle v) {
  style_ = v;
  Changed();
}

void TToolButton::SetDown(bool v) {
  down_ = v;
  Changed();
}

void TToolButton::SetText(const String& text) {
  TControl::SetText(text);
  Changed();
}

void TToolButton::SetEnabled(bool v) {
  TControl::SetEnabled(v);
  Changed();
}
