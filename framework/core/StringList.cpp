/*
 * Keeps the strings in a vector and builds index access, text splitting and joining, file input
 * and output, and name=value lookups on it. Loading decodes the bytes with DecodeText and splits
 * them with SetText. Saving joins the items with Text and writes UTF-8 behind a byte-order mark,
 * which DecodeText recognizes when the file is read back.
 */
#include "framework/core/StringList.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Format.h"
#include "framework/core/Streams.h"
#include "framework/core/Text.h"

// limit is the highest valid index, inclusive: reads and deletes pass Count() - 1, and Insert
// passes Count() so that inserting at the end is allowed. On an empty list Count() - 1 is -1, so
// every read index fails.
void TStringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index > limit) throw EListError(Format(L"列表索引越界（%d）", index));
}

const String& TStringList::Strings(int index) const {
  CheckIndex(index, Count() - 1);
  return FItems[static_cast<size_t>(index)];
}

void TStringList::SetStrings(int index, const String& value) {
  CheckIndex(index, Count() - 1);
  FItems[static_cast<size_t>(index)] = value;
}

int TStringList::Add(const String& s) {
  FItems.push_back(s);
  return Count() - 1;
}

void TStringList::AddStrings(const TStringList& other) {
  FItems.insert(FItems.end(), other.FItems.begin(), other.FItems.end());
}

void TStringList::Insert(int index, const String& s) {
  CheckIndex(index, Count());
  FItems.insert(FItems.begin() + index, s);
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count() - 1);
  FItems.erase(FItems.begin() + index);
}

int TStringList::IndexOf(const String& s) const {
  for (int i = 0; i < Count(); ++i) {
    const String& item = FItems[static_cast<size_t>(i)];
    if (CaseSensitive ? item == s : SameText(item, s)) return i;
  }
  return -1;
}

String TStringList::Text() const {
  String out;
  for (const String& s : FItems) {
    out += s;
    out += L"\r\n";
  }
  return out;
}

void TStringList::SetText(const String& text) {
  FItems.clear();
  size_t start = 0, i = 0;
  while (i < text.size()) {
    if (text[i] == L'\r' || text[i] == L'\n') {
      FItems.push_back(text.substr(start, i - start));
      // A CR directly followed by LF counts as one break. For example, "a\r\n\r\nb\n" gives "a",
      // "" and "b"; the final LF adds nothing because start then equals the length.
      if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) FItems.push_back(text.substr(start));
}

void TStringList::LoadFromStream(TStream& stream) {
  int64_t left = stream.Size() - stream.Position();
  // A position beyond the end gives a negative remainder, which is read as no bytes and yields an
  // empty list.
  TBytes bytes(static_cast<size_t>(left > 0 ? left : 0));
  if (!bytes.empty()) stream.ReadBuffer(bytes.data(), bytes.size());
  SetText(DecodeText(bytes));
}

void TStringList::LoadFromFile(const String& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

void TStringList::SaveToStream(TStream& stream) const {
  std::string bytes = "\xEF\xBB\xBF" + StringToUtf8(Text());
  stream.WriteBuffer(bytes.data(), bytes.size());
}

void TStringList::SaveToFile(const String& fileName) const {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}

String TStringList::Names(int index) const {
  const String& s = Strings(index);
  size_t eq = s.find(L'=');
  return eq == String::npos ? String() : s.substr(0, eq);
}

String TStringList::ValueFromIndex(int index) const {
  const String& s = Strings(index);
  size_t eq = s.find(L'=');
  return eq == String::npos ? String() : s.substr(eq + 1);
}

int TStringList::IndexOfName(const String& name) const {
  for (int i = 0; i < Count(); ++i) {
    const String& s = FItems[static_cast<size_t>(i)];
    size_t eq = s.find(L'=');
    // The text before the first '=' must equal name as a whole, so "ab" does not match "abc=1",
    // and an item without '=' never matches.
    if (eq != String::npos && eq == name.size() && SameText(s.substr(0, eq), name)) return i;
  }
  return -1;
}

String TStringList::Values(const String& name) const {
  int i = IndexOfName(name);
  return i < 0 ? String() : ValueFromIndex(i);
}

void TStringList::SetValues(const String& name, const String& value) {
  int i = IndexOfName(name);
  if (value.empty()) {
    if (i >= 0) Delete(i);
  } else if (i >= 0) {
    FItems[static_cast<size_t>(i)] = name + L"=" + value;
  } else {
    Add(name + L"=" + value);
  }
}
