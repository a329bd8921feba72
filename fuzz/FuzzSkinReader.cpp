// libFuzzer target: TSkinReader on arbitrary containers. Damage must end in the reader's exceptions,
// never in a read or write outside a buffer; whatever loads must extract cleanly.
// The first byte picks the form of the rest: even, a container as stored; odd, a decompressed body,
// which is compressed here first so that mutations reach the directory instead of the bit stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/core/Text.h"
#include "skin/data/LZH.h"
#include "skin/data/SkinReader.h"
#include "tools/skinpack/LzhEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  TMemoryStream container;
  if (data[0] & 1) {
    TBytes packed = TLzhEncoder().Encode(data + 1, size - 1);
    container.LoadFromBuffer(packed.data(), packed.size());
  } else {
    container.LoadFromBuffer(data + 1, size - 1);
  }
  TSkinReader reader;
  reader.MaxUnpackedSize = 1 << 20;  // keeps each run short; the limit logic is the same
  try {
    if (!reader.ReadSkin(container)) return 0;
  } catch (const EInvalidSkin&) {
    return 0;
  }
  // Every name finds the first member of that name, at its running offset, byte for byte.
  std::vector<int64_t> offsets(reader.MemberCount + 1, 0);
  for (int i = 0; i < reader.MemberCount; ++i) offsets[i + 1] = offsets[i] + reader.MemberSizes[i];
  if (offsets[reader.MemberCount] > reader.MemberData.Size()) std::abort();
  for (int i = 0; i < reader.MemberCount; ++i) {
    int first = 0;
    while (reader.MemberNames[first] != reader.MemberNames[i]) ++first;
    TMemoryStream dest;
    reader.ExtractMember(std::string_view(reader.MemberNames[i]), dest);
    if (dest.Size() != reader.MemberSizes[first] ||
        (dest.Size() && std::memcmp(dest.Memory(), reader.MemberData.Memory() + offsets[first], dest.Size()) != 0))
      std::abort();
  }
  TMemoryStream dest;
  String found;
  reader.ExtractMemberLike(L".ini", dest, found);
  return 0;
}
