/*
 * Adds the font, brush, pen, bitmap and image list classes to the component class registry.
 * RegisterFrameworkClasses calls it before the dialog groups.
 */
#include "framework/ui/GraphicsRegistration.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/Brush.h"
#include "framework/ui/Font.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Pen.h"

void RegisterGraphicsClasses() {
  RegisterComponentClass(TFont::StaticClass());
  RegisterComponentClass(TBrush::StaticClass());
  RegisterComponentClass(TPen::StaticClass());
  RegisterComponentClass(TBitmap::StaticClass());
  RegisterComponentClass(TImageList::StaticClass());
}
