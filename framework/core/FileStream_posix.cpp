// TFileStream over POSIX file descriptors (the host build).
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/core/Exceptions.h"
#include "framework/core/Format.h"
#include "framework/core/Streams.h"
#include "framework/core/Text.h"

// fmCreate, whether alone or in the high byte, opens read-write and truncates; otherwise the low
// two bits pick the access, and any other value opens read-only. The share bits are ignored here.
TFileStream::TFileStream(const String& fileName, uint16_t mode) : FFileName(fileName), FHandle(-1) {
  std::string path = StringToUtf8(fileName);
  int flags;
  if (mode == fmCreate || (mode & 0xFF00) == fmCreate) {
    flags = O_RDWR | O_CREAT | O_TRUNC;
  } else {
    switch (mode & 3) {
      case fmOpenWrite: flags = O_WRONLY; break;
      case fmOpenReadWrite: flags = O_RDWR; break;
      default: flags = O_RDONLY; break;
    }
  }
  // O_CLOEXEC keeps the descriptor out of programs this process starts; the 0644 permissions apply
  // only when the file is created.
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) {
    String reason = Utf8ToString(std::strerror(errno));
    if (flags & O_CREAT) throw EFCreateError(Format(L"无法创建文件“%s”。%s", fileName, reason));
    throw EFOpenError(Format(L"无法打开文件“%s”。%s", fileName, reason));
  }
  struct stat st;
  // Opening a directory read-only can succeed on POSIX, so fstat catches it and reports the EISDIR
  // text.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw EFOpenError(Format(L"无法打开文件“%s”。%s", fileName, Utf8ToString(std::strerror(EISDIR))));
  }
  FHandle = fd;
}

TFileStream::~TFileStream() {
  if (FHandle >= 0) ::close(static_cast<int>(FHandle));
}

// Loops over short reads and retries calls cut off by a signal; it stops at end of file (0) or on
// an error, so a result below count means one of these.
size_t TFileStream::Read(void* buffer, size_t count) {
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::read(static_cast<int>(FHandle), static_cast<char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

size_t TFileStream::Write(const void* buffer, size_t count) {
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::write(static_cast<int>(FHandle), static_cast<const char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
  off_t pos = ::lseek(static_cast<int>(FHandle), static_cast<off_t>(offset), whence);
  if (pos < 0) throw EStreamError(L"无效的流位置");
  return pos;
}

int64_t TFileStream::Size() {
  struct stat st;
  if (::fstat(static_cast<int>(FHandle), &st) != 0) throw EStreamError(L"无法取得文件大小");
  return st.st_size;
}

// ftruncate leaves the file offset alone, so a position past the new end is pulled back to it;
// e.g. at 100 with newSize 40 the position becomes 40.
void TFileStream::SetSize(int64_t newSize) {
  if (newSize < 0 || ::ftruncate(static_cast<int>(FHandle), static_cast<off_t>(newSize)) != 0)
    throw EStreamError(L"无法设置文件大小");
  if (Position() > newSize) Seek(newSize, soBeginning);
}
