#pragma once
// Helpers that build published-property descriptions from member functions and fields.
// The kind follows the value type: bool and enumerations (with an EnumInfoOf overload found by
// argument-dependent lookup) are enumerations, TSet<E> a set, String a string, integers integers.
#include <type_traits>

#include "framework/ui/base/Component.h"
#include "framework/ui/base/Object.h"
#include "framework/ui/base/Set.h"

namespace rtti {

template <class T> struct IsSet : std::false_type {};
template <class E> struct IsSet<TSet<E>> : std::true_type { using Enum = E; };

template <class T>
void DescribeKind(TPropInfo& p) {
  if constexpr (std::is_same_v<T, bool>) {
    p.Kind = TPropKind::Enum;
    p.Enum = &BooleanInfo;
  } else if constexpr (std::is_enum_v<T>) {
    p.Kind = TPropKind::Enum;
    p.Enum = &EnumInfoOf(T{});
  } else if constexpr (IsSet<T>::value) {
    p.Kind = TPropKind::Set;
    p.Enum = &EnumInfoOf(typename IsSet<T>::Enum{});
  } else if constexpr (std::is_same_v<T, String>) {
    p.Kind = TPropKind::String;
  } else {
    static_assert(std::is_integral_v<T>, "unsupported published property type");
    p.Kind = TPropKind::Integer;
  }
}

template <class T>
int64_t ToOrdinal(const T& v) {
  if constexpr (IsSet<T>::value) return static_cast<int64_t>(v.Bits());
  else return static_cast<int64_t>(v);
}

template <class T>
T FromOrdinal(int64_t v) {
  if constexpr (IsSet<T>::value) return T::FromBits(static_cast<uint64_t>(v));
  else return static_cast<T>(v);
}

// A property read through a const getter and written through a setter.
template <class C, class Get, class Set>
TPropInfo Prop(const wchar_t* name, Get get, Set set) {
  using T = std::decay_t<std::invoke_result_t<Get, const C&>>;
  TPropInfo p;
  p.Name = name;
  DescribeKind<T>(p);
  if constexpr (std::is_same_v<T, String>) {
    p.GetString = [get](TObject& o) { return std::invoke(get, static_cast<const C&>(o)); };
    p.SetString = [set](TObject& o, const String& v) { std::invoke(set, static_cast<C&>(o), v); };
  } else {
    p.GetOrdinal = [get](TObject& o) { return ToOrdinal<T>(std::invoke(get, static_cast<const C&>(o))); };
    p.SetOrdinal = [set](TObject& o, int64_t v) { std::invoke(set, static_cast<C&>(o), FromOrdinal<T>(v)); };
  }
  return p;
}

// A property that is a plain field.
template <class C, class T>
TPropInfo Field(const wchar_t* name, T C::*field) {
  return Prop<C>(name, [field](const C& c) -> T { return c.*field; }, [field](C& c, T v) { c.*field = v; });
}

bool ColorIdentToOrdinal(const String& ident, int64_t& value);  // Color.cpp

// A colour (TColor, with system-colour references) read and written as an ordinal.
template <class C, class Get, class Set>
TPropInfo Color(const wchar_t* name, Get get, Set set) {
  TPropInfo p;
  p.Name = name;
  p.Kind = TPropKind::Color;
  p.IdentToOrdinal = &ColorIdentToOrdinal;
  p.GetOrdinal = [get](TObject& o) { return static_cast<int64_t>(std::invoke(get, static_cast<const C&>(o))); };
  p.SetOrdinal = [set](TObject& o, int64_t v) { std::invoke(set, static_cast<C&>(o), static_cast<uint32_t>(v)); };
  return p;
}

// A sub-object whose own properties a description sets ("Font.Name", "Glyph.Data", "Panels").
template <class C, class Get>
TPropInfo Object(const wchar_t* name, Get get) {
  TPropInfo p;
  p.Name = name;
  p.Kind = TPropKind::Object;
  p.GetSubObject = [get](TObject& o) -> TPersistent* { return std::invoke(get, static_cast<C&>(o)); };
  return p;
}

// An event field bound by method name when a description is read.
template <class C>
TPropInfo Event(const wchar_t* name, TNotifyEvent C::*field) {
  TPropInfo p;
  p.Name = name;
  p.Kind = TPropKind::Event;
  p.SetEvent = [field](TObject& o, TNotifyEvent handler) { static_cast<C&>(o).*field = std::move(handler); };
  return p;
}

// A list of lines ("Items", "Skin3rd").
template <class C, class Set>
TPropInfo Strings(const wchar_t* name, Set set) {
  TPropInfo p;
  p.Name = name;
  p.Kind = TPropKind::Strings;
  p.SetStrings = [set](TObject& o, const std::vector<String>& v) { std::invoke(set, static_cast<C&>(o), v); };
  return p;
}

// A reference to another component of the same form ("LargeImages = ImageList1").
template <class C, class T>
TPropInfo Reference(const wchar_t* name, void (C::*set)(T*)) {
  TPropInfo p;
  p.Name = name;
  p.Kind = TPropKind::Component;
  p.SetComponent = [set](TObject& o, TComponent* c) {
    (static_cast<C&>(o).*set)(c && c->Is<T>() ? static_cast<T*>(c) : nullptr);
  };
  return p;
}

// A published handler method of a form: void Handler(TObject* Sender).
template <class C>
TMethodInfo Method(const wchar_t* name, void (C::*method)(TObject*)) {
  return TMethodInfo{name, [method](TObject& self, TObject* sender) { (static_cast<C&>(self).*method)(sender); }};
}

}  // namespace rtti
