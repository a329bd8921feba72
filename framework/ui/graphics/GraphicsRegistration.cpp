/*
 * Hands the class information of fonts, brushes, pens, bitmaps and image lists to
 * RegisterComponentClass, so stored descriptions can create these classes or set their properties.
 */
#include "framework/ui/graphics/GraphicsRegistration.h"

#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Brush.h"
#include "framework/ui/graphics/Font.h"
#include "framework/ui/graphics/ImageList.h"
#include "framework/ui/graphics/Pen.h"

void RegisterGraphicsClasses() {
  RegisterComponentClass(TFont::StaticClass());
  RegisterComponentClass(TBrush::StaticClass());
  RegisterComponentClass(TPen::StaticClass());
  RegisterComponentClass(TBitmap::StaticClass());
  RegisterComponentClass(TImageList::StaticClass());
}
