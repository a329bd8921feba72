// skinpack: makes and inspects skin containers and raw LZHUF streams. See README.md beside this file.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/Streams.h"
#include "framework/core/Text.h"
#include "skin/data/LZH.h"
#include "skin/data/SkinReader.h"
#include "tools/skinpack/SkinPacker.h"

namespace fs = std::filesystem;

namespace {

const char* const Usage =
    "usage:\n"
    "  skinpack lzh-encode IN OUT   compress IN into a raw LZHUF stream (4-byte size, then bits)\n"
    "  skinpack lzh-decode IN OUT   expand a raw LZHUF stream\n"
    "  skinpack pack LIST OUT       make a skin container from the files named in LIST, one per line\n"
    "                               (paths relative to LIST; blank lines and lines starting with '#'\n"
    "                               are skipped; a member is named after its file name)\n"
    "  skinpack unpack IN DIR       write every member of a skin container into DIR\n"
    "  skinpack list IN             print the version, then the size and name of each member\n";

struct TUsageError {};

TBytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception(Utf8ToString("cannot read " + path.string()));
  return TBytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  errno = 0;
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // A small file is only written by the final flush, inside close: check after it.
  out.close();
  if (!out) {
    std::string reason = errno ? std::string(": ") + std::strerror(errno) : std::string();
    throw Exception(Utf8ToString("cannot write " + path.string() + reason));
  }
}

void WriteFile(const fs::path& path, const TBytes& data) { WriteFile(path, data.data(), data.size()); }

// The size claim is checked from the header before the rest of the file is read.
void LoadContainer(const fs::path& in, TMemoryStream& container) {
  TSkinReader::LoadContainerFile(Utf8ToString(in.string()), container);
}

void LzhDecodeCommand(const fs::path& in, const fs::path& out) {
  TMemoryStream source;
  LoadContainer(in, source);
  TMemoryStream target;
  TSkinReader().Decompress(source, target);
  uint8_t header[4];
  source.SetPosition(0);
  source.ReadBuffer(header, 4);
  size_t size = header[0] | header[1] << 8 | header[2] << 16 | size_t(header[3]) << 24;
  // The last match may run past the stated size; the file is exactly that size.
  WriteFile(out, target.Memory(), size);
}

void PackCommand(const fs::path& listPath, const fs::path& out) {
  std::ifstream list(listPath);
  if (!list) throw Exception(Utf8ToString("cannot read " + listPath.string()));
  std::vector<TSkinMember> members;
  std::string line;
  while (std::getline(list, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    fs::path file = listPath.parent_path() / line.substr(start);
    std::string name = file.filename().string();
    // The reader compares names as bytes of the Windows ANSI code page; only ASCII is the same there.
    for (unsigned char ch : name)
      if (ch >= 0x80) throw Exception(Utf8ToString("member name is not ASCII: " + name));
    members.push_back(TSkinMember{name, ReadFile(file)});
  }
  if (members.size() > TSkinReader::MaxMembers) throw Exception(L"more than 1001 members");
  WriteFile(out, PackSkin(members));
}

bool LoadSkin(const fs::path& in, TSkinReader& reader) {
  TMemoryStream container;
  LoadContainer(in, container);
  reader.OnMessage = [](const String& message) { std::fprintf(stderr, "%s\n", StringToUtf8(message).c_str()); };
  return reader.ReadSkin(container);
}

// A member name as C text: printable ASCII as it is, everything else (NUL included) as \xNN, so that
// a message shows the whole name.
std::string Escaped(const std::string& name) {
  std::string text;
  for (unsigned char ch : name) {
    if (ch == '\\' || ch == '"') {
      text += '\\';
      text += static_cast<char>(ch);
    } else if (ch >= 0x20 && ch < 0x7F) {
      text += static_cast<char>(ch);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", ch);
      text += hex;
    }
  }
  return text;
}

// Why name cannot be a file of its own in the output directory; null when it can.
const char* UnusableName(const std::string& name) {
  // The longest file name the common file systems take.
  constexpr size_t MaxNameBytes = 255;
  if (name.empty() || name == "." || name == "..") return "not a file name";
  if (name.find_first_of("/\\:") != std::string::npos) return "a path, not a file name";
  for (unsigned char ch : name)
    if (ch < 0x20 || ch == 0x7F) return "control characters in the name";
  if (name.size() > MaxNameBytes) return "name longer than 255 bytes";
  return nullptr;
}

int UnpackCommand(const fs::path& in, const fs::path& dir) {
  TSkinReader reader;
  if (!LoadSkin(in, reader)) return 1;
  fs::create_directories(dir);
  std::set<std::string> written;
  int64_t offset = 0;
  for (int i = 0; i < reader.MemberCount; ++i) {
    const std::string& name = reader.MemberNames[i];
    int32_t size = reader.MemberSizes[i];
    if (const char* why = UnusableName(name)) {
      std::fprintf(stderr, "skipped member %d: %s: \"%s\"\n", i, why, Escaped(name).c_str());
    } else if (!written.insert(name).second) {
      std::fprintf(stderr, "skipped member %d: a second \"%s\" (the reader finds the first)\n", i,
                   Escaped(name).c_str());
    } else {
      WriteFile(dir / name, reader.MemberData.Memory() + offset, static_cast<size_t>(size));
    }
    offset += size;
  }
  return 0;
}

int ListCommand(const fs::path& in) {
  TSkinReader reader;
  bool ok = LoadSkin(in, reader);
  std::printf("version %d\n", reader.SkinHeader[0]);
  if (!ok) return 1;
  for (int i = 0; i < reader.MemberCount; ++i)
    std::printf("%10d  %s\n", reader.MemberSizes[i], Escaped(reader.MemberNames[i]).c_str());
  return 0;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) throw TUsageError();
  const std::string& command = args[0];
  auto need = [&](size_t n) {
    if (args.size() != n + 1) throw TUsageError();
  };
  if (command == "lzh-encode") {
    need(2);
    WriteFile(args[2], LzhEncode(ReadFile(args[1])));
  } else if (command == "lzh-decode") {
    need(2);
    LzhDecodeCommand(args[1], args[2]);
  } else if (command == "pack") {
    need(2);
    PackCommand(args[1], args[2]);
  } else if (command == "unpack") {
    need(2);
    return UnpackCommand(args[1], args[2]);
  } else if (command == "list") {
    need(1);
    return ListCommand(args[1]);
  } else {
    throw TUsageError();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    int status = Run(std::vector<std::string>(argv + 1, argv + argc));
    // A listing that never reached its reader is no success either.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) throw Exception(L"cannot write the standard output");
    return status;
  } catch (const TUsageError&) {
    std::fputs(Usage, stderr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skinpack: %s\n", e.what());
  }
  return 2;
}
