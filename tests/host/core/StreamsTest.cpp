/*
 * Tests TMemoryStream and TFileStream. It covers reading, writing, seeking and resizing, and shows
 * when a call returns a short count and when it throws EReadError or EStreamError. It also checks
 * that sizes beyond TMemoryStream::MaxSize are refused with the stream left unchanged, and how
 * file open and create fail. FileStreamTest gives each file test a fresh temporary directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "framework/core/Exceptions.h"
#include "framework/core/Streams.h"
#include "framework/core/Text.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own directory under the system temp path, removed with all its files in
// TearDown.
class FileStreamTest : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in the buffer in place, so after it succeeds templ holds the
    // created directory's name.
    std::string templ = (fs::temp_directory_path() / "korvel-streams-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    Dir = templ;
  }
  void TearDown() override { fs::remove_all(Dir); }
  // Builds a path inside the test directory as a String, converted from UTF-8.
  String Path(const char* name) const { return Utf8ToString((Dir / name).string()); }
  fs::path Dir;
};

TEST(MemoryStream, ReadWriteSeekAndSize) {
  TMemoryStream s;
  s.WriteBuffer("hello", 5);
  EXPECT_EQ(s.Size(), 5);
  EXPECT_EQ(s.Position(), 5);
  // Seeking -2 from the end of the 5 bytes lands on position 3, just before "lo".
  EXPECT_EQ(s.Seek(-2, soEnd), 3);
  char buf[8] = {};
  EXPECT_EQ(s.Read(buf, 8), 2u);  // short read at the end is not an error for Read
  EXPECT_EQ(std::string(buf, 2), "lo");
  // At the end Read returns 0 instead of throwing.
  EXPECT_EQ(s.Read(buf, 1), 0u);
  s.SetPosition(1);
  s.WriteBuffer("EL", 2);         // overwrite inside
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.Memory()), 5), "hELlo");
  s.SetPosition(8);               // write past the end leaves zeros in the gap
  s.WriteBuffer("!", 1);
  // Writing at 8 in a 5-byte stream leaves bytes 5 to 7 as zero and grows the size to 9.
  EXPECT_EQ(s.Bytes(), (TBytes{'h', 'E', 'L', 'l', 'o', 0, 0, 0, '!'}));
  s.SetSize(2);
  // Shrinking to 2 pulls the position back from 9 to the new end.
  EXPECT_EQ(s.Position(), 2);
  EXPECT_EQ(s.Bytes(), (TBytes{'h', 'E'}));
  // From position 2, moving back 3 would go below zero, which is an error.
  EXPECT_THROW(s.Seek(-3, soCurrent), EStreamError);
  s.Clear();
  EXPECT_EQ(s.Size(), 0);
  EXPECT_EQ(s.Position(), 0);
}

TEST(MemoryStream, ReadBufferAndWriteBufferDemandEveryByte) {
  TMemoryStream s;
  s.WriteBuffer("abc", 3);
  s.SetPosition(1);
  char buf[4];
  // Only 2 bytes remain after position 1, so a 3-byte ReadBuffer throws instead of reading short.
  EXPECT_THROW(s.ReadBuffer(buf, 3), EReadError);
  s.SetPosition(0);
  EXPECT_NO_THROW(s.ReadBuffer(buf, 3));
  EXPECT_NO_THROW(s.ReadBuffer(buf, 0));  // nothing asked, nothing missing
}

TEST(MemoryStream, ManySmallWritesKeepEveryByte) {
  TMemoryStream s;
  // The 100000 one-byte writes force the buffer to grow many times. Each byte is i*7 cut to 8
  // bits, so it is checked at sampled offsets every 9973.
  for (int i = 0; i < 100000; ++i) {
    uint8_t b = static_cast<uint8_t>(i * 7);
    s.WriteBuffer(&b, 1);
  }
  ASSERT_EQ(s.Size(), 100000);
  for (int i = 0; i < 100000; i += 9973) EXPECT_EQ(s.Memory()[i], static_cast<uint8_t>(i * 7));
}

TEST(MemoryStream, CopyFromWholeOrPart) {
  TMemoryStream source;
  source.WriteBuffer("0123456789", 10);
  source.SetPosition(7);

  TMemoryStream whole;
  // A count of 0 copies the whole source from its start, whatever its position (here 7).
  EXPECT_EQ(whole.CopyFrom(source, 0), 10);  // 0 means the whole stream from position 0
  EXPECT_EQ(whole.Bytes().size(), 10u);

  source.SetPosition(2);
  TMemoryStream part;
  // A positive count copies from the current position, 2, and moves the source on by 3 to 5.
  EXPECT_EQ(part.CopyFrom(source, 3), 3);
  EXPECT_EQ(part.Bytes(), (TBytes{'2', '3', '4'}));
  EXPECT_EQ(source.Position(), 5);

  // The size is 10 and the position 5, so asking for 6 bytes throws.
  EXPECT_THROW(part.CopyFrom(source, 6), EReadError);  // only 5 left
}

// Sizes and positions a memory stream cannot hold are refused with a stream error before anything is
// allocated (under the sanitizers an attempt to allocate them would end the test).
TEST(MemoryStream, SizesBeyondWhatMemoryCanHoldAreRefused) {
  // One byte more than a memory stream may hold.
  const int64_t tooBig = TMemoryStream::MaxSize + 1;
  const char byte = 'x';
  struct Case { const char* label; std::function<void(TMemoryStream&)> run; } cases[] = {
      {"SetSize", [&](TMemoryStream& s) { s.SetSize(tooBig); }},
      {"SetCapacity", [&](TMemoryStream& s) { s.SetCapacity(tooBig); }},
      {"a write at the last position", [&](TMemoryStream& s) { s.SetPosition(TMemoryStream::MaxSize); s.WriteBuffer(&byte, 1); }},
      {"a write whose end overflows 64 bits", [&](TMemoryStream& s) { s.SetPosition(INT64_MAX); s.WriteBuffer(&byte, 1); }},
      {"a seek that overflows 64 bits", [&](TMemoryStream& s) { s.SetPosition(INT64_MAX); s.Seek(1, soCurrent); }},
  };
  // Each case starts with a fresh stream that holds "kept". After the refusal, the size and the
  // bytes must still be those four.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TMemoryStream s;
    s.WriteBuffer("kept", 4);
    try {
      c.run(s);
      ADD_FAILURE() << "accepted";
    } catch (const EStreamError& e) {
      // The error text must contain the character the test looks for, so the refusal reads as a
      // stream error.
      EXPECT_NE(e.Message.find(L"流"), String::npos) << e.what();
    }
    EXPECT_EQ(s.Size(), 4);
    EXPECT_EQ(s.Bytes(), (TBytes{'k', 'e', 'p', 't'}));
  }
}

TEST_F(FileStreamTest, AFileLargerThanMemoryCanHoldIsRefusedBeforeReading) {
  String path = Path("huge.skn");
  {
    TFileStream f(path, fmCreate);
    // Growing the file by seeking leaves it sparse. The size is 4096 beyond MaxSize, so loading it
    // must fail.
    f.SetSize(TMemoryStream::MaxSize + 4096);  // sparse: no disk space is used
  }
  TMemoryStream m;
  m.WriteBuffer("old", 3);
  try {
    m.LoadFromFile(path);
    FAIL() << "loaded";
  } catch (const EStreamError& e) {
    EXPECT_NE(e.Message.find(L"超出可用的地址空间"), String::npos) << e.what();
  }
  // The failed load leaves the earlier contents of the memory stream untouched.
  EXPECT_EQ(m.Bytes(), (TBytes{'o', 'l', 'd'}));
}

TEST_F(FileStreamTest, FileStreamRoundTripAndLoadSave) {
  String path = Path("data.bin");
  {
    TFileStream f(path, fmCreate);
    f.WriteBuffer("abcdef", 6);
    EXPECT_EQ(f.Size(), 6);
    f.SetSize(4);
    // Shrinking the file from 6 bytes to 4 moves the position back to the new end.
    EXPECT_EQ(f.Position(), 4);
  }
  TMemoryStream m;
  m.LoadFromFile(path);
  EXPECT_EQ(m.Bytes(), (TBytes{'a', 'b', 'c', 'd'}));
  // LoadFromFile rewinds the memory stream to 0 after loading.
  EXPECT_EQ(m.Position(), 0);
  {
    TFileStream f(path, fmOpenReadWrite);
    // Reopening with fmOpenReadWrite keeps the contents, and seeking to the end appends.
    f.Seek(0, soEnd);
    f.WriteBuffer("XY", 2);
  }
  m.LoadFromFile(path);
  EXPECT_EQ(m.Bytes(), (TBytes{'a', 'b', 'c', 'd', 'X', 'Y'}));
  m.SaveToFile(Path("copy.bin"));
  TFileStream copy(Path("copy.bin"), fmOpenRead);
  EXPECT_EQ(copy.Size(), 6);
  char buf[8];
  // The copy has 6 bytes, so a 7-byte ReadBuffer throws.
  EXPECT_THROW(copy.ReadBuffer(buf, 7), EReadError);
}

TEST_F(FileStreamTest, OpenFailureNamesThePathAndTheReason) {
  String path = Path("missing.txt");
  try {
    TFileStream f(path, fmOpenRead);
    FAIL() << "opened a missing file";
  } catch (const EFOpenError& e) {
    // The message starts with the quoted path and a full stop, and the system's reason follows.
    String prefix = L"无法打开文件“" + path + L"”。";
    ASSERT_EQ(e.Message.substr(0, prefix.size()), prefix);
    EXPECT_GT(e.Message.size(), prefix.size());  // the system's reason follows
  }
  // fmCreate fails with EFCreateError when the parent directories do not exist.
  EXPECT_THROW(TFileStream(Path("no/such/dir/x.txt"), fmCreate), EFCreateError);
  EXPECT_THROW(TFileStream(Utf8ToString(Dir.string()), fmOpenRead), EFOpenError);  // a directory
}

}  // namespace
