/*
 * Describes TGraphicsObject to the property system and runs the change sequence shared by fonts,
 * brushes and pens.
 */
#include "framework/ui/graphics/GraphicsObject.h"

const TClassInfo& TGraphicsObject::StaticClass() {
  static const TClassInfo info = rtti::Describe<TGraphicsObject, TPersistent>(L"TGraphicsObject");
  return info;
}

void TGraphicsObject::Changed() {
  if (canvasNotify_) canvasNotify_();
  FreeHandle();
  if (OnChange) OnChange(this);
}
