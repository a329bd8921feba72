#pragma once
// An in-memory INI reader that answers the way the Windows profile functions (GetPrivateProfile*)
// answer for the same file:
// - section and key names match ignoring the case of ASCII letters;
// - section names, key names and values are trimmed of blanks; a value enclosed in a matching pair
//   of ' or " loses the pair;
// - lines whose first non-blank character is ';' are comments; lines that are neither a section
//   header nor contain '=' are ignored, and so is everything before the first section;
// - of duplicate keys in a section the first wins; of duplicate sections the first wins and a later
//   section of the same name is not looked at at all (its keys are not merged);
// - ReadInteger takes decimal only: an optional sign and digits, nothing else ("0x10", "12abc",
//   "" give the default).
#include <vector>

#include "framework/core/Types.h"

class TStream;
class TStringList;

class TIniReader {
public:
  TIniReader() = default;
  explicit TIniReader(const String& text) { SetText(text); }

  void SetText(const String& text);
  // A file image: BOM-marked UTF-8/UTF-16, else the ANSI code page.
  void LoadFromBytes(const void* data, size_t size);
  void LoadFromStream(TStream& stream);  // the whole stream
  void LoadFromFile(const String& fileName);

  String ReadString(const String& section, const String& ident, const String& def) const;
  int32_t ReadInteger(const String& section, const String& ident, int32_t def) const;
  // An integer; 0 is false, any other number true.
  bool ReadBool(const String& section, const String& ident, bool def) const;

  bool SectionExists(const String& section) const;
  bool ValueExists(const String& section, const String& ident) const;

  // Each list is cleared first. Sections in file order, each name once; keys of the section in file
  // order (duplicates included, as Windows lists them); "name=value" lines of the section.
  void ReadSections(TStringList& list) const;
  void ReadSection(const String& section, TStringList& list) const;
  void ReadSectionValues(const String& section, TStringList& list) const;

private:
  struct TKey {
    String Name;
    String Value;
  };
  struct TSection {
    String Name;
    std::vector<TKey> Keys;
  };
  const TSection* FindSection(const String& section) const;
  const TKey* FindKey(const String& section, const String& ident) const;

  std::vector<TSection> FSections;
};
