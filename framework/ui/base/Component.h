#pragma once
// Components: named objects owned by another component, freed with it, told when siblings come
// and go, and loaded from stored descriptions.
#include <vector>

#include "framework/ui/base/Persistent.h"
#include "framework/ui/base/Set.h"

enum class TComponentStateItem { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateItem>;
enum class TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
  KORVEL_CLASS(TComponent)
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const String& Name() const { return name_; }
  void SetName(const String& name) { name_ = name; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)); }
  TComponent* FindComponent(const String& name) const;
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  TComponentState ComponentState() const { return state_; }
  void SetComponentState(TComponentStateItem item, bool on);
  bool IsLoading() const { return state_.Contains(TComponentStateItem::csLoading); }
  bool IsDestroying() const { return state_.Contains(TComponentStateItem::csDestroying); }

  // Asks to be told (Notification opRemove) when the given component, owned elsewhere, is freed.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // A stored description read this component inside `parent` (an item inside its menu): the
  // component joins it. Controls are parented by their window instead; others ignore it.
  virtual void SetParentComponent(TComponent* parent) { (void)parent; }
  // Called on every component of a description after the whole description was read.
  virtual void Loaded();
  // Insertion and removal of a component: the owner tells each component it owns.
  virtual void Notification(TComponent* component, TOperation operation);

 protected:
  // First step of destruction, while the object is whole: marks the state and frees owned components.
  void Destroying();
  // Tells the owner's components and those that asked for it that this component goes away.
  // Once only: derived classes call it first thing in their destructor, while they are whole.
  void NotifyRemoval();

 private:
  void Insert(TComponent* component);
  void Remove(TComponent* component);

  TComponent* owner_ = nullptr;
  String name_;
  int tag_ = 0;
  TComponentState state_;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
  bool removalNotified_ = false;
};

// Looks a component up by name and checks its class; throws when it is absent or of another class.
[[noreturn]] void ThrowMissingComponent(const String& name);
template <class T>
T* FindComponentAs(const TComponent& owner, const String& name) {
  TComponent* c = owner.FindComponent(name);
  if (!c || !c->Is<T>()) ThrowMissingComponent(name);
  return static_cast<T*>(c);
}
