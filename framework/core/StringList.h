#pragma once
// A list of strings with Delphi's TStringList conventions (text with line breaks, "name=value" items).
#include <vector>

#include "framework/core/Types.h"

class TStream;

class TStringList {
public:
  TStringList() = default;
  virtual ~TStringList() = default;

  int Count() const { return static_cast<int>(FItems.size()); }
  // Index checks raise EListError.
  const String& operator[](int index) const { return Strings(index); }
  const String& Strings(int index) const;
  void SetStrings(int index, const String& value);

  int Add(const String& s);
  void AddStrings(const TStringList& other);
  void Insert(int index, const String& s);  // index may equal Count()
  void Delete(int index);
  void Clear() { FItems.clear(); }
  // -1 when absent. Compares ignoring the case of ASCII letters unless CaseSensitive is set.
  int IndexOf(const String& s) const;
  bool CaseSensitive = false;

  // Every item followed by CR LF. Setting splits at CR LF, CR or LF; a final line break adds no
  // empty item, empty lines in between are kept, nothing is trimmed.
  String Text() const;
  void SetText(const String& text);

  // Reads from the stream's position to its end; a byte-order mark selects UTF-8 or UTF-16,
  // anything else is ANSI text.
  void LoadFromStream(TStream& stream);
  void LoadFromFile(const String& fileName);
  // Writes UTF-8 with a byte-order mark.
  void SaveToStream(TStream& stream) const;
  void SaveToFile(const String& fileName) const;

  // "name=value" items. Names compare ignoring ASCII case; the first match counts.
  String Names(int index) const;
  String ValueFromIndex(int index) const;
  int IndexOfName(const String& name) const;
  String Values(const String& name) const;
  // An empty value deletes the item; a new name is appended.
  void SetValues(const String& name, const String& value);

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

private:
  void CheckIndex(int index, int limit) const;
  std::vector<String> FItems;
};
