/*
 * Implements component ownership and removal notices. A component joins its owner's list when it
 * is constructed. When it is destroyed, it first frees what it owns, last-created first, then
 * tells the components that asked for it and its owner that it is going, then leaves the owner's
 * list. Free-notification links are stored on both sides, and removing either side drops both. The
 * owner passes each insertion or removal on to all its other components.
 */
#include "framework/ui/base/Component.h"

#include <algorithm>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TPersistent::StaticClass() {
  static const TClassInfo info = rtti::Describe<TPersistent, TObject>(L"TPersistent");
  return info;
}

void TPersistent::Assign(const TPersistent& source) {
  // The base class copies nothing, so an Assign that a class does not override fails with an error
  // naming both classes.
  throw EConvertError(L"不能把 " + source.ClassName() + L" 赋给 " + ClassName());
}

void TPersistent::DefineProperties(TFiler&) {}

const TClassInfo& TComponent::StaticClass() {
  static const TClassInfo info = rtti::Describe<TComponent, TPersistent>(
      L"TComponent", {rtti::Prop<TComponent>(L"Name", &TComponent::Name, &TComponent::SetName),
                      rtti::Prop<TComponent>(L"Tag", &TComponent::Tag, &TComponent::SetTag)});
  return info;
}

TComponent::TComponent(TComponent* owner) {
  // Joining through InsertComponent lets the owner and its other components hear of the arrival.
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  NotifyRemoval();
  if (owner_) owner_->Remove(this);
}

void TComponent::NotifyRemoval() {
  // A second call does nothing; derived destructors call it before ~TComponent calls it again.
  if (removalNotified_) return;
  removalNotified_ = true;
  // Iterates over a copy, because RemoveFreeNotification erases from freeNotifies_ during the
  // loop.
  for (TComponent* other : std::vector<TComponent*>(freeNotifies_)) {
    other->RemoveFreeNotification(this);
    other->Notification(this, TOperation::opRemove);
  }
  if (owner_) owner_->Notification(this, TOperation::opRemove);
}

void TComponent::Destroying() {
  if (IsDestroying()) return;
  // csDestroying is set before any child is freed. Each delete below ends in Remove on this owner,
  // so the loop ends when the list is empty.
  state_.Include(TComponentStateItem::csDestroying);
  // Owned components go last-created first, each leaving the list as it is freed.
  while (!components_.empty()) delete components_.back();
}

TComponent* TComponent::FindComponent(const String& name) const {
  // An empty name matches nothing, so unnamed components are never returned.
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameIdent(c->name_, name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  // An already-owned component moves: its old owner announces the removal before the new owner
  // inserts it.
  if (component->owner_) component->owner_->RemoveComponent(component);
  Insert(component);
  Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  Notification(component, TOperation::opRemove);
  Remove(component);
}

void TComponent::Insert(TComponent* component) {
  components_.push_back(component);
  component->owner_ = this;
}

void TComponent::Remove(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it != components_.end()) components_.erase(it);
  component->owner_ = nullptr;
}

void TComponent::SetComponentState(TComponentStateItem item, bool on) {
  if (on) state_.Include(item);
  else state_.Exclude(item);
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end()) {
    freeNotifies_.push_back(component);
    // With A linking to B, B then calls back into A, finds B already listed there and stops, so
    // the recursion ends after one round trip.
    component->FreeNotification(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  auto it = std::find(freeNotifies_.begin(), freeNotifies_.end(), component);
  if (it == freeNotifies_.end()) return;
  freeNotifies_.erase(it);
  // Unlinks the other side the same way; that side's call finds nothing and returns.
  component->RemoveFreeNotification(this);
}

void TComponent::Loaded() { state_.Exclude(TComponentStateItem::csLoading); }

void TComponent::Notification(TComponent* component, TOperation operation) {
  // The link to the component that is going is dropped before the siblings are told.
  if (operation == TOperation::opRemove) RemoveFreeNotification(component);
  // Every component of an owner hears of its siblings' arrival and departure.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i] != component) components_[i]->Notification(component, operation);
}

void ThrowMissingComponent(const String& name) { throw EReadError(L"描述中缺少组件 " + name); }
