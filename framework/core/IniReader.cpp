/*
 * Parses INI text into an ordered list of sections, each holding its keys in file order, and
 * answers every read by a linear search of that list that ignores ASCII case. All the loaders end
 * in SetText: file and stream bytes are first copied into a memory stream, then DecodeText picks
 * the encoding from the byte-order mark. SetText replaces any earlier contents, so reads see only
 * the last text loaded.
 */
#include "framework/core/IniReader.h"

#include "framework/core/Streams.h"
#include "framework/core/StringList.h"
#include "framework/core/Text.h"

namespace {

// Both ends must carry the same quote character and the value needs at least two characters: 'x'
// gives x, while "x' and a lone " stay as they are.
String StripQuotes(const String& value) {
  if (value.size() >= 2 && (value[0] == L'"' || value[0] == L'\'') && value.back() == value[0])
    return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

void TIniReader::SetText(const String& text) {
  FSections.clear();
  TStringList lines;
  lines.SetText(text);
  TSection* current = nullptr;
  bool ignoring = true;  // before the first section, or inside a repeated one
  for (const String& raw : lines) {
    String line = Trim(raw);
    if (line.empty() || line[0] == L';') continue;
    if (line[0] == L'[') {
      size_t close = line.find(L']');
      if (close != String::npos) {
        String name = Trim(line.substr(1, close - 1));
        // A repeated section name turns ignoring on, so the keys under it are skipped rather than
        // added to the first section of that name.
        ignoring = FindSection(name) != nullptr;
        if (!ignoring) {
          FSections.push_back(TSection{name, {}});
          current = &FSections.back();
        }
        continue;
      }
    }
    size_t eq = line.find(L'=');
    // ignoring also guards current: it only becomes false right after a section is pushed, so
    // current is never dereferenced while still null.
    if (ignoring || eq == String::npos) continue;
    // Only the right side of the name and the left side of the value need trimming, because the
    // whole line was trimmed already: "  Key = 'v' " gives name Key and value v.
    String name = TrimRight(line.substr(0, eq));
    if (name.empty()) continue;
    current->Keys.push_back(TKey{name, StripQuotes(TrimLeft(line.substr(eq + 1)))});
  }
}

void TIniReader::LoadFromBytes(const void* data, size_t size) { SetText(DecodeText(data, size)); }

void TIniReader::LoadFromStream(TStream& stream) {
  TMemoryStream memory;
  memory.LoadFromStream(stream);
  LoadFromBytes(memory.Memory(), static_cast<size_t>(memory.Size()));
}

void TIniReader::LoadFromFile(const String& fileName) {
  TMemoryStream memory;
  memory.LoadFromFile(fileName);
  LoadFromBytes(memory.Memory(), static_cast<size_t>(memory.Size()));
}

const TIniReader::TSection* TIniReader::FindSection(const String& section) const {
  for (const TSection& s : FSections)
    if (SameText(s.Name, section)) return &s;
  return nullptr;
}

const TIniReader::TKey* TIniReader::FindKey(const String& section, const String& ident) const {
  const TSection* s = FindSection(section);
  if (!s) return nullptr;
  for (const TKey& k : s->Keys)
    if (SameText(k.Name, ident)) return &k;
  return nullptr;
}

String TIniReader::ReadString(const String& section, const String& ident, const String& def) const {
  const TKey* k = FindKey(section, ident);
  return k ? k->Value : def;
}

int32_t TIniReader::ReadInteger(const String& section, const String& ident, int32_t def) const {
  const TKey* k = FindKey(section, ident);
  return k ? StrToIntDef(k->Value, def) : def;
}

bool TIniReader::ReadBool(const String& section, const String& ident, bool def) const {
  // The default goes through as 1 or 0, so a value that is not a decimal integer, such as "yes",
  // returns that default.
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

bool TIniReader::SectionExists(const String& section) const { return FindSection(section) != nullptr; }

bool TIniReader::ValueExists(const String& section, const String& ident) const {
  return FindKey(section, ident) != nullptr;
}

void TIniReader::ReadSections(TStringList& list) const {
  list.Clear();
  for (const TSection& s : FSections) list.Add(s.Name);
}

void TIniReader::ReadSection(const String& section, TStringList& list) const {
  list.Clear();
  if (const TSection* s = FindSection(section))
    for (const TKey& k : s->Keys) list.Add(k.Name);
}

void TIniReader::ReadSectionValues(const String& section, TStringList& list) const {
  list.Clear();
  if (const TSection* s = FindSection(section))
    for (const TKey& k : s->Keys) list.Add(k.Name + L"=" + k.Value);
}
