// The four catalogue files shipped beside the program: one caption per tweak, in id order, so that
// line k of file base opens tweak base + k + 1. A missing or extra line would shift every later id.
#include <gtest/gtest.h>

#include "framework/core/Streams.h"
#include "framework/core/StringList.h"
#include "framework/core/Text.h"

namespace {

struct Catalogue {
  int Base;
  int Lines;
};

class CatalogueFileTest : public testing::TestWithParam<Catalogue> {
 protected:
  TBytes Bytes() const {
    // Wine maps the Unix root onto drive Z:.
    const String path = L"Z:" + Utf8ToString(KORVEL_VIEW_DIR) + L"/" + std::to_wstring(GetParam().Base) + L".txt";
    TMemoryStream stream;
    stream.LoadFromFile(path);
    return stream.Bytes();
  }
};

TEST_P(CatalogueFileTest, Utf8WithByteOrderMarkAndCrLfLines) {
  const TBytes bytes = Bytes();
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_EQ(bytes[0], 0xEF);
  EXPECT_EQ(bytes[1], 0xBB);
  EXPECT_EQ(bytes[2], 0xBF);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
    }
    if (bytes[i] == '\r') {
      EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
    }
  }
  EXPECT_EQ(Utf8ToString(std::string(bytes.begin() + 3, bytes.end())).find(L'\uFFFD'), String::npos);
}

TEST_P(CatalogueFileTest, OneNonEmptyChineseCaptionPerTweak) {
  const TBytes bytes = Bytes();
  TStringList lines;
  lines.SetText(DecodeText(bytes));
  ASSERT_EQ(lines.Count(), GetParam().Lines);
  for (const String& line : lines) {
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(Trim(line), line) << "no stray blanks";
    bool chinese = false;
    for (wchar_t c : line) chinese |= c >= 0x4E00 && c <= 0x9FFF;
    EXPECT_TRUE(chinese) << StringToUtf8(line);
  }
}

INSTANTIATE_TEST_SUITE_P(Categories, CatalogueFileTest,
                         testing::Values(Catalogue{100, 9}, Catalogue{200, 11}, Catalogue{300, 9}, Catalogue{400, 9}),
                         [](const auto& info) { return std::to_string(info.param.Base); });

}  // namespace
