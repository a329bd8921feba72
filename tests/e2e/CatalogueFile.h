#pragma once
// Reads a catalogue file the way a person checking it would: UTF-8 after its byte-order mark, one
// caption per line, CR LF, LF or CR ending a line, a final line break adding nothing.
#include "framework/core/Types.h"

struct TCatalogueFile {
  bool HasUtf8Bom = false;
  std::vector<String> Lines;
};

// Empty Lines and HasUtf8Bom false when the file cannot be read.
TCatalogueFile ReadCatalogueFile(const String& path);
