/*
 * Tracks the mouse over non-client objects. Each event moves an object between normal, hot and
 * pressed, then repaints it. The owner's HotObject names the one object that is currently hot or
 * pressed.
 */
#include "skin/forms/NCObject.h"

#include "framework/ui/base/Published.h"
#include "skin/forms/WinSkinForm.h"

const TClassInfo& TNCObject::StaticClass() {
  static const TClassInfo info = rtti::Describe<TNCObject, TObject>(L"TNCObject");
  return info;
}

const TClassInfo& TWinSysButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TWinSysButton, TNCObject>(L"TWinSysButton");
  return info;
}

void TNCObject::MouseDown() {
  // The previous hot object is told to leave before the visibility check, so pressing an invisible
  // object still ends the old object's highlight.
  if (Owner->HotObject && Owner->HotObject != this) Owner->HotObject->MouseLeave();
  if (!Visible) return;
  Owner->HotObject = this;
  State = kPressed;
  Paint();
}

void TNCObject::MouseUp() {
  if (!Visible) return;
  State = kHot;
  Paint();
}

void TNCObject::MouseEnter() {
  // MouseLeave on a visible object clears HotObject before this object takes its place; an
  // invisible one leaves it set until overwritten.
  if (Owner->HotObject == this) return;
  if (Owner->HotObject) Owner->HotObject->MouseLeave();
  if (!Visible) return;
  Owner->HotObject = this;
  State = kHot;
  Paint();
}

void TNCObject::MouseLeave() {
  if (!Visible) return;
  Owner->HotObject = nullptr;
  State = kNormal;
  Paint();
}

void TWinSysButton::Paint() { Owner->PaintCaptionButton(*this, State); }
