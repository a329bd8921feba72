// skinpaint OUTDIR [copper]: paints every picture of the shipped skin into OUTDIR as 24-bit BMP files,
// named as the skin's description and members list name them. With "copper", the second skin's
// pictures instead: the same pictures in copper, their top corners square.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/skinpaint/BmpFile.h"
#include "tools/skinpaint/SkinArt.h"

int main(int argc, char** argv) {
  const bool copper = argc == 3 && std::string(argv[2]) == "copper";
  if (argc != 2 && !copper) {
    std::fprintf(stderr, "usage: skinpaint OUTDIR [copper]\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  TSkinImages images;
  PaintFrameArt(images, copper ? 0 : 5);
  PaintControlArt(images);
  PaintMenuArt(images);
  PaintScrollArt(images);
  if (copper) ApplyCopperScheme(images);
  for (const TSkinImage& image : images) {
    const std::vector<uint8_t> bytes = EncodeBmp24(image.Picture);
    std::ofstream out(dir / image.Name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A small picture is only written by the final flush, inside close: check after it.
    out.close();
    if (!out) {
      std::fprintf(stderr, "skinpaint: cannot write %s\n", (dir / image.Name).string().c_str());
      return 2;
    }
  }
  return 0;
}
