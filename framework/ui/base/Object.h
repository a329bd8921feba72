#pragma once
// Run-time type information: every framework class names itself, knows its parent class, can be
// created by name (components), and lists its published properties and methods, so that stored
// descriptions and control discovery can work on objects they know only by class name.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Types.h"

class TObject;
class TPersistent;
class TComponent;
class TStream;

// An enumeration as descriptions spell it: value names in ordinal order ("False", "True").
struct TEnumInfo {
  const wchar_t* Name;
  std::vector<const wchar_t*> Values;
  int ValueOf(const String& name) const;  // -1 when the name is not a value of this type
};
extern const TEnumInfo BooleanInfo;

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum class TPropKind { Integer, Enum, Set, String, Color, Object, Event, Strings, Component };

// A published property. Accessors are type-erased to the widest value of their kind:
// Integer, Enum, Set and Color use the ordinal pair; String the string pair; Object the object getter.
struct TPropInfo {
  const wchar_t* Name = nullptr;
  TPropKind Kind = TPropKind::Integer;
  const TEnumInfo* Enum = nullptr;  // Enum and Set
  // Integer and Color properties may also accept identifiers ("clBtnFace", "GB2312_CHARSET").
  bool (*IdentToOrdinal)(const String& ident, int64_t& value) = nullptr;
  std::function<int64_t(TObject&)> GetOrdinal;
  std::function<void(TObject&, int64_t)> SetOrdinal;
  std::function<String(TObject&)> GetString;
  std::function<void(TObject&, const String&)> SetString;
  std::function<TPersistent*(TObject&)> GetSubObject;
  std::function<void(TObject&, TNotifyEvent)> SetEvent;
  std::function<void(TObject&, const std::vector<String>&)> SetStrings;
  std::function<void(TObject&, TComponent*)> SetComponent;  // a reference to another component by name
};

// A published method: an event handler that a stored description binds by name.
struct TMethodInfo {
  const wchar_t* Name;
  std::function<void(TObject& self, TObject* sender)> Invoke;
};

struct TClassInfo {
  const wchar_t* Name;
  const TClassInfo* Parent;
  TComponent* (*Create)(TComponent* owner);  // null for classes that cannot be created by name
  std::vector<TPropInfo> Properties;
  std::vector<TMethodInfo> Methods;

  bool InheritsFrom(const TClassInfo& other) const;
  bool InheritsFrom(const String& className) const;  // case-insensitive, like the class registry
  const TPropInfo* FindProperty(const String& name) const;
  const TMethodInfo* FindMethod(const String& name) const;
};

// Declares the class's own type information; pair with a StaticClass() definition in the source.
#define KORVEL_CLASS(Class)                                             \
 public:                                                                \
  static const TClassInfo& StaticClass();                               \
  const TClassInfo& ClassType() const override { return StaticClass(); }

class TObject {
 public:
  virtual ~TObject() = default;
  static const TClassInfo& StaticClass();
  virtual const TClassInfo& ClassType() const { return StaticClass(); }
  String ClassName() const { return ClassType().Name; }
  bool InheritsFrom(const TClassInfo& other) const { return ClassType().InheritsFrom(other); }
  bool InheritsFrom(const String& className) const { return ClassType().InheritsFrom(className); }
  template <class T> bool Is() const { return InheritsFrom(T::StaticClass()); }
};

// Class registry: descriptions create components by class name.
void RegisterComponentClass(const TClassInfo& info);
const TClassInfo* FindClass(const String& name);

// Case-insensitive comparison in the invariant (ASCII) sense, as identifiers are compared.
bool SameIdent(const String& a, const String& b);

// Published-property lookup by name, the way control discovery sets "Flat" := "True".
bool SetPropertyByName(TObject& object, const String& name, const String& value);

namespace rtti {
template <class C, class Parent>
TClassInfo Describe(const wchar_t* name, std::vector<TPropInfo> properties = {},
                    std::vector<TMethodInfo> methods = {}) {
  TComponent* (*create)(TComponent*) = nullptr;
  if constexpr (std::is_constructible_v<C, TComponent*> && !std::is_abstract_v<C>)
    create = [](TComponent* owner) -> TComponent* { return new C(owner); };
  return TClassInfo{name, &Parent::StaticClass(), create, std::move(properties), std::move(methods)};
}
}  // namespace rtti
