// The shipped skin as the build packs it: the container's layout, its pictures, and the picture
// geometry the engine relies on (frame strips cut into equal frames, window corners cut out in
// magenta, no magenta where a picture is drawn opaque).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "framework/core/IniReader.h"
#include "framework/core/Text.h"
#include "framework/ui/graphics/BmpImage.h"
#include "skin/data/SkinReader.h"

namespace {

// The colour with its top byte already masked off, as PixelAt returns pixels, so a pixel counts as
// magenta only when all three colour bytes match exactly.
constexpr uint32_t Magenta = 0xFF00FF;

// Everything the tests read from the shipped container, built once by Skin(). When Accepted is
// false the reader, description and picture map stay as constructed, and every test stops at its
// first assertion.
struct TShippedSkin {
  TSkinReader Reader;
  TIniReader Description;
  std::map<String, TBmpImage> Pictures;  // by lowered member name, every .bmp member that decoded
  // True only if the file gave at least one byte and ReadSkin took the container; every test
  // asserts it before touching anything else.
  bool Accepted = false;
};

// The lambda initialises a function-local static, so the file is read and decoded on the first
// call only, and every later call gets the same object. The object is allocated with new and never
// deleted, so it lives for the whole run. The order is: load the file bytes, hand them to the
// reader, extract the description, then decode each picture member.
TShippedSkin& Skin() {
  static TShippedSkin* skin = [] {
    auto* s = new TShippedSkin;
    // If the file cannot be opened, the stream yields no bytes, bytes stays empty, and Accepted
    // becomes false without ReadSkin being called.
    std::ifstream in(KORVEL_DEFAULT_SKIN, std::ios::binary);
    const TBytes bytes((std::istreambuf_iterator<char>(in)), {});
    TMemoryStream container;
    container.LoadFromBuffer(bytes.data(), bytes.size());
    s->Accepted = !bytes.empty() && s->Reader.ReadSkin(container);
    if (!s->Accepted) return s;
    TMemoryStream member;
    String name;
    // Only the first member whose name contains ".ini" becomes the description. The found name
    // written to name is not used afterwards.
    s->Reader.ExtractMemberLike(L".ini", member, name);
    s->Description.LoadFromBytes(member.Memory(), static_cast<size_t>(member.Size()));
    for (int i = 0; i < s->Reader.MemberCount; ++i) {
      const String memberName = s->Reader.MemberName(i);
      // The suffix test is case-sensitive. It relies on the reader storing member names lowered,
      // which is also the key Picture() builds.
      if (memberName.size() < 4 || memberName.substr(memberName.size() - 4) != L".bmp") continue;
      // The same member stream is reused for every picture; each extraction replaces its contents
      // rather than appending.
      s->Reader.ExtractMember(memberName, member);
      TBmpImage image;
      // A member that fails to decode is simply left out of Pictures, so Picture() later returns
      // null for it and the tests report it as missing.
      if (DecodeBmp(member.Memory(), static_cast<size_t>(member.Size()), image)) s->Pictures[memberName] = image;
    }
    return s;
  }();
  return *skin;
}

// The picture a description value names, or null (the engine's rule: the file-name part, lowered).
const TBmpImage* Picture(const String& value) {
  // Keeps what follows the last backslash or colon. For example, "skins\Top.BMP" gives "Top.BMP",
  // while a value with no separator is kept whole.
  String name = value.substr(value.find_last_of(L"\\:") == String::npos ? 0 : value.find_last_of(L"\\:") + 1);
  // Lowers ASCII letters only, so "Top.BMP" becomes "top.bmp"; any other character is left as it
  // is.
  for (wchar_t& ch : name)
    if (ch >= L'A' && ch <= L'Z') ch = ch - L'A' + L'a';
  // An empty value gives an empty name, which matches no member, so a missing description key
  // yields null.
  auto it = Skin().Pictures.find(name);
  return it == Skin().Pictures.end() ? nullptr : &it->second;
}

// The index is row-major: y * Width + x. Callers must keep x in [0, Width) and y in [0, Height).
// The mask drops the top byte, so any alpha or padding in it does not affect comparisons.
uint32_t PixelAt(const TBmpImage& image, int x, int y) {
  return image.Pixels[static_cast<size_t>(y) * image.Width + x] & 0xFFFFFF;
}

// Counts over the half-open rectangle [x0, x1) × [y0, y1). For example, (0, 0, Width, Height)
// covers the whole picture, and x1 <= x0 counts nothing.
int MagentaCount(const TBmpImage& image, int x0, int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) count += PixelAt(image, x, y) == Magenta;
  return count;
}

// A missing key reads as an empty string, which Picture() turns into null, so the assertions that
// follow report the section and key.
String Ini(const String& section, const String& key) { return Skin().Description.ReadString(section, key, L""); }
int IniInt(const String& section, const String& key, int def) {
  return Skin().Description.ReadInteger(section, key, def);
}

// The first 45 members must appear in exactly this order. The container may hold more members
// after them, but only one name may contain ".ini".
TEST(ShippedSkin, ContainerStartsWithTheDescriptionAndTheUsualFortyFourPictures) {
  ASSERT_TRUE(Skin().Accepted) << "cannot read " << KORVEL_DEFAULT_SKIN;
  const char* const expected[45] = {
      "korvel.ini", "top.bmp", "bottom.bmp", "left.bmp", "right.bmp", "menu.bmp", "button.bmp", "checkbox.bmp",
      "radiobutton.bmp", "progressbar.bmp", "groupbox.bmp", "tabpanel.bmp", "tab.bmp", "status.bmp",
      "combobutton.bmp", "combobox.bmp", "combobuttonglyph.bmp", "header.bmp", "menuitem.bmp", "menuframe.bmp",
      "scrollarrows.bmp", "hscrollshaft.bmp", "vscrollshaft.bmp", "hscrollthumb.bmp", "vscrollthumb.bmp",
      "mdibuttons.bmp", "groupboxtop.bmp", "toolbarbutton.bmp", "menubutton.bmp", "close.bmp", "close_hover.bmp",
      "close_disabled.bmp", "maximize.bmp", "maximize_hover.bmp", "maximize_disabled.bmp", "restore.bmp",
      "restore_hover.bmp", "restore_disabled.bmp", "minimize.bmp", "minimize_hover.bmp", "minimize_disabled.bmp",
      "help.bmp", "help_hover.bmp", "help.bmp", "help_hover.bmp"};
  // Guards the loop below so that it never asks for a member index the container does not have.
  ASSERT_GE(Skin().Reader.MemberCount, 45);
  for (int i = 0; i < 45; ++i) EXPECT_EQ(Skin().Reader.MemberName(i), Utf8ToString(expected[i])) << "member " << i;
  int descriptions = 0;
  for (int i = 0; i < Skin().Reader.MemberCount; ++i)
    descriptions += Skin().Reader.MemberName(i).find(L".ini") != String::npos;
  EXPECT_EQ(descriptions, 1);
}

// Skips the description by the same ".ini" substring test. It looks each remaining member up
// through Picture(), which lowers the name the same way the map keys were built.
TEST(ShippedSkin, EveryPictureDecodesAsTwentyFourBits) {
  ASSERT_TRUE(Skin().Accepted);
  for (int i = 0; i < Skin().Reader.MemberCount; ++i) {
    const String name = Skin().Reader.MemberName(i);
    if (name.find(L".ini") != String::npos) continue;
    const TBmpImage* image = Picture(name);
    // A null result here means the member exists but did not decode, because Pictures holds only
    // decoded members.
    ASSERT_NE(image, nullptr) << StringToUtf8(name) << " does not decode";
    EXPECT_EQ(image->SourceBitCount, 24) << StringToUtf8(name);
  }
}

// How a picture reaches the screen: always opaque, always with magenta left out, or as its Trans
// key says.
enum class TKeying { Opaque, Keyed, ByTrans };

// Every picture the engine cuts into frames, with the frame count the engine uses for it.
struct TFramedPicture {
  // Section and Key locate the description value that names the picture's file.
  const wchar_t* Section;
  const wchar_t* Key;
  int Frames;     // 0: from the frame-count key below
  bool Stacked;   // frames one above the other
  // Read only when Frames is 0; it is null in every row that gives a fixed count.
  const wchar_t* FrameKey;
  // Decides whether the magenta check applies; Keyed rows are never checked.
  TKeying Keying;
};

// Short aliases so that the table rows fit on one line.
constexpr TKeying Opaque = TKeying::Opaque, Keyed = TKeying::Keyed, ByTrans = TKeying::ByTrans;

// For example, the Scrollbar row needs a width that divides into 23 frames laid side by side, and
// the Top row needs a height that divides by TopFrame.
const TFramedPicture FramedPictures[] = {
    {L"Personality", L"Top", 0, true, L"TopFrame", ByTrans},
    {L"Personality", L"Bottom", 0, true, L"BottomFrame", ByTrans},
    {L"Personality", L"Left", 0, false, L"LeftFrame", ByTrans},
    {L"Personality", L"Right", 0, false, L"RightFrame", ByTrans},
    {L"Personality", L"menuBar", 2, true, nullptr, Opaque},
    {L"Personality", L"TextBack", 2, true, nullptr, Keyed},
    {L"Buttons", L"Bitmap", 5, false, nullptr, ByTrans},
    {L"Buttons", L"CheckButton", 0, false, L"CheckButtonFrame", Keyed},
    {L"Buttons", L"RadioButton", 0, false, L"RadioButtonFrame", Keyed},
    {L"Progress", L"Bitmap", 2, false, nullptr, Keyed},
    {L"Progress", L"Chunk", 1, false, nullptr, Keyed},
    {L"GroupBoxEdge", L"Image", 2, false, nullptr, ByTrans},
    {L"Toolbars", L"Image", 5, false, nullptr, ByTrans},
    {L"Tabs", L"Image", 5, false, nullptr, ByTrans},
    {L"Tabs", L"Border", 1, false, nullptr, Opaque},
    {L"StatusBarEdges", L"Image", 3, false, nullptr, Opaque},
    {L"ComboButton", L"Image", 4, false, nullptr, Keyed},
    {L"SunkEdge", L"Image", 4, false, nullptr, ByTrans},
    {L"ExtraImages", L"Image", 5, false, nullptr, Keyed},
    {L"Headerbar", L"Image", 5, false, nullptr, Opaque},
    {L"MenuItem", L"Image", 5, false, nullptr, ByTrans},
    {L"MenuBackground", L"Image", 1, false, nullptr, Opaque},
    {L"Scrollbar", L"Image", 23, false, nullptr, Keyed},
    {L"HorzScroll", L"Image", 4, false, nullptr, ByTrans},
    {L"VertScroll", L"Image", 4, false, nullptr, ByTrans},
    {L"HorzScrollThumb", L"Image", 0, false, L"FrameCount", ByTrans},
    {L"VertScrollThumb", L"Image", 0, false, L"FrameCount", ByTrans},
    {L"Trackbar.ThumbHorz", L"Image", 5, false, nullptr, Keyed},
    {L"Trackbar.ThumbVert", L"Image", 5, false, nullptr, Keyed},
    {L"Trackbar.ThumbLeft", L"Image", 5, false, nullptr, Keyed},
    {L"Trackbar.ThumbRight", L"Image", 5, false, nullptr, Keyed},
    {L"Trackbar.ThumbUp", L"Image", 5, false, nullptr, Keyed},
    {L"Trackbar.ThumbDown", L"Image", 5, false, nullptr, Keyed},
    {L"UpDown.Horz", L"Image", 8, false, nullptr, Keyed},
    {L"UpDown.Horz", L"GlyphImage", 8, false, nullptr, Keyed},
    {L"UpDown.Vert", L"Image", 8, false, nullptr, Keyed},
    {L"UpDown.Vert", L"GlyphImage", 8, false, nullptr, Keyed},
    {L"MDICONTROLS", L"Image", 12, false, nullptr, Keyed},
};

// For each row, the test resolves the picture, then the frame count, then checks that the stacking
// axis divides evenly, and finally checks for stray magenta.
TEST(ShippedSkin, EveryFramedPictureIsThereAndDividesIntoItsFrames) {
  ASSERT_TRUE(Skin().Accepted);
  for (const TFramedPicture& p : FramedPictures) {
    const std::string where = StringToUtf8(String(p.Section) + L"." + p.Key);
    const TBmpImage* image = Picture(Ini(p.Section, p.Key));
    ASSERT_NE(image, nullptr) << where << " names no picture of the container";
    // When the frame-count key is missing it reads as 0, and the assertion below then fails for
    // that row.
    const int frames = p.Frames ? p.Frames : IniInt(p.Section, p.FrameKey, 0);
    ASSERT_GT(frames, 0) << where;
    // For example, a Top picture 60 pixels high with TopFrame 2 gives two 30-pixel frames, while a
    // height of 61 fails.
    const int length = p.Stacked ? image->Height : image->Width;
    EXPECT_EQ(length % frames, 0) << where << ": " << length << " pixels in " << frames << " frames";
    // Magenta in a picture drawn opaque would show as magenta. The frame borders keep their Trans
    // under their own name and default to 1.
    const bool frameBorder = p.Section == String(L"Personality");
    // Personality rows read, for example, "TopTrans" with a default of 1. Other rows read the
    // section's "Trans" with a default of 0, so a ByTrans row without the key counts as opaque.
    const int trans = frameBorder ? IniInt(p.Section, String(p.Key) + L"Trans", 1) : IniInt(p.Section, L"Trans", 0);
    if (p.Keying == Opaque || (p.Keying == ByTrans && trans == 0))
      EXPECT_EQ(MagentaCount(*image, 0, 0, image->Width, image->Height), 0) << where << " is drawn opaque";
  }
}

// Scans the sections Button0 to Button99; numbers with no section are skipped, so gaps in the
// numbering are allowed.
TEST(ShippedSkin, CaptionButtonsAreFourFrameStripsSaidSoExplicitly) {
  ASSERT_TRUE(Skin().Accepted);
  int buttons = 0, shown = 0;
  for (int i = 0; i < 100; ++i) {
    const String section = L"Button" + std::to_wstring(i);
    if (!Skin().Description.SectionExists(section)) continue;
    ++buttons;
    // Action is checked only for a button without a picture.
    const int action = IniInt(section, L"Action", 0);
    const String image = Ini(section, L"ButtonImage");
    if (image.empty()) {
      // Only the window-icon button goes without a picture: the engine gives it the icon.
      EXPECT_TRUE(action == 3 || action == 11) << StringToUtf8(section);
      continue;
    }
    ++shown;
    // The key is the lowercase "frame", and its value must be exactly 4.
    EXPECT_EQ(IniInt(section, L"frame", 0), 4) << StringToUtf8(section);
    const TBmpImage* picture = Picture(image);
    ASSERT_NE(picture, nullptr) << StringToUtf8(section);
    EXPECT_EQ(picture->Width % 4, 0) << StringToUtf8(section);
    // Without the explicit count a strip this wide would be read as six frames.
    EXPECT_GT(double(picture->Width) / picture->Height, 3.8) << StringToUtf8(section);
  }
  EXPECT_GE(shown, 4);  // close, maximize, restore, minimize at least
  // At least one button section must have no picture.
  EXPECT_GT(buttons, shown);
}

TEST(ShippedSkin, SideBordersCarryTheRoundedTopCornersAndFitTheTitle) {
  ASSERT_TRUE(Skin().Accepted);
  const TBmpImage* top = Picture(Ini(L"Personality", L"Top"));
  const TBmpImage* bottom = Picture(Ini(L"Personality", L"Bottom"));
  ASSERT_TRUE(top && bottom);
  // The frame counts default to 1 when the key is missing. For example, a Top picture 60 pixels
  // high with TopFrame 2 gives a title height of 30.
  const int titleHeight = top->Height / IniInt(L"Personality", L"TopFrame", 1);
  const int bottomHeight = bottom->Height / IniInt(L"Personality", L"BottomFrame", 1);
  struct TSide { const wchar_t* Name; bool Right; };
  // The Right flag swaps which column of a frame counts as the outer edge.
  for (const TSide side : {TSide{L"Left", false}, TSide{L"Right", true}}) {
    const String n = side.Name;
    const std::string where = StringToUtf8(n);
    const TBmpImage* image = Picture(Ini(L"Personality", n));
    ASSERT_NE(image, nullptr) << where;
    // A missing key reads as 1 and passes.
    EXPECT_EQ(IniInt(L"Personality", n + L"Trans", 1), 1) << where << ": the region needs Trans = 1";
    const int frames = IniInt(L"Personality", n + L"Frame", 1);
    // Side-border frames lie side by side, so each frame is the picture's width divided by the
    // frame count.
    const int width = image->Width / frames;
    const int fixedTop = IniInt(L"Personality", n + L"TopHeight", 0);
    const int fixedBottom = IniInt(L"Personality", n + L"BotHeight", 0);
    // The fixed top part is the title's height, so that the side meets the title strip; the fixed
    // bottom part is the bottom edge's.
    EXPECT_EQ(fixedTop, titleHeight) << where;
    EXPECT_EQ(fixedBottom, bottomHeight) << where;
    for (int f = 0; f < frames; ++f) {
      const int x0 = f * width;
      // Outer is the frame's leftmost column for Left and its rightmost column for Right. For
      // example, with a width of 4, the Right frame at index 1 has x0 = 4, outer = 7 and inner =
      // 4.
      const int outer = side.Right ? x0 + width - 1 : x0, inner = side.Right ? x0 : x0 + width - 1;
      EXPECT_EQ(PixelAt(*image, outer, 0), Magenta) << where << " frame " << f + 1 << ": outer top corner";
      EXPECT_NE(PixelAt(*image, inner, 0), Magenta) << where << " frame " << f + 1 << ": the cut stays a corner";
      // The last row of the fixed top part must keep its outer pixel, so the cut stays inside the
      // fixed part.
      EXPECT_NE(PixelAt(*image, outer, fixedTop - 1), Magenta) << where << " frame " << f + 1;
      // Below the fixed top part the image is stretched; magenta there would cut slits down the window.
      EXPECT_EQ(MagentaCount(*image, x0, fixedTop, x0 + width, image->Height), 0) << where << " frame " << f + 1;
    }
  }
  // Both pointers were checked in the loop above, where a failed ASSERT ends the test.
  EXPECT_EQ(Picture(Ini(L"Personality", L"Left"))->Width, Picture(Ini(L"Personality", L"Right"))->Width);
}

}  // namespace
