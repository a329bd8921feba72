/*
 * Registers TAction's published properties and events with the framework's run-time type info and
 * runs its two handlers. Execute and Update only forward to OnExecute and OnUpdate, and their
 * result tells the caller whether a handler ran.
 */
#include "framework/ui/menus/Action.h"

#include "framework/ui/base/Published.h"

const TClassInfo& TAction::StaticClass() {
  // The description is built once, on the first call, and every later call returns that same
  // object; each property names its getter and setter pair.
  static const TClassInfo info = rtti::Describe<TAction, TComponent>(
      L"TAction", {rtti::Prop<TAction>(L"Caption", &TAction::Caption, &TAction::SetCaption),
                   rtti::Prop<TAction>(L"Enabled", &TAction::Enabled, &TAction::SetEnabled),
                   rtti::Prop<TAction>(L"Checked", &TAction::Checked, &TAction::SetChecked),
                   rtti::Prop<TAction>(L"Visible", &TAction::Visible, &TAction::SetVisible),
                   rtti::Prop<TAction>(L"ImageIndex", &TAction::ImageIndex, &TAction::SetImageIndex),
                   rtti::Prop<TAction>(L"ShortCut", &TAction::ShortCut, &TAction::SetShortCut),
                   rtti::Prop<TAction>(L"Hint", &TAction::Hint, &TAction::SetHint),
                   rtti::Event<TAction>(L"OnExecute", &TAction::OnExecute),
                   rtti::Event<TAction>(L"OnUpdate", &TAction::OnUpdate)});
  return info;
}

bool TAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}
