// Stream sizes that a 32-bit process cannot address: refused with a stream error before anything
// is allocated, never cut to 32 bits and never a std::length_error.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "framework/core/Exceptions.h"
#include "framework/core/Streams.h"

namespace {

String TempFile(const wchar_t* name) {
  wchar_t dir[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  return String(dir) + name;
}

TEST(StreamLimit, AFileBeyondTheAddressSpaceIsRefusedBeforeReading) {
  // 3 GiB overflows a signed 32-bit size; 4 GiB + 16 wraps to 16 when cut to 32 bits.
  for (int64_t size : {int64_t(3) << 30, (int64_t(4) << 30) + 16}) {
    SCOPED_TRACE(size);
    const String path = TempFile(L"korvel-huge.skn");
    {
      TFileStream file(path, fmCreate);
      file.SetSize(size);  // sparse on the host's file system
    }
    TMemoryStream m;
    m.WriteBuffer("old", 3);
    try {
      m.LoadFromFile(path);
      ADD_FAILURE() << "loaded";
    } catch (const EStreamError& e) {
      EXPECT_NE(e.Message.find(L"超出可用的地址空间"), String::npos) << e.what();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "not a stream error: " << e.what();
    }
    EXPECT_EQ(m.Size(), 3);
    DeleteFileW(path.c_str());
  }
}

TEST(StreamLimit, SizesAndWritesPastTheAddressSpaceAreRefused) {
  const char byte = 'x';
  struct Case { const char* label; std::function<void(TMemoryStream&)> run; } cases[] = {
      {"SetSize 3 GiB", [](TMemoryStream& s) { s.SetSize(int64_t(3) << 30); }},
      {"SetSize 4 GiB + 16", [](TMemoryStream& s) { s.SetSize((int64_t(4) << 30) + 16); }},
      {"a write at 4 GiB", [&](TMemoryStream& s) { s.SetPosition(int64_t(4) << 30); s.WriteBuffer(&byte, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TMemoryStream s;
    s.WriteBuffer("kept", 4);
    EXPECT_THROW(c.run(s), EStreamError);
    EXPECT_EQ(s.Size(), 4);
  }
}

}  // namespace
