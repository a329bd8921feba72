#include "tests/win/skindata/SkinContainers.h"

#include "framework/core/Streams.h"

TBytes BmpBytes(int width, int height, const std::function<TColor(int x, int y)>& colourOf) {
  TBitmap bitmap(width, height, TPixelFormat::pf24bit);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < width; ++x) {
      const TColor c = colourOf(x, y);
      row[3 * x] = static_cast<uint8_t>(c >> 16);
      row[3 * x + 1] = static_cast<uint8_t>(c >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(c);
    }
  }
  TMemoryStream stream;
  bitmap.SaveToStream(stream);
  return stream.Bytes();
}

TBytes SkinContainer(const std::string& description, std::vector<TSkinMember> members, int32_t version) {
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
  stream.SetPosition(0);
  filer.Read(stream);
}
