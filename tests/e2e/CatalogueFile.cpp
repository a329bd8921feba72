/*
 * Loads a text file as lines. It records and strips a UTF-8 byte-order mark, decodes the rest as
 * UTF-8 and splits on CR, LF or CRLF; a file that cannot be opened gives a default TCatalogueFile.
 */
#include "tests/e2e/CatalogueFile.h"

#include <windows.h>

#include <fstream>
#include <iterator>

namespace {
String FromUtf8(const std::string& bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, nullptr, 0);
  String text(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), size, text.data(), length);
  return text;
}
}  // namespace

TCatalogueFile ReadCatalogueFile(const String& path) {
  TCatalogueFile file;
  std::ifstream in(path.c_str(), std::ios::binary);
  if (!in) return file;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
    file.HasUtf8Bom = true;
    bytes.erase(0, 3);
  }
  const String text = FromUtf8(bytes);
  String line;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'\r' || c == L'\n') {
      file.Lines.push_back(line);
      line.clear();
      // CRLF counts as one break: "a\r\nb" gives two lines, while "a\n\nb" gives three with an
      // empty middle one.
      if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    } else {
      line += c;
    }
  }
  // A last line with no final break is still kept, but a trailing break adds no empty line: "a\n"
  // gives one line.
  if (!line.empty()) file.Lines.push_back(line);
  return file;
}
