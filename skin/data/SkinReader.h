#pragma once
// Reads a skin container: a 4-byte unpacked size and an LZHUF stream whose decoded body is
//   version (20000), names length L, two ignored words, L bytes of member names (ANSI text, one per
//   line), one 32-bit size per name, then the members' bytes back to back.
// All integers little-endian.
//
// The container is untrusted (a file the user picks, or a stored description), so the reader checks
// what the format leaves open and raises EInvalidSkin instead of reading outside its buffers:
// an unpacked size above MaxUnpackedSize or above what the compressed bytes can possibly decode to
// (both refused before anything is allocated), a compressed stream that ends before its body does,
// a body shorter than its header, a names length that
// is negative or runs past the body, more than MaxMembers names, a size table past the body, a
// negative member size, or sizes that add up to more than the member bytes.
//
// Member names are bytes in the ANSI code page, lowered in ASCII only and compared as bytes.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/Streams.h"

class EInvalidSkin : public EReadError {
public:
  using EReadError::EReadError;
};

class TSkinReader {
public:
  static constexpr int32_t SkinVersion = 20000;
  static constexpr int MaxMembers = 1001;
  // Far above any real skin (the shipped one unpacks to 134 KiB), far below what a 32-bit process
  // can afford.
  static constexpr int64_t DefaultMaxUnpackedSize = 64 * 1024 * 1024;
  // One LZHUF code of at least 10 bits (1 for the length, 9 for the offset) yields at most 60 bytes,
  // so a complete stream cannot decode to more than 48 bytes per compressed byte.
  static constexpr int64_t MaxExpansion = 48;
  static constexpr const wchar_t* OlderSkinMessage = L"This is Older Skin File\rPlease update to new version !";

  TSkinReader() = default;

  // Decompress the container (from its position 0), check the version, read the directory.
  // False, after the older-skin message, when the version is not SkinVersion.
  bool ReadSkin(TStream& container);
  // Unpacked size, then LZHUF bytes, from source to target (both rewound first).
  void Decompress(TStream& source, TStream& target);

  // Reads the unpacked size at source's position and returns it; EInvalidSkin when it is above
  // maxUnpackedSize or above what the rest of source can decode to.
  static uint32_t CheckSizeClaim(TStream& source, int64_t maxUnpackedSize);
  // Replaces dest with the container file's bytes, after checking its size claim from the header, so
  // that a file claiming an absurd size is refused before the whole of it is read.
  static void LoadContainerFile(const String& fileName, TMemoryStream& dest,
                                int64_t maxUnpackedSize = DefaultMaxUnpackedSize);

  // dest is emptied, then receives the first member whose name equals name (after lowering it),
  // positioned at 0; it stays empty when there is none.
  void ExtractMember(const String& name, TMemoryStream& dest) const;
  void ExtractMember(std::string_view ansiName, TMemoryStream& dest) const;
  // The first member whose (lowered) name contains text, case-sensitively; foundName gets that
  // name. When none matches, dest stays empty and foundName unchanged.
  void ExtractMemberLike(const String& text, TMemoryStream& dest, String& foundName) const;

  String MemberName(int index) const;

  // Shows the older-skin message; the Windows build binds it to a message box. Unset: not shown.
  std::function<void(const String& message)> OnMessage;
  int64_t MaxUnpackedSize = DefaultMaxUnpackedSize;

  std::vector<std::string> MemberNames;  // lowered ANSI bytes, in container order
  int32_t MemberCount = 0;
  std::array<int32_t, MaxMembers> MemberSizes{};
  TMemoryStream MemberData;
  std::array<int32_t, 4> SkinHeader{};  // version, names length, two ignored words

private:
  // Index of the first member passing test, with its offset in MemberData; -1 when none.
  template <class Test>
  int FindMember(Test test, int64_t& offset) const;
  void CopyMember(int index, int64_t offset, TMemoryStream& dest) const;
};
