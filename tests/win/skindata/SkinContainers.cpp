/*
 * Builds small skins in memory for the tests. It makes BMP images either from a colour function or
 * as a hand-written RLE8 file. It packs containers whose first member is always the description,
 * named skin.ini, and loads TSkinData objects from them. WrittenSkinStream and ReadSkinStreamFrom
 * reach the SkinStream property through DefineProperties, using a filer that keeps only that
 * property's reader, writer and hasData flag.
 */
#include "tests/win/skindata/SkinContainers.h"

#include "framework/core/Streams.h"

TBytes BmpBytes(int width, int height, const std::function<TColor(int x, int y)>& colourOf) {
  TBitmap bitmap(width, height, TPixelFormat::pf24bit);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < width; ++x) {
      const TColor c = colourOf(x, y);
      // TColor holds 0x00BBGGRR, but a 24-bit scan line stores blue, green, red. So bits 16 to 23
      // (blue) go first and the low byte (red) goes last.
      row[3 * x] = static_cast<uint8_t>(c >> 16);
      row[3 * x + 1] = static_cast<uint8_t>(c >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(c);
    }
  }
  TMemoryStream stream;
  bitmap.SaveToStream(stream);
  return stream.Bytes();
}

TBytes RleBmpBytes(int width, int height) {
  TBytes bytes;
  // Both helpers write little-endian, the byte order BMP headers use.
  auto put16 = [&](uint32_t v) { bytes.push_back(uint8_t(v)), bytes.push_back(uint8_t(v >> 8)); };
  auto put32 = [&](uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
  const uint8_t pixels[] = {4, 0, 0, 1};  // four pixels of colour 0, end of bitmap
  // 14 bytes of file header, 40 of info header and one 4-byte palette entry, so the pixel data
  // starts at byte 58.
  const uint32_t offset = 14 + 40 + 4;    // one palette entry
  bytes.push_back('B'), bytes.push_back('M');
  // The file size (58 + 4 = 62), one zero word covering both reserved fields, then the pixel
  // offset.
  put32(offset + sizeof pixels), put32(0), put32(offset);
  // Info header: size 40, the declared width and height, one plane, 8 bits per pixel, compression
  // 1.
  put32(40), put32(uint32_t(width)), put32(uint32_t(height)), put16(1), put16(8), put32(1 /* RLE8 */);
  // Image size 4, both resolutions 0, one colour used, important colours 0.
  put32(sizeof pixels), put32(0), put32(0), put32(1), put32(0);
  // The only palette entry, which colour 0 of the run refers to.
  put32(0x808080);
  bytes.insert(bytes.end(), std::begin(pixels), std::end(pixels));
  return bytes;
}

TBytes SkinContainer(const std::string& description, std::vector<TSkinMember> members, int32_t version) {
  // The description is put in front of the given members, so it is always member 0.
  members.insert(members.begin(), TSkinMember{"skin.ini", TBytes(description.begin(), description.end())});
  return PackSkin(members, version);
}

std::unique_ptr<TSkinData> LoadedSkin(const std::string& description, std::vector<TSkinMember> members) {
  auto data = std::make_unique<TSkinData>(nullptr);
  const TBytes container = SkinContainer(description, std::move(members));
  data->ContainerStream.LoadFromBuffer(container.data(), container.size());
  data->LoadSkin();
  return data;
}

namespace {
// Finds the SkinStream definition and runs its reader or writer.
class TSkinStreamFiler : public TFiler {
 public:
  void DefineBinaryProperty(const String& name, TStreamProc read, TStreamProc write, bool hasData) override {
    // Other binary properties are ignored, so Read and Write stay empty if SkinStream is never
    // defined.
    if (name != L"SkinStream") return;
    Read = std::move(read);
    Write = std::move(write);
    HasData = hasData;
  }
  TStreamProc Read, Write;
  bool HasData = false;
};
}  // namespace

TBytes WrittenSkinStream(TSkinData& data) {
  TSkinStreamFiler filer;
  data.DefineProperties(filer);
  // Returns empty bytes when no writer was defined or the component reports nothing to store.
  if (!filer.Write || !filer.HasData) return {};
  TMemoryStream stream;
  filer.Write(stream);
  return stream.Bytes();
}

void ReadSkinStreamFrom(TSkinData& data, const TBytes& bytes) {
  TSkinStreamFiler filer;
  data.DefineProperties(filer);
  TMemoryStream stream;
  stream.LoadFromBuffer(bytes.data(), bytes.size());
  // Rewinds after filling, so the reader starts at the stored size field.
  stream.SetPosition(0);
  filer.Read(stream);
}
