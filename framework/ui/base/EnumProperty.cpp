/*
 * Looks a property up by name in the object's class description and checks that it is an
 * enumeration with both ordinal accessors. It then converts between value names and ordinals
 * through the property's TEnumInfo, and every failure throws EPropertyError.
 */
#include "framework/ui/base/EnumProperty.h"

namespace {
const TPropInfo& EnumPropOf(TObject& object, const String& name) {
  const TPropInfo* prop = object.ClassType().FindProperty(name);
  if (!prop) throw EPropertyError(object.ClassName() + L" 没有属性 " + name);
  // Both entry points need the value table and both accessors, so a property lacking any of them
  // is refused here.
  if (prop->Kind != TPropKind::Enum || !prop->Enum || !prop->GetOrdinal || !prop->SetOrdinal)
    throw EPropertyError(object.ClassName() + L" 的属性 " + String(prop->Name) + L" 不是枚举类型，不能按值名设置");
  return *prop;
}
}  // namespace

void SetEnumProp(TObject& object, const String& name, const String& value) {
  const TPropInfo& prop = EnumPropOf(object, name);
  // ValueOf gives a negative ordinal for a name the enumeration does not have.
  const int ordinal = prop.Enum->ValueOf(value);
  if (ordinal < 0)
    throw EPropertyError(L"“" + value + L"” 不是 " + String(prop.Enum->Name) + L" 的值（属性 " + String(prop.Name) + L"）");
  prop.SetOrdinal(object, ordinal);
}

String GetEnumProp(TObject& object, const String& name) {
  const TPropInfo& prop = EnumPropOf(object, name);
  const int64_t ordinal = prop.GetOrdinal(object);
  // A stored ordinal outside the name table (say 7 for a six-name enumeration) throws instead of
  // indexing past the end.
  if (ordinal < 0 || ordinal >= static_cast<int64_t>(prop.Enum->Values.size()))
    throw EPropertyError(L"属性 " + String(prop.Name) + L" 的值 " + std::to_wstring(ordinal) + L" 超出 " +
                         String(prop.Enum->Name) + L" 的范围");
  return prop.Enum->Values[static_cast<size_t>(ordinal)];
}
