// The copper scheme, made from the default pictures: red and blue exchanged in every pixel.
#include "tools/skinpaint/SkinArt.h"

void ApplyCopperScheme(TSkinImages& images) {
  for (TSkinImage& image : images) {
    TRaster& picture = image.Picture;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) {
        const TRgb c = picture.At(x, y);
        picture.Set(x, y, (c & 0x00FF00) | (c & 0xFF) << 16 | (c >> 16 & 0xFF));
      }
  }
}
