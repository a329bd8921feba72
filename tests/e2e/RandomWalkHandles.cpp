/*
 * Counts the GUI objects another process holds, from outside it. GdiObjectsOf asks
 * GetGuiResources; when that answers 0, it reads the process's GDI handle table through its PEB
 * and counts the entries with a non-zero type. WindowClassesOf enumerates the top-level windows
 * owned by the process id, plus every descendant of each, and tallies them by class name.
 * WindowsOf sums those tallies.
 */
#include "tests/e2e/RandomWalkHandles.h"

#include <winternl.h>

#include <cstdint>
#include <vector>

namespace {
// Wine's layout: the 64-bit PEB of a 32-bit process lies one page below its 32-bit PEB; its
// GdiSharedHandleTable field sits at 0xF8 and points to 0x10000 entries.
constexpr uintptr_t kPage = 0x1000;
constexpr uintptr_t kGdiTableField = 0xF8;
constexpr size_t kGdiEntries = 0x10000;

#pragma pack(push, 1)
// Packed so that each entry matches the table's 24-byte stride with no padding between fields; the
// static_assert holds that.
struct TGdiEntry {
  uint64_t Object;
  uint32_t Owner;
  uint16_t Unique;
  uint8_t Type;
  uint8_t Flags;
  uint64_t UserPointer;
};
#pragma pack(pop)
static_assert(sizeof(TGdiEntry) == 24);

using TQueryProcess = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);

template <typename T>
bool ReadRemote(HANDLE process, uintptr_t address, T& value) {
  // True only when the whole object was copied; a partial read counts as failure.
  SIZE_T got = 0;
  return ReadProcessMemory(process, reinterpret_cast<const void*>(address), &value, sizeof(T), &got) &&
         got == sizeof(T);
}

int WineGdiObjects(HANDLE process) {
  // Resolved once, on the first call, and kept in a static. A missing export makes every call
  // return -1.
  static const auto query = reinterpret_cast<TQueryProcess>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
  if (!query) return -1;
  PROCESS_BASIC_INFORMATION info = {};
  ULONG length = 0;
  // Any non-zero NTSTATUS, or a null PEB address, gives -1.
  if (query(process, ProcessBasicInformation, &info, sizeof(info), &length) != 0 || !info.PebBaseAddress) return -1;
  uint64_t table = 0;
  // The table address is read as 64 bits. Zero, or a value that does not fit a pointer of this
  // build, gives -1.
  if (!ReadRemote(process, reinterpret_cast<uintptr_t>(info.PebBaseAddress) - kPage + kGdiTableField, table) ||
      table == 0 || table > UINTPTR_MAX)
    return -1;
  // All 0x10000 entries, 1.5 MiB, are read in a single call, and a short read gives -1.
  std::vector<TGdiEntry> entries(kGdiEntries);
  SIZE_T got = 0;
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(static_cast<uintptr_t>(table)), entries.data(),
                         entries.size() * sizeof(TGdiEntry), &got) ||
      got != entries.size() * sizeof(TGdiEntry))
    return -1;
  int live = 0;
  for (const TGdiEntry& entry : entries)
    if (entry.Type != 0) ++live;
  return live;
}

struct TWindowCount {
  DWORD ProcessId;
  std::map<String, int> Classes;
};

void CountClass(HWND window, TWindowCount& count) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  // operator[] adds a new class at 0 before the increment.
  ++count.Classes[name];
}

BOOL CALLBACK CountChild(HWND window, LPARAM param) {
  CountClass(window, *reinterpret_cast<TWindowCount*>(param));
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM param) {
  auto* count = reinterpret_cast<TWindowCount*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != count->ProcessId) return TRUE;
  CountClass(window, *count);
  // Children are enumerated from the top-level callback, so only descendants of the process's own
  // top-level windows are counted.
  EnumChildWindows(window, CountChild, param);
  return TRUE;
}
}  // namespace

int GdiObjectsOf(HANDLE process) {
  const DWORD reported = GetGuiResources(process, GR_GDIOBJECTS);
  // A reported 0 is treated as unsupported, so a process that truly holds no GDI objects also
  // falls through to the table read.
  return reported != 0 ? static_cast<int>(reported) : WineGdiObjects(process);
}

int UserObjectsOf(HANDLE process) { return static_cast<int>(GetGuiResources(process, GR_USEROBJECTS)); }

std::map<String, int> WindowClassesOf(DWORD processId) {
  TWindowCount count{processId, {}};
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&count));
  return count.Classes;
}

int WindowsOf(DWORD processId) {
  int windows = 0;
  for (const auto& [name, count] : WindowClassesOf(processId)) windows += count;
  return windows;
}
