/*
 * Implements the type-information lookups and the name-to-class registry. Every name lookup
 * ignores ASCII letter case, and the ancestry, property and method searches walk from the class up
 * through Parent until it is null. SetPropertyByName finds the property through the object's own
 * class and converts the text according to the property's kind.
 */
#include "framework/ui/base/Object.h"

#include <cwctype>
#include <map>

const TEnumInfo BooleanInfo{L"Boolean", {L"False", L"True"}};

// Only A to Z are folded, by adding 32 to reach a to z; every other character, accented letters
// included, must match exactly.
bool SameIdent(const String& a, const String& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    wchar_t x = a[i], y = b[i];
    if (x >= L'A' && x <= L'Z') x += 32;
    if (y >= L'A' && y <= L'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

// Returns the first index whose name matches, so for BooleanInfo "true" gives 1 and "yes" gives
// -1.
int TEnumInfo::ValueOf(const String& name) const {
  for (size_t i = 0; i < Values.size(); ++i)
    if (SameIdent(Values[i], name)) return static_cast<int>(i);
  return -1;
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    if (c == &other) return true;
  return false;
}

bool TClassInfo::InheritsFrom(const String& className) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    if (SameIdent(c->Name, className)) return true;
  return false;
}

const TPropInfo* TClassInfo::FindProperty(const String& name) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    for (const TPropInfo& p : c->Properties)
      if (SameIdent(p.Name, name)) return &p;
  return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(const String& name) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    for (const TMethodInfo& m : c->Methods)
      if (SameIdent(m.Name, name)) return &m;
  return nullptr;
}

const TClassInfo& TObject::StaticClass() {
  static const TClassInfo info{L"TObject", nullptr, nullptr, {}, {}};
  return info;
}

namespace {
struct IdentLess {
  bool operator()(const String& a, const String& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](wchar_t x, wchar_t y) {
      return std::towlower(x) < std::towlower(y);
    });
  }
};
std::map<String, const TClassInfo*, IdentLess>& Registry() {
  static std::map<String, const TClassInfo*, IdentLess> registry;
  return registry;
}
}  // namespace

// The IdentLess map treats "TForm" and "tform" as one key, so a later registration under either
// spelling replaces the stored pointer.
void RegisterComponentClass(const TClassInfo& info) { Registry()[info.Name] = &info; }

const TClassInfo* FindClass(const String& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

bool SetPropertyByName(TObject& object, const String& name, const String& value) {
  const TPropInfo* prop = object.ClassType().FindProperty(name);
  if (!prop) return false;
  switch (prop->Kind) {
    case TPropKind::Enum: {
      int ordinal = prop->Enum ? prop->Enum->ValueOf(value) : -1;
      if (ordinal < 0 || !prop->SetOrdinal) return false;
      prop->SetOrdinal(object, ordinal);
      return true;
    }
    case TPropKind::String:
      if (!prop->SetString) return false;
      prop->SetString(object, value);
      return true;
    case TPropKind::Integer:
    case TPropKind::Color: {
      if (!prop->SetOrdinal || value.empty()) return false;
      // An identifier such as clBtnFace is tried first; the text is parsed as a number only when
      // there is no converter or it rejects the text.
      if (int64_t named = 0; prop->IdentToOrdinal && prop->IdentToOrdinal(value, named)) {
        prop->SetOrdinal(object, named);
        return true;
      }
      size_t used = 0;
      long long number = 0;
      try {
        // Base 0 accepts decimal, 0x hex and leading-0 octal: "0x10" gives 16, "010" gives 8.
        number = std::stoll(value, &used, 0);
      } catch (...) {
        return false;
      }
      // Trailing text is refused: "12px" parses 2 of its 4 characters and returns false.
      if (used != value.size()) return false;
      prop->SetOrdinal(object, number);
      return true;
    }
    default:
      return false;
  }
}
