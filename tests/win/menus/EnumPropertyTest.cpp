// Enumeration properties set and read by name and value name, as control discovery does it on
// components it knows only by class name; every other kind of property is refused.
#include <gtest/gtest.h>

#include "framework/ui/base/EnumProperty.h"
#include "framework/ui/controls/SpeedButton.h"
#include "framework/ui/menus/MenuItem.h"

namespace {

TEST(EnumPropertyTest, SetsAndReadsEnumerationsByValueName) {
  TSpeedButton button(nullptr);
  SetEnumProp(button, L"Flat", L"True");
  EXPECT_TRUE(button.Flat());
  EXPECT_EQ(GetEnumProp(button, L"Flat"), L"True");
  SetEnumProp(button, L"flat", L"false");  // names ignore case, as in descriptions
  EXPECT_FALSE(button.Flat());
  EXPECT_EQ(GetEnumProp(button, L"Flat"), L"False");
  SetEnumProp(button, L"Layout", L"blGlyphTop");
  EXPECT_EQ(button.Layout(), TButtonLayout::blGlyphTop);
  EXPECT_EQ(GetEnumProp(button, L"Layout"), L"blGlyphTop");

  TMenuItem item(nullptr);
  SetEnumProp(item, L"Checked", L"True");
  EXPECT_TRUE(item.Checked());
}

TEST(EnumPropertyTest, RefusesOtherKindsMissingPropertiesAndUnknownValues) {
  struct Case {
    const wchar_t* property;
    const wchar_t* value;
    const wchar_t* inMessage;  // the message names what was wrong
  };
  const Case cases[] = {
      {L"Caption", L"True", L"Caption"},    // a string
      {L"Tag", L"True", L"Tag"},            // an integer
      {L"Font", L"True", L"Font"},          // a sub-object
      {L"OnClick", L"True", L"OnClick"},    // an event
      {L"Glow", L"True", L"Glow"},          // no such property
      {L"Flat", L"Maybe", L"Maybe"},        // not a value of Boolean
      {L"Layout", L"True", L"True"},        // a Boolean value for another enumeration
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "property " << static_cast<int>(wcslen(c.property)) << " chars");
    TSpeedButton button(nullptr);
    button.SetCaption(L"unchanged");
    try {
      SetEnumProp(button, c.property, c.value);
      ADD_FAILURE() << "accepted";
    } catch (const EPropertyError& e) {
      EXPECT_NE(e.Message.find(c.inMessage), String::npos);
    }
    EXPECT_EQ(button.Caption(), L"unchanged");
    EXPECT_FALSE(button.Flat());
  }
  TSpeedButton button(nullptr);
  EXPECT_THROW(GetEnumProp(button, L"Caption"), EPropertyError);
}

}  // namespace
