#include "skin/data/SkinObjects.h"

const TClassInfo& TDataSkinObject::StaticClass() {
  static const TClassInfo info = rtti::Describe<TDataSkinObject, TObject>(L"TDataSkinObject");
  return info;
}

const TClassInfo& TDataSkinBorder::StaticClass() {
  static const TClassInfo info = rtti::Describe<TDataSkinBorder, TDataSkinObject>(L"TDataSkinBorder");
  return info;
}

const TClassInfo& TDataSkinTitle::StaticClass() {
  static const TClassInfo info = rtti::Describe<TDataSkinTitle, TDataSkinObject>(L"TDataSkinTitle");
  return info;
}

const TClassInfo& TDataSkinButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TDataSkinButton, TDataSkinObject>(L"TDataSkinButton");
  return info;
}

const TClassInfo& TDataSkinSysButton::StaticClass() {
  static const TClassInfo info = rtti::Describe<TDataSkinSysButton, TDataSkinObject>(L"TDataSkinSysButton");
  return info;
}
