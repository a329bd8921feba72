/*
 * Tests TStringList. SetText splits text into items at CR, LF or CRLF, and Text joins them with
 * CRLF. It also checks index-checked editing, case-insensitive search, name=value access, and
 * loading from and saving to streams.
 */
#include <gtest/gtest.h>

#include "framework/core/Exceptions.h"
#include "framework/core/Streams.h"
#include "framework/core/StringList.h"
#include "framework/core/Text.h"

namespace {

// Copies the list into a vector so that gtest can compare and print whole lists.
std::vector<String> Items(const TStringList& list) { return std::vector<String>(list.begin(), list.end()); }

// Each case maps input text to the items that SetText produces.
TEST(StringList, TextSplitsAtEveryKindOfLineBreak) {
  struct Case { String text; std::vector<String> items; } cases[] = {
      {L"", {}},
      {L"a", {L"a"}},
      {L"a\r\n", {L"a"}},                        // a final line break adds no item
      {L"a\r\nb\nc\rd", {L"a", L"b", L"c", L"d"}},
      {L"a\r\n\r\nb\r\n", {L"a", L"", L"b"}},     // an empty line in the middle is kept
      {L"\n", {L""}},
      {L"a\n\r", {L"a", L""}},                   // LF then CR are two breaks
      {L"  padded \t\r\n", {L"  padded \t"}},    // never trimmed
  };
  for (const auto& c : cases) {
    TStringList list;
    list.SetText(c.text);
    EXPECT_EQ(Items(list), c.items) << StringToUtf8(c.text);
  }
  TStringList list;
  list.SetText(L"x\ny\n");
  // Text writes every item followed by CRLF, including the last one, whatever breaks the input
  // had.
  EXPECT_EQ(list.Text(), L"x\r\ny\r\n");
}

TEST(StringList, EditingAndIndexChecks) {
  TStringList list;
  EXPECT_EQ(list.Add(L"one"), 0);
  EXPECT_EQ(list.Add(L"three"), 1);
  list.Insert(1, L"two");
  // Count is 3 here, so inserting at 3 appends "four".
  list.Insert(3, L"four");  // at Count() appends
  EXPECT_EQ(Items(list), (std::vector<String>{L"one", L"two", L"three", L"four"}));
  list.Delete(0);
  EXPECT_EQ(list[0], L"two");
  EXPECT_EQ(list.IndexOf(L"THREE"), 1);  // case-insensitive by default
  // CaseSensitive is a plain field that switches IndexOf to exact comparison.
  list.CaseSensitive = true;
  EXPECT_EQ(list.IndexOf(L"THREE"), -1);
  EXPECT_EQ(list.IndexOf(L"missing"), -1);

  // The list holds 3 items, so -1 and 3 both fall outside it.
  for (int bad : {-1, 3}) {
    EXPECT_THROW(list.Strings(bad), EListError);
    EXPECT_THROW(list.Delete(bad), EListError);
    EXPECT_THROW(list.SetStrings(bad, L"x"), EListError);
  }
  // Insert allows an index up to Count (3), but 4 is beyond it.
  EXPECT_THROW(list.Insert(4, L"x"), EListError);
  try {
    list.Strings(7);
  } catch (const EListError& e) {
    // The message carries the bad index in parentheses.
    EXPECT_EQ(e.Message, L"列表索引越界（7）");
  }
}

TEST(StringList, NamesAndValues) {
  TStringList list;
  // The items are: Width=10, noequals, width=99, Empty= and Title=a=b.
  list.SetText(L"Width=10\nnoequals\nwidth=99\nEmpty=\nTitle=a=b");
  EXPECT_EQ(list.Values(L"WIDTH"), L"10");  // first match
  // Only the first equals sign splits the name from the value, so the value keeps "a=b".
  EXPECT_EQ(list.Values(L"Title"), L"a=b");
  EXPECT_EQ(list.Values(L"noequals"), L"");
  EXPECT_EQ(list.IndexOfName(L"Empty"), 3);
  EXPECT_EQ(list.Names(4), L"Title");
  // A line without an equals sign has an empty name.
  EXPECT_EQ(list.Names(1), L"");
  list.SetValues(L"width", L"11");
  // The first match is replaced, and the name is written as given in the call.
  EXPECT_EQ(list[0], L"width=11");
  list.SetValues(L"New", L"1");
  // A name that is not found is appended as a new line.
  EXPECT_EQ(list[list.Count() - 1], L"New=1");
  list.SetValues(L"Width", L"");  // deletes the first match
  // The empty value deleted "width=11", so the later "width=99" is now the first match.
  EXPECT_EQ(list.Values(L"width"), L"99");
}

// The cases are UTF-8, UTF-16LE and UTF-16BE with their byte order marks, plus plain bytes.
// Whatever was loaded, saving writes a UTF-8 mark followed by the UTF-8 of Text.
TEST(StringList, LoadDecodesByByteOrderMarkAndSaveWritesUtf8WithMark) {
  struct Case { std::string bytes; std::vector<String> items; } cases[] = {
      {"\xEF\xBB\xBF" "\xE4\xB8\xAD\r\nb", {String(1, wchar_t(0x4E2D)), L"b"}},
      {std::string("\xFF\xFE" "a\0\n\0b\0", 8), {L"a", L"b"}},
      {std::string("\xFE\xFF\0a\0\r\0b", 8), {L"a", L"b"}},
      {"plain\r\ntext\r\n", {L"plain", L"text"}},
  };
  for (const auto& c : cases) {
    TMemoryStream stream;
    stream.WriteBuffer(c.bytes.data(), c.bytes.size());
    stream.SetPosition(0);
    TStringList list;
    list.LoadFromStream(stream);
    EXPECT_EQ(Items(list), c.items);

    TMemoryStream saved;
    list.SaveToStream(saved);
    std::string expected = "\xEF\xBB\xBF" + StringToUtf8(list.Text());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.Memory()), saved.Size()), expected);
  }
}

// The first 7 bytes, "skipme" and its LF, are before the position, so only "kept" is loaded.
TEST(StringList, LoadReadsFromTheCurrentPosition) {
  TMemoryStream stream;
  stream.WriteBuffer("skipme\nkept", 11);
  stream.SetPosition(7);
  TStringList list;
  list.LoadFromStream(stream);
  EXPECT_EQ(Items(list), (std::vector<String>{L"kept"}));
}

}  // namespace
