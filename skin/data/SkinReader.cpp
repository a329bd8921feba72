/*
 * Decompresses a skin container, checks its header and directory, and keeps the member bytes so
 * that members can be copied out by name. ReadSkin resets every field and sets the directory only
 * once all checks have passed. A throw from EInvalidSkin, or a version mismatch, therefore leaves
 * no members. The extract calls search the directory that the last successful ReadSkin left.
 */
#include "skin/data/SkinReader.h"

#include <cstring>

#include "framework/core/Format.h"
#include "framework/core/Text.h"
#include "skin/data/LZH.h"

namespace {

[[noreturn]] void Corrupt(const String& detail) { throw EInvalidSkin(L"皮肤数据已损坏：" + detail); }

int32_t LoadInt32(const uint8_t* p) {
  // The bytes are assembled little-endian as unsigned values, then cast, so a set top bit gives a
  // negative number. For example, bytes 20 4E 00 00 give 20000.
  return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

// Lines end at CR LF, CR or LF; a final line end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0, i = 0;
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      // A CR followed by LF ends one line, so "a\r\nb\n" gives "a" and "b", and "a\r\rb" gives
      // "a", "" and "b".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  // Any text after the last line end is the final line.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace

void TSkinReader::Decompress(TStream& source, TStream& target) {
  TLZH lzh;
  lzh.InStream = &source;
  lzh.OutStream = &target;
  source.SetPosition(0);
  target.SetPosition(0);

  const uint32_t unpacked = CheckSizeClaim(source, MaxUnpackedSize);

  // Reserves the claimed size plus TLZH::MaxOverrun up front when the target is a memory stream.
  // The claim has already been bounded, so this reservation cannot be absurd.
  if (auto* memory = dynamic_cast<TMemoryStream*>(&target)) memory->SetCapacity(unpacked + TLZH::MaxOverrun);
  lzh.LzhUnpack(static_cast<int32_t>(unpacked), lzh.StreamWriter(), lzh.StreamReader());
  // The decoder reads zero bits past the end; more than its read-ahead means the stream was cut short
  // and the tail of the body is made up.
  if (lzh.BytesPastEnd() > TLZH::ReadAhead)
    Corrupt(Format(L"压缩数据不完整，解压时缺少 %d 字节", lzh.BytesPastEnd() - TLZH::ReadAhead));
}

uint32_t TSkinReader::CheckSizeClaim(TStream& source, int64_t maxUnpackedSize) {
  uint8_t header[4];
  if (source.Read(header, 4) != 4) Corrupt(L"缺少解压后的大小");
  const uint32_t unpacked = static_cast<uint32_t>(LoadInt32(header));
  const int64_t packed = source.Size() - 4;
  if (unpacked > maxUnpackedSize)
    Corrupt(Format(L"解压后的大小 %u 字节超过上限 %u 字节", unpacked, maxUnpackedSize));
  // For example, 100 compressed bytes allow at most 4800 unpacked bytes. An empty or header-only
  // source allows only 0.
  if (unpacked > MaxExpansion * packed)
    Corrupt(Format(L"解压后的大小 %u 字节超出 %u 字节压缩数据所能容纳的长度", unpacked, packed));
  return unpacked;
}

void TSkinReader::LoadContainerFile(const String& fileName, TMemoryStream& dest, int64_t maxUnpackedSize) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  CheckSizeClaim(file, maxUnpackedSize);
  dest.LoadFromStream(file);
}

bool TSkinReader::ReadSkin(TStream& container) {
  MemberNames.clear();
  MemberCount = 0;
  MemberSizes.fill(0);
  MemberData.Clear();
  SkinHeader.fill(0);

  TMemoryStream body;
  Decompress(container, body);
  const uint8_t* p = body.Memory();
  const int64_t size = body.Size();

  if (size < 16) Corrupt(Format(L"解压后只有 %d 字节，短于 16 字节的文件头", size));
  for (int i = 0; i < 4; ++i) SkinHeader[i] = LoadInt32(p + 4 * i);
  if (SkinHeader[0] != SkinVersion) {
    // OnMessage may be unset; the false return is reported either way.
    if (OnMessage) OnMessage(OlderSkinMessage);
    return false;
  }

  const int32_t namesLength = SkinHeader[1];
  // Compared in 64 bits against the bytes after the 16-byte header.
  if (namesLength < 0 || namesLength > size - 16)
    Corrupt(Format(L"名称表长度 %d 超出解压后的 %d 字节", namesLength, size));
  std::string names = LowerCaseAscii(std::string_view(reinterpret_cast<const char*>(p + 16), namesLength));
  std::vector<std::string> lines = SplitLines(names);
  // This limit also keeps the loop below inside the fixed MemberSizes array.
  if (lines.size() > MaxMembers) Corrupt(Format(L"成员数 %u 超过上限 %d", lines.size(), MaxMembers));
  const int32_t count = static_cast<int32_t>(lines.size());

  const int64_t sizesAt = 16 + int64_t(namesLength);
  // In 64 bits, so a large count cannot wrap the end of the size table.
  const int64_t dataAt = sizesAt + 4 * int64_t(count);
  if (dataAt > size) Corrupt(Format(L"%d 个成员的大小表超出解压后的 %d 字节", count, size));
  int64_t total = 0;
  for (int32_t i = 0; i < count; ++i) {
    MemberSizes[i] = LoadInt32(p + sizesAt + 4 * i);
    if (MemberSizes[i] < 0)
      Corrupt(Format(L"成员“%s”的大小 %d 为负数", AnsiToString(lines[i]), MemberSizes[i]));
    // The total stays in 64 bits: at most 1001 non-negative 32-bit sizes cannot overflow it.
    total += MemberSizes[i];
  }
  // Bytes beyond the sizes' total are allowed and are kept in MemberData with the rest.
  if (total > size - dataAt)
    Corrupt(Format(L"成员大小合计 %d 字节，超出其后仅有的 %d 字节", total, size - dataAt));

  MemberNames = std::move(lines);
  MemberCount = count;
  MemberData.WriteBuffer(p + dataAt, static_cast<size_t>(size - dataAt));
  MemberData.SetPosition(0);
  return true;
}

template <class Test>
int TSkinReader::FindMember(Test test, int64_t& offset) const {
  // Each member's offset is the sum of the sizes before it. With sizes 10 and 20, the third member
  // starts at 30.
  offset = 0;
  for (int i = 0; i < MemberCount; ++i) {
    if (test(MemberNames[i])) return i;
    offset += MemberSizes[i];
  }
  return -1;
}

void TSkinReader::CopyMember(int index, int64_t offset, TMemoryStream& dest) const {
  // ReadSkin has checked that every member lies inside MemberData; check again rather than trust a
  // directory that a caller may have edited.
  int64_t size = MemberSizes[index];
  // The check is done in 64 bits, so offset + size cannot wrap.
  if (size < 0 || offset < 0 || offset + size > MemberData.Size()) Corrupt(L"成员超出成员数据");
  dest.WriteBuffer(MemberData.Memory() + offset, static_cast<size_t>(size));
  dest.SetPosition(0);
}

void TSkinReader::ExtractMember(std::string_view ansiName, TMemoryStream& dest) const {
  dest.Clear();
  // The wanted name is lowered in the same way as the stored names, so ASCII case does not matter
  // here.
  const std::string wanted = LowerCaseAscii(ansiName);
  int64_t offset;
  int index = FindMember([&](const std::string& name) { return name == wanted; }, offset);
  if (index >= 0) CopyMember(index, offset, dest);
}

void TSkinReader::ExtractMember(const String& name, TMemoryStream& dest) const {
  ExtractMember(StringToAnsi(name), dest);
}

void TSkinReader::ExtractMemberLike(const String& text, TMemoryStream& dest, String& foundName) const {
  dest.Clear();
  // The text is not lowered, so a part containing an ASCII capital matches none of the lowered
  // names.
  const std::string part = StringToAnsi(text);
  int64_t offset;
  int index = FindMember([&](const std::string& name) { return name.find(part) != std::string::npos; }, offset);
  if (index < 0) return;
  CopyMember(index, offset, dest);
  foundName = MemberName(index);
}

String TSkinReader::MemberName(int index) const {
  // An index outside the directory raises EListError instead of reading past MemberNames.
  if (index < 0 || index >= MemberCount) throw EListError(Format(L"列表索引越界（%d）", index));
  return AnsiToString(MemberNames[index]);
}
