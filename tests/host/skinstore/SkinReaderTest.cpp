/*
 * Tests the skin container reader against containers built in two ways: by the packer from member
 * lists, and field by field through Body and then LzhEncode for layouts the packer never writes.
 * Load hands the finished bytes to ReadSkin through a memory stream and records every reported
 * message in a TLoaded. Member and the ExtractMemberLike checks read members back into a
 * destination that already holds bytes, so they can confirm it is replaced and rewound. Failing
 * inputs must raise EInvalidSkin with a given message fragment and leave the reader empty.
 * ContainerFileTest checks loading from disk in a fresh temporary directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/core/Text.h"
#include "skin/data/SkinReader.h"
#include "tools/skinpack/SkinPacker.h"

namespace {

namespace fs = std::filesystem;

// Each char becomes one byte, so "BMclose" gives 7 bytes and an empty string gives no bytes.
TBytes Bytes(const std::string& s) { return TBytes(s.begin(), s.end()); }

// Writes the value low byte first. For example, 20000 (0x4E20) becomes 20 4E 00 00. The cast to
// uint32_t makes negative values shift well-defined, so -1 becomes FF FF FF FF.
void PutInt32(TBytes& out, int32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

// A body spelled out field by field, for the cases the packer would never write.
TBytes Body(int32_t version, int32_t namesLength, const std::string& names, std::initializer_list<int32_t> sizes,
            const std::string& data) {
  // The order is: version, names length, two ignored words, names text, one 32-bit size per entry,
  // then the member bytes back to back. Nothing here makes the counts agree with each other.
  TBytes body;
  PutInt32(body, version);
  PutInt32(body, namesLength);
  PutInt32(body, 0x11111111);  // the two ignored words
  PutInt32(body, -1);
  body.insert(body.end(), names.begin(), names.end());
  for (int32_t s : sizes) PutInt32(body, s);
  body.insert(body.end(), data.begin(), data.end());
  return body;
}

TBytes Body(const std::string& names, std::initializer_list<int32_t> sizes, const std::string& data) {
  // Version 20000 is the only one the version test below sees accepted. The names length always
  // matches the text given.
  return Body(20000, static_cast<int32_t>(names.size()), names, sizes, data);
}

// Ok keeps ReadSkin's result. It stays false when ReadSkin throws on a fresh object.
struct TLoaded {
  TSkinReader Reader;
  std::vector<String> Messages;
  bool Ok = false;
};

// Compresses body and reads it as a container.
void Load(TLoaded& loaded, const TBytes& container) {
  // The container bytes are read exactly as given; the caller must already have packed or encoded
  // them.
  TMemoryStream stream;
  stream.LoadFromBuffer(container.data(), container.size());
  stream.SetPosition(container.size() / 2);  // ReadSkin must not depend on where the stream stands
  // The callback captures loaded by reference, and each Load installs it again, so a reused
  // TLoaded keeps adding to the same Messages.
  loaded.Reader.OnMessage = [&](const String& m) { loaded.Messages.push_back(m); };
  loaded.Ok = loaded.Reader.ReadSkin(stream);
}

// The destination first holds "stale", so the result shows that extraction replaces what was
// there. The position check shows it is rewound to 0.
std::string Member(const TSkinReader& reader, const String& name) {
  TMemoryStream dest;
  dest.WriteBuffer("stale", 5);
  reader.ExtractMember(name, dest);
  EXPECT_EQ(dest.Position(), 0);
  return std::string(reinterpret_cast<const char*>(dest.Memory()), dest.Size());
}

// Covers mixed case, an empty member, two names that lower to the same string, ".ini" inside a
// longer name, and a second description-like name later in the list.
const std::vector<TSkinMember> Sample = {
    {"ZEDE.ini", Bytes("[Personality]\r\n")},
    {"Vudirudov_CLOSE.bmp", Bytes("BMclose")},
    {"menu.bmp", Bytes("")},
    {"vudirudov_close.BMP", Bytes("BMsecond")},
    {"backup.ini.bak", Bytes("old")},
    {"other.ini", Bytes("[X]")},
};

TEST(SkinReader, ReadsTheDirectoryAndFindsMembersWhateverTheirCase) {
  TLoaded l;
  Load(l, PackSkin(Sample));
  ASSERT_TRUE(l.Ok);
  EXPECT_TRUE(l.Messages.empty());
  const TSkinReader& r = l.Reader;
  EXPECT_EQ(r.SkinHeader[0], 20000);
  EXPECT_EQ(r.MemberCount, 6);
  // Names are stored lowered and in container order, and duplicates are kept.
  EXPECT_EQ(r.MemberNames, (std::vector<std::string>{"zede.ini", "vudirudov_close.bmp", "menu.bmp",
                                                     "vudirudov_close.bmp", "backup.ini.bak", "other.ini"}));
  EXPECT_EQ(r.MemberSizes[1], 7);

  // The requested name is lowered before the whole-name comparison, so every spelling of a name
  // finds the same first member.
  struct Case { const wchar_t* name; std::string bytes; } cases[] = {
      {L"Vudirudov_Close.bmp", "BMclose"},   // the first of two members of that name
      {L"VUDIRUDOV_CLOSE.BMP", "BMclose"},
      {L"zede.INI", "[Personality]\r\n"},
      {L"menu.bmp", ""},
      {L"other.ini", "[X]"},                 // offsets run over every earlier member
      {L"missing.bmp", ""},                  // not an error: an empty stream
      {L"close.bmp", ""},                    // whole names only
  };
  for (const auto& c : cases) EXPECT_EQ(Member(r, c.name), c.bytes) << StringToUtf8(c.name);
}

TEST(SkinReader, ExtractMemberLikeFindsTheFirstNameContainingTheText) {
  TLoaded l;
  Load(l, PackSkin(Sample));
  ASSERT_TRUE(l.Ok);
  // The text is matched as a substring of the lowered names, in container order. When nothing
  // matches, the destination is emptied and found is left untouched.
  struct Case { const wchar_t* text; std::string bytes; String found; } cases[] = {
      {L".ini", "[Personality]\r\n", L"zede.ini"},
      {L"_close", "BMclose", L"vudirudov_close.bmp"},
      {L"ini.b", "old", L"backup.ini.bak"},
      {L".INI", "", L"unchanged"},           // the text is not lowered: no match
      {L"nothing", "", L"unchanged"},
  };
  for (const auto& c : cases) {
    TMemoryStream dest;
    dest.WriteBuffer("stale", 5);
    String found = L"unchanged";
    l.Reader.ExtractMemberLike(c.text, dest, found);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(dest.Memory()), dest.Size()), c.bytes);
    EXPECT_EQ(dest.Position(), 0);
    EXPECT_EQ(found, c.found);
  }
}

TEST(SkinReader, NameListLineEndsOfEveryKind) {
  struct Case { const char* label; std::string names; std::vector<std::string> expected; } cases[] = {
      {"CR LF, final", "a.bmp\r\nB.ini\r\n", {"a.bmp", "b.ini"}},
      {"no final line end", "a.bmp\r\nB.ini", {"a.bmp", "b.ini"}},
      {"CR alone and LF alone", "a.bmp\rB.ini\n", {"a.bmp", "b.ini"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TLoaded l;
    // The sizes {2, 3} split "AABBB", so "b.ini" must read "BBB" whatever line ends separated the
    // names.
    Load(l, LzhEncode(Body(c.names, {2, 3}, "AABBB")));
    ASSERT_TRUE(l.Ok);
    EXPECT_EQ(l.Reader.MemberNames, c.expected);
    EXPECT_EQ(Member(l.Reader, L"b.ini"), "BBB");
  }
}

TEST(SkinReader, AnyOtherVersionIsRefusedWithTheMessage) {
  // Versions just below, just above, zero, negative and off by a factor of ten are all refused
  // with exactly one message and no members.
  for (int32_t version : {19999, 20001, 0, -20000, 2000}) {
    SCOPED_TRACE(version);
    TLoaded l;
    Load(l, PackSkin(Sample, version));
    EXPECT_FALSE(l.Ok);
    ASSERT_EQ(l.Messages.size(), 1u);
    EXPECT_EQ(l.Messages[0], L"This is Older Skin File\rPlease update to new version !");
    EXPECT_EQ(l.Reader.MemberCount, 0);
    EXPECT_EQ(Member(l.Reader, L"zede.ini"), "");
  }
}

TEST(SkinReader, ALoadReplacesThePreviousOne) {
  TLoaded l;
  Load(l, PackSkin(Sample));
  // The second load into the same reader must drop every member of the first.
  Load(l, PackSkin({{"only.bmp", Bytes("x")}}));
  ASSERT_TRUE(l.Ok);
  EXPECT_EQ(l.Reader.MemberCount, 1);
  EXPECT_EQ(Member(l.Reader, L"zede.ini"), "");
  EXPECT_EQ(Member(l.Reader, L"only.bmp"), "x");
}

TEST(SkinReader, MaximumMemberCountIsAccepted) {
  std::vector<TSkinMember> many;
  for (int i = 0; i < TSkinReader::MaxMembers; ++i) many.push_back({"m" + std::to_string(i) + ".bmp", Bytes("z")});
  many.back().Data = Bytes("last");
  TLoaded l;
  Load(l, PackSkin(many));
  ASSERT_TRUE(l.Ok);
  // MaxMembers is 1001 here. The last member alone holds "last", so reading it proves the offsets
  // run correctly over all the earlier members.
  EXPECT_EQ(l.Reader.MemberCount, 1001);
  EXPECT_EQ(Member(l.Reader, L"m1000.bmp"), "last");
}

TEST(SkinReader, MalformedContainersRaiseInvalidSkin) {
  std::string names1002;
  for (int i = 0; i < 1002; ++i) names1002 += "x\r\n";
  TBytes tooMany = Body(names1002, {}, "");
  // Zero padding leaves room for 1002 sizes, so only the name count is out of range.
  tooMany.resize(tooMany.size() + 4 * 1002, 0);

  TBytes headerOnly = {0xE8, 0x03, 0, 0};  // claims 1000 bytes, holds none
  // Each case must raise EInvalidSkin whose message starts with the fixed prefix (rfind at
  // position 0 is a starts-with test), and no members may be left loaded.
  struct Case { const char* label; TBytes container; } cases[] = {
      {"shorter than the size field", {0x10, 0}},
      {"unpacked size beyond what the bytes can hold", headerOnly},
      {"4 GiB claimed", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
      {"body shorter than its header", LzhEncode(Bytes(std::string("\x20\x4E\0\0\0\0\0", 7)))},
      {"negative names length", LzhEncode(Body(20000, -1, "a\r\n", {1}, "A"))},
      {"names running past the body", LzhEncode(Body(20000, 50, "a\r\n", {1}, "A"))},
      {"more than 1001 names", LzhEncode(tooMany)},
      {"size table past the body", LzhEncode(Body("a\r\nb\r\n", {1}, ""))},
      {"negative size", LzhEncode(Body("a\r\nb\r\n", {-1, 2}, "ABC"))},
      {"sizes past the member bytes", LzhEncode(Body("a\r\nb\r\n", {1, 3}, "ABC"))},
      {"sizes that overflow 32 bits together", LzhEncode(Body("a\r\nb\r\n", {INT32_MAX, INT32_MAX}, "AB"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TLoaded l;
    try {
      Load(l, c.container);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidSkin& e) {
      EXPECT_EQ(e.Message.rfind(L"皮肤数据已损坏：", 0), 0u) << e.what();
    }
    EXPECT_EQ(l.Reader.MemberCount, 0);
  }
}

// Bytes that barely compress, so that a cut stream still passes the expansion check and only the
// decoder can tell that it ran out.
TBytes Noise(size_t n) {
  TBytes bytes(n);
  uint32_t x = 20000;
  // A linear congruential sequence seeded with 20000; each byte comes from the state shifted right
  // by 23. The result is the same on every run.
  for (uint8_t& b : bytes) b = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 23);
  return bytes;
}

TEST(SkinReader, AStreamCutShortIsRefused) {
  const TBytes whole = PackSkin({{"korvel.ini", Bytes("[Top]\r\nTop=noise.bmp\r\n")}, {"noise.bmp", Noise(4000)}});
  {
    TLoaded l;
    Load(l, whole);
    ASSERT_TRUE(l.Ok);
  }
  // Cuts of 3 bytes, 64 bytes and half the stream must all be refused with the incomplete-data
  // fragment, even though the size claim alone would pass.
  for (size_t keep : {whole.size() - 3, whole.size() - 64, whole.size() / 2}) {
    SCOPED_TRACE(keep);
    TLoaded l;
    try {
      Load(l, TBytes(whole.begin(), whole.begin() + keep));
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidSkin& e) {
      EXPECT_NE(e.Message.find(L"压缩数据不完整"), String::npos) << e.what();
    }
    EXPECT_EQ(l.Reader.MemberCount, 0);
  }
}

TEST(SkinReader, UnpackedSizeLimitIsCheckedBeforeDecoding) {
  TBytes big(200000, 'k');
  TBytes container = LzhEncode(big);
  TLoaded l;
  // With the limit lowered to 100000, a claim of 200000 must be refused before any decoding.
  l.Reader.MaxUnpackedSize = 100000;
  EXPECT_THROW(Load(l, container), EInvalidSkin);

  // By default the limit is 64 MiB: one byte more is refused for the limit, exactly 64 MiB passes it
  // (and is refused only because a few bytes cannot decode to that much).
  const struct {
    uint32_t claimed;
    const wchar_t* reason;
  } claims[] = {{64u * 1024 * 1024 + 1, L"上限"}, {64u * 1024 * 1024, L"压缩数据"}};
  for (const auto& c : claims) {
    SCOPED_TRACE(c.claimed);
    TBytes claim;
    PutInt32(claim, static_cast<int32_t>(c.claimed));
    // Sixteen zero bytes follow the size field, far too few to decode to either claim.
    claim.resize(claim.size() + 16, 0);
    TLoaded fresh;
    try {
      Load(fresh, claim);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidSkin& e) {
      EXPECT_NE(e.Message.find(c.reason), String::npos) << e.what();
    }
  }
}

TEST(SkinReader, DecompressKeepsTheLastMatchWhole) {
  // The member bytes are everything after the directory, including what the last match wrote past
  // the stated size; the members themselves are unaffected.
  TBytes body = Body("a.bin\r\n", {3}, "xyz");
  TBytes container = LzhEncode(body);
  TMemoryStream source, target;
  source.LoadFromBuffer(container.data(), container.size());
  // Calls Decompress directly on a fresh reader, bypassing the directory parsing.
  TSkinReader().Decompress(source, target);
  EXPECT_GE(target.Size(), static_cast<int64_t>(body.size()));
  EXPECT_TRUE(TBytes(target.Memory(), target.Memory() + body.size()) == body);
}

class ContainerFileTest : public testing::Test {
protected:
  // mkdtemp replaces the XXXXXX in place, giving each test its own directory; TearDown removes it
  // together with every file written into it.
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "korvel-skinfile-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    Dir = templ;
  }
  void TearDown() override { fs::remove_all(Dir); }
  // Creates or overwrites the file and returns its path as a String for the reader.
  String Write(const char* name, const TBytes& bytes) {
    TFileStream file(Path(name), fmCreate);
    file.WriteBuffer(bytes.data(), bytes.size());
    return Path(name);
  }
  String Path(const char* name) const { return Utf8ToString((Dir / name).string()); }
  fs::path Dir;
};

TEST_F(ContainerFileTest, ASoundFileLoadsWhole) {
  const TBytes container = PackSkin(Sample);
  TMemoryStream dest;
  // The file's bytes must arrive unchanged, with the destination rewound to 0.
  TSkinReader::LoadContainerFile(Write("sound.skn", container), dest);
  EXPECT_TRUE(dest.Bytes() == container);
  EXPECT_EQ(dest.Position(), 0);
}

// The claim is refused from the header, before the rest of the file is read: the tail here is larger
// than any memory stream may be, so reading it first would fail with a stream error instead.
TEST_F(ContainerFileTest, TheSizeClaimIsCheckedBeforeTheFileIsRead) {
  struct Case { const char* label; uint32_t claim; int64_t tail; } cases[] = {
      {"4 GiB claimed", 0xFFFFFFFF, TMemoryStream::MaxSize + 4096},
      {"more than the tail can decode to", 100000, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TBytes header;
    PutInt32(header, static_cast<int32_t>(c.claim));
    String path = Write("claim.skn", header);
    // Extends the file to 4 + tail bytes without writing them, so even a huge tail costs little
    // disk.
    TFileStream(path, fmOpenReadWrite).SetSize(4 + c.tail);  // sparse
    TMemoryStream dest;
    dest.WriteBuffer("old", 3);
    try {
      TSkinReader::LoadContainerFile(path, dest);
      ADD_FAILURE() << "loaded";
    } catch (const EInvalidSkin& e) {
      EXPECT_NE(e.Message.find(L"解压后的大小"), String::npos) << e.what();
    }
    // The destination still holds "old", which shows the refusal happened before it was written.
    EXPECT_EQ(dest.Bytes(), Bytes("old"));
  }
}

}  // namespace
