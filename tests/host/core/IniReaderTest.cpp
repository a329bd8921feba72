/*
 * Tests TIniReader against one in-memory INI text, Sample, where each line probes a parsing rule:
 * trimming, quote stripping, comments, duplicate keys and sections, integers, and text loaded from
 * raw bytes. ReadString, ReadInteger and ReadBool look up a value by section and key, ignoring
 * case. ReadSections, ReadSection and ReadSectionValues replace the contents of a caller's
 * TStringList.
 */
#include <gtest/gtest.h>

#include "framework/core/IniReader.h"
#include "framework/core/StringList.h"

namespace {

// Copies the list into a vector so that gtest can compare and print whole lists.
std::vector<String> Items(const TStringList& list) { return std::vector<String>(list.begin(), list.end()); }

// The first [Personality] section is the one read, and its lowercase repeat is ignored. The last
// line has no line break, to check that the final key still counts.
const wchar_t* const Sample =
    L"orphan=before any section\r\n"
    L"[Personality]\r\n"
    L"  TopTopHeight = 25  \r\n"
    L"Quoted=\"  spaced  \"\r\n"
    L"Single='x'\r\n"
    L"Unmatched=\"abc'\r\n"
    L"Lone=\"\r\n"
    L";Commented=1\r\n"
    L"  ; indented comment\r\n"
    L"Trail=a ; not a comment\r\n"
    L"no equals sign here\r\n"
    L"Dup=first\r\n"
    L"DUP=second\r\n"
    L"Empty=\r\n"
    L"\r\n"
    L"[ Colours ]\r\n"
    L"ButtonFace=236 233 216\r\n"
    L"[personality]\r\n"
    L"TopTopHeight=99\r\n"
    L"OnlyInSecond=1\r\n"
    L"[Numbers]\r\n"
    L"Plain=42\r\n"
    L"Negative=-7\r\n"
    L"Plus=+8\r\n"
    L"Hex=0x10\r\n"
    L"Suffix=12abc\r\n"
    L"Blank=\r\n"
    L"Huge=4294967296\r\n"
    L"Quoted='5'\r\n"
    L"Zero=0\r\n"
    L"[Last]\r\n"
    L"Key=no final line break";

// Each case gives the expected value. Any key that cannot be found must return the default "def".
TEST(IniReader, ReadStringTrimsUnquotesAndMatchesWithoutCase) {
  TIniReader ini(Sample);
  struct Case { const wchar_t* section; const wchar_t* key; String expected; } cases[] = {
      {L"Personality", L"TopTopHeight", L"25"},
      {L"PERSONALITY", L"toptopheight", L"25"},
      {L"Personality", L"Quoted", L"  spaced  "},  // a matching pair of quotes goes, the inside stays
      {L"Personality", L"Single", L"x"},
      {L"Personality", L"Unmatched", L"\"abc'"},
      {L"Personality", L"Lone", L"\""},
      {L"Personality", L"Trail", L"a ; not a comment"},
      {L"Personality", L"Dup", L"first"},          // first of duplicate keys
      {L"Personality", L"Empty", L""},
      {L"Colours", L"ButtonFace", L"236 233 216"},  // section name trimmed
      {L"Last", L"Key", L"no final line break"},
      // Missing: the default.
      {L"Personality", L";Commented", L"def"},
      {L"Personality", L"no equals sign here", L"def"},
      {L"Personality", L"OnlyInSecond", L"def"},   // a repeated section is not merged
      {L"", L"orphan", L"def"},                    // keys before the first section are not reachable
      {L"Nowhere", L"Key", L"def"},
  };
  // The section and key are streamed on failure, so the failing case is named.
  for (const auto& c : cases)
    EXPECT_EQ(ini.ReadString(c.section, c.key, L"def"), c.expected) << c.section << L"/" << c.key;
}

// ReadInteger accepts only whole signed decimals. Hex, suffixes, blanks, values above 32 bits and
// missing keys all give the default -1.
TEST(IniReader, ReadIntegerTakesWholeDecimalsOnly) {
  TIniReader ini(Sample);
  struct Case { const wchar_t* key; int32_t expected; } cases[] = {
      {L"Plain", 42}, {L"Negative", -7}, {L"Plus", 8}, {L"Zero", 0},
      {L"Hex", -1}, {L"Suffix", -1}, {L"Blank", -1}, {L"Huge", -1}, {L"Missing", -1},
      {L"Quoted", 5},  // quotes are gone before the number is read
  };
  for (const auto& c : cases) EXPECT_EQ(ini.ReadInteger(L"Numbers", c.key, -1), c.expected) << c.key;
  // ReadBool reads the value as an integer: 42 gives true and 0 gives false, whatever the default
  // is.
  EXPECT_TRUE(ini.ReadBool(L"Numbers", L"Plain", false));
  EXPECT_FALSE(ini.ReadBool(L"Numbers", L"Zero", true));
  EXPECT_TRUE(ini.ReadBool(L"Numbers", L"Hex", true));
  // A missing key returns the default false.
  EXPECT_FALSE(ini.ReadBool(L"Numbers", L"Missing", false));
}

// The sections come out in file order, and the repeated [personality] is listed only once. Keys
// come out in file order, including both spellings of a duplicate key.
TEST(IniReader, ListsSectionsInFileOrderAndKeysAsWindowsDoes) {
  TIniReader ini(Sample);
  TStringList list;
  // The stale item shows that ReadSections clears the list before filling it.
  list.Add(L"stale");
  ini.ReadSections(list);
  EXPECT_EQ(Items(list), (std::vector<String>{L"Personality", L"Colours", L"Numbers", L"Last"}));

  // The lookup ignores case and reads only the first section of that name. Lines without an equals
  // sign and comment lines do not appear.
  ini.ReadSection(L"personality", list);
  EXPECT_EQ(Items(list), (std::vector<String>{L"TopTopHeight", L"Quoted", L"Single", L"Unmatched", L"Lone",
                                               L"Trail", L"Dup", L"DUP", L"Empty"}));
  // ReadSectionValues gives whole name=value lines rather than keys alone.
  ini.ReadSectionValues(L"Colours", list);
  EXPECT_EQ(Items(list), (std::vector<String>{L"ButtonFace=236 233 216"}));
  // An unknown section leaves the list empty instead of keeping the previous keys.
  ini.ReadSection(L"Nowhere", list);
  EXPECT_EQ(list.Count(), 0);

  EXPECT_TRUE(ini.SectionExists(L"COLOURS"));
  EXPECT_FALSE(ini.SectionExists(L"Nowhere"));
  EXPECT_TRUE(ini.ValueExists(L"Personality", L"Empty"));
  // The key exists only in the repeated section, which is never merged, so it is not found.
  EXPECT_FALSE(ini.ValueExists(L"Personality", L"OnlyInSecond"));
}

// LoadFromBytes decodes the bytes by their byte order mark before parsing. Here UTF-16LE and UTF-8
// both yield the character U+4E2D.
TEST(IniReader, LoadsFileImagesThroughTheTextDecoder) {
  // The length 16 is explicit because of the embedded zero bytes. They form a UTF-16LE mark,
  // "[S]", an LF line break, "k=" and 0x4E2D in little-endian order.
  std::string utf16("\xFF\xFE[\0S\0]\0\n\0k\0=\0\x2D\x4E", 16);
  TIniReader ini;
  ini.LoadFromBytes(utf16.data(), utf16.size());
  // The section and key are looked up in the other case on purpose, to show that case is ignored.
  EXPECT_EQ(ini.ReadString(L"s", L"K", L""), String(1, wchar_t(0x4E2D)));
  std::string utf8 = "\xEF\xBB\xBF[S]\r\nk=\xE4\xB8\xAD";
  ini.LoadFromBytes(utf8.data(), utf8.size());
  EXPECT_EQ(ini.ReadString(L"S", L"k", L""), String(1, wchar_t(0x4E2D)));
}

}  // namespace
