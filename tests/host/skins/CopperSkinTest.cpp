// The copper skin as the build packs it, against the shipped skin it is made from: the same members
// in the same order, every picture the shipped one with red and blue exchanged (the side borders'
// top corners square instead of cut out), and the same description with its colours exchanged.
// A member or key added to one skin and forgotten in the other shows here.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "framework/core/IniReader.h"
#include "framework/core/StringList.h"
#include "framework/core/Text.h"
#include "framework/ui/graphics/BmpImage.h"
#include "skin/data/SkinReader.h"

namespace {

constexpr uint32_t Magenta = 0xFF00FF;

struct TPackedSkin {
  TSkinReader Reader;
  TIniReader Description;
  bool Accepted = false;
};

void Read(const char* path, TPackedSkin& skin) {
  std::ifstream in(path, std::ios::binary);
  const TBytes bytes((std::istreambuf_iterator<char>(in)), {});
  TMemoryStream container;
  container.LoadFromBuffer(bytes.data(), bytes.size());
  skin.Accepted = !bytes.empty() && skin.Reader.ReadSkin(container);
  if (!skin.Accepted) return;
  TMemoryStream member;
  String name;
  skin.Reader.ExtractMemberLike(L".ini", member, name);
  skin.Description.LoadFromBytes(member.Memory(), static_cast<size_t>(member.Size()));
}

bool Picture(const TPackedSkin& skin, const String& name, TBmpImage& image) {
  TMemoryStream member;
  skin.Reader.ExtractMember(name, member);
  return member.Size() > 0 && DecodeBmp(member.Memory(), static_cast<size_t>(member.Size()), image);
}

uint32_t SwapRedBlue(uint32_t c) { return (c & 0x00FF00) | (c & 0xFF) << 16 | (c >> 16 & 0xFF); }

class CopperSkin : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    Read(KORVEL_DEFAULT_SKIN, shipped_);
    Read(KORVEL_COPPER_SKIN, copper_);
  }
  static inline TPackedSkin shipped_, copper_;
};

TEST_F(CopperSkin, HasTheShippedMembersWithRedAndBlueExchangedAndSquareCorners) {
  ASSERT_TRUE(shipped_.Accepted && copper_.Accepted);
  ASSERT_EQ(copper_.Reader.MemberCount, shipped_.Reader.MemberCount);
  for (int i = 0; i < shipped_.Reader.MemberCount; ++i) {
    const String name = shipped_.Reader.MemberName(i);
    if (name.ends_with(L".ini")) {
      EXPECT_EQ(copper_.Reader.MemberName(i), L"copper.ini");
      continue;
    }
    ASSERT_EQ(copper_.Reader.MemberName(i), name) << "member " << i;
    TBmpImage from, made;
    ASSERT_TRUE(Picture(shipped_, name, from) && Picture(copper_, name, made)) << StringToUtf8(name);
    ASSERT_EQ(made.Width, from.Width) << StringToUtf8(name);
    ASSERT_EQ(made.Height, from.Height) << StringToUtf8(name);
    const bool side = name == L"left.bmp" || name == L"right.bmp";
    int differ = 0, magentaCorners = 0;
    for (int y = 0; y < from.Height; ++y)
      for (int x = 0; x < from.Width; ++x) {
        const uint32_t want = SwapRedBlue(from.Pixels[size_t(y) * from.Width + x] & 0xFFFFFF);
        const uint32_t got = made.Pixels[size_t(y) * made.Width + x] & 0xFFFFFF;
        // The corners: the top rows of each frame of a side border, as wide as the border.
        if (side && y < from.Width / 2) {
          magentaCorners += got == Magenta;
          continue;
        }
        differ += got != want;
      }
    EXPECT_EQ(differ, 0) << StringToUtf8(name) << ": pixels that are not the shipped ones in copper";
    EXPECT_EQ(magentaCorners, 0) << StringToUtf8(name) << ": the corners are cut out";
  }
}

// "r g b" with red and blue exchanged; other values unchanged.
String ExchangedTriple(const String& value) {
  std::wistringstream in(value);
  int r, g, b;
  if (!(in >> r >> g >> b)) return value;
  return std::to_wstring(b) + L" " + std::to_wstring(g) + L" " + std::to_wstring(r);
}

TEST_F(CopperSkin, DescriptionIsTheShippedOneWithItsColoursExchanged) {
  ASSERT_TRUE(shipped_.Accepted && copper_.Accepted);
  TStringList sections, copperSections;
  shipped_.Description.ReadSections(sections);
  copper_.Description.ReadSections(copperSections);
  EXPECT_EQ(copperSections.Count(), sections.Count());
  for (int s = 0; s < sections.Count(); ++s) {
    const String& section = sections[s];
    TStringList keys, copperKeys;
    shipped_.Description.ReadSection(section, keys);
    copper_.Description.ReadSection(section, copperKeys);
    EXPECT_EQ(copperKeys.Count(), keys.Count()) << StringToUtf8(section);
    for (int k = 0; k < keys.Count(); ++k) {
      const String& key = keys[k];
      String want = ExchangedTriple(shipped_.Description.ReadString(section, key, L""));
      // The title text colours are given channel by channel.
      for (const String prefix : {L"ActiveText", L"InActiveText"}) {
        if (key == prefix + L"R") want = shipped_.Description.ReadString(section, prefix + L"B", L"");
        if (key == prefix + L"B") want = shipped_.Description.ReadString(section, prefix + L"R", L"");
      }
      EXPECT_EQ(copper_.Description.ReadString(section, key, L"?"), want)
          << "[" << StringToUtf8(section) << "] " << StringToUtf8(key);
    }
  }
}

}  // namespace
