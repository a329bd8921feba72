#pragma once
// Enumeration properties (Boolean included) read and written by property name and value name, the
// way control discovery sets "Flat" := "True" on a component it knows only by class name.
#include "framework/core/Exceptions.h"
#include "framework/ui/base/Object.h"

// A property that is missing, of another kind, or given a value it does not have.
class EPropertyError : public Exception { using Exception::Exception; };

// Sets the enumeration property `name` to the value named `value` (case-insensitive).
// Throws EPropertyError when the class has no such property, the property is not an enumeration,
// or the value is not one of its names.
void SetEnumProp(TObject& object, const String& name, const String& value);
// The value name the enumeration property `name` holds now; EPropertyError as above.
String GetEnumProp(TObject& object, const String& name);
