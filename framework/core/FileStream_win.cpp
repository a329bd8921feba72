// TFileStream over Win32 file handles.
#include <windows.h>

#include <algorithm>

#include "framework/core/Exceptions.h"
#include "framework/core/Format.h"
#include "framework/core/Streams.h"
#include "framework/core/Text.h"

namespace {

// The system's own text for an error code, in the user's language, without the final line break.
String SystemReason(DWORD error) {
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
  // through the buffer argument, hence the cast of &text and the LocalFree below; language 0 lets
  // the system choose the user's language.
  wchar_t* text = nullptr;
  DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // A code with no system text gives "错误代码 N" instead.
  String reason = n && text ? TrimRight(String(text, n)) : Format(L"错误代码 %u", static_cast<uint32_t>(error));
  if (text) LocalFree(text);
  return reason;
}

// FHandle is kept as intptr_t; this turns it back into a HANDLE for each call.
HANDLE H(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

TFileStream::TFileStream(const String& fileName, uint16_t mode)
    : FFileName(fileName), FHandle(reinterpret_cast<intptr_t>(INVALID_HANDLE_VALUE)) {
  // When creating, the access is read-write and the share bits in the mode are not read.
  bool create = (mode & 0xFF00) == fmCreate;
  DWORD access = create ? GENERIC_READ | GENERIC_WRITE
                        : (mode & 3) == fmOpenWrite       ? GENERIC_WRITE
                        : (mode & 3) == fmOpenReadWrite   ? GENERIC_READ | GENERIC_WRITE
                                                          : GENERIC_READ;
  DWORD share;
  switch (create ? 0 : mode & 0xF0) {
    case fmShareExclusive: share = 0; break;
    case fmShareDenyWrite: share = FILE_SHARE_READ; break;
    case fmShareDenyRead: share = FILE_SHARE_WRITE; break;
    default: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
  }
  // CREATE_ALWAYS truncates an existing file, while OPEN_EXISTING fails when the file is absent.
  HANDLE h = CreateFileW(fileName.c_str(), access, share, nullptr, create ? CREATE_ALWAYS : OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    // The error code is read right after the failed call, before SystemReason and Format make
    // other calls.
    String reason = SystemReason(GetLastError());
    if (create) throw EFCreateError(Format(L"无法创建文件“%s”。%s", fileName, reason));
    throw EFOpenError(Format(L"无法打开文件“%s”。%s", fileName, reason));
  }
  FHandle = reinterpret_cast<intptr_t>(h);
}

TFileStream::~TFileStream() {
  if (H(FHandle) != INVALID_HANDLE_VALUE) CloseHandle(H(FHandle));
}

size_t TFileStream::Read(void* buffer, size_t count) {
  size_t done = 0;
  while (done < count) {
    // ReadFile takes a DWORD count, so a large request is split into chunks of at most 1 GiB (1 <<
    // 30); reading 5 GiB takes five calls.
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(count - done, 1u << 30));
    DWORD n = 0;
    // A zero-byte read means end of file; the loop stops and returns what was read so far.
    if (!ReadFile(H(FHandle), static_cast<char*>(buffer) + done, chunk, &n, nullptr) || n == 0) break;
    done += n;
  }
  return done;
}

size_t TFileStream::Write(const void* buffer, size_t count) {
  size_t done = 0;
  while (done < count) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(count - done, 1u << 30));
    DWORD n = 0;
    if (!WriteFile(H(FHandle), static_cast<const char*>(buffer) + done, chunk, &n, nullptr) || n == 0) break;
    done += n;
  }
  return done;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  LARGE_INTEGER distance, result;
  distance.QuadPart = offset;
  DWORD method = origin == soBeginning ? FILE_BEGIN : origin == soCurrent ? FILE_CURRENT : FILE_END;
  if (!SetFilePointerEx(H(FHandle), distance, &result, method)) throw EStreamError(L"无效的流位置");
  return result.QuadPart;
}

int64_t TFileStream::Size() {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(H(FHandle), &size)) throw EStreamError(L"无法取得文件大小");
  return size.QuadPart;
}

// SetEndOfFile cuts the file at the current pointer, so the pointer moves to newSize first and is
// then put back, clamped to the new size: at 100 with newSize 40 it ends at 40, at 10 it stays at
// 10.
void TFileStream::SetSize(int64_t newSize) {
  int64_t here = Position();
  Seek(newSize, soBeginning);
  if (!SetEndOfFile(H(FHandle))) throw EStreamError(L"无法设置文件大小");
  Seek(std::min(here, newSize), soBeginning);
}
