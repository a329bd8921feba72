// libFuzzer target: a whole skin as the program reads one, from container bytes through the
// container reader and the LZH decoder to the description (INI) and every picture the description
// names (BMP decoder). Damage must end in the reader's EInvalidSkin or in a refused picture, never in
// a read or write outside a buffer, an unbounded allocation or any other exception.
//
// An input that starts with the body's version word (20000) is a decompressed body and is
// compressed here first, so that mutations reach the directory, the description and the pictures
// instead of the bit stream; any other input is a container as stored.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/core/IniReader.h"
#include "framework/core/StringList.h"
#include "framework/core/Text.h"
#include "framework/ui/graphics/BmpImage.h"
#include "skin/data/SkinReader.h"
#include "tools/skinpack/LzhEncoder.h"

namespace {

constexpr int64_t MaxPixels = 1 << 18;

bool IsBody(const uint8_t* data, size_t size) {
  return size >= 4 && data[0] == 0x20 && data[1] == 0x4E && data[2] == 0 && data[3] == 0;
}

void DecodePicture(const TSkinReader& reader, const String& value) {
  // As the description reader does: the file-name part after the last "\" or ":", ".bmp" only.
  const size_t cut = value.find_last_of(L"\\:");
  const String name = cut == String::npos ? value : value.substr(cut + 1);
  if (name.size() < 4 || name.compare(name.size() - 4, 4, L".bmp") != 0) return;
  TMemoryStream member;
  reader.ExtractMember(name, member);
  if (member.Size() == 0) return;
  // A picture that declares millions of pixels takes seconds to decode under the sanitizers and would
  // eat the run; the decoder's own limits on such pictures are fuzz_bmp's work.
  if (member.Size() >= 26) {
    const uint8_t* p = member.Memory();
    auto at = [p](int i) {
      return static_cast<int32_t>(uint32_t(p[i]) | uint32_t(p[i + 1]) << 8 | uint32_t(p[i + 2]) << 16 |
                                  uint32_t(p[i + 3]) << 24);
    };
    const int64_t pixels = std::abs(int64_t(at(18))) * std::abs(int64_t(at(22)));
    if (pixels > MaxPixels) return;
  }
  TBmpImage image;
  if (!DecodeBmp(member.Memory(), static_cast<size_t>(member.Size()), image)) return;
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream container;
  if (IsBody(data, size)) {
    TBytes packed = TLzhEncoder().Encode(data, size);
    container.LoadFromBuffer(packed.data(), packed.size());
  } else {
    container.LoadFromBuffer(data, size);
  }
  TSkinReader reader;
  reader.MaxUnpackedSize = 1 << 20;  // keeps each run short; the limit logic is the same
  try {
    if (!reader.ReadSkin(container)) return 0;
  } catch (const EInvalidSkin&) {
    return 0;
  }

  TMemoryStream text;
  String found;
  reader.ExtractMemberLike(L".ini", text, found);
  if (found.empty()) return 0;
  TIniReader description;
  description.LoadFromStream(text);

  // Every value of every section may name a picture: decode each one that does.
  TStringList sections, values;
  description.ReadSections(sections);
  for (int i = 0; i < sections.Count(); ++i) {
    description.ReadSectionValues(sections[i], values);
    for (int j = 0; j < values.Count(); ++j) {
      const String& line = values[j];
      const size_t equals = line.find(L'=');
      if (equals != String::npos) DecodePicture(reader, line.substr(equals + 1));
    }
  }
  return 0;
}
