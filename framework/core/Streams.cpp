/*
 * Implements byte streams in which TStream derives size and position from the subclass's Seek and
 * turns short Read or Write results into exceptions. TMemoryStream keeps its bytes in a vector
 * whose length is the capacity and whose first FSize bytes are the contents. Every path that grows
 * it goes through Reserve, which checks the request against MaxSize before allocating. File
 * loading and saving wrap a TFileStream around the same stream routines.
 */
#include "framework/core/Streams.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "framework/core/Exceptions.h"
#include "framework/core/Format.h"

namespace {
constexpr size_t CopyBlock = 64 * 1024;

[[noreturn]] void TooLarge(const String& size) {
  throw EStreamError(Format(L"流大小 %s 字节超出可用的地址空间（上限 %d 字节）", size, TMemoryStream::MaxSize));
}

// A 32-bit size_t (and a vector's own limit) cannot hold every 64-bit stream size: refuse what does
// not fit instead of letting a cast cut it short.
size_t MemorySize(int64_t size) {
  if (size < 0 || size > TMemoryStream::MaxSize) TooLarge(Format(L"%d", size));
  return static_cast<size_t>(size);
}
}  // namespace

// With a 64-bit size_t the vector limit is far above 2^40, so MaxSize is 1 TiB; on a 32-bit build
// the vector limit is the smaller of the two.
const int64_t TMemoryStream::MaxSize =
    static_cast<int64_t>(std::min<uint64_t>(TBytes().max_size(), uint64_t(1) << 40));

int64_t TStream::Size() {
  // The position is saved and restored around the seek to the end, so asking for the size does not
  // move the stream.
  int64_t here = Seek(0, soCurrent);
  int64_t size = Seek(0, soEnd);
  Seek(here, soBeginning);
  return size;
}

int64_t TStream::Position() { return Seek(0, soCurrent); }

void TStream::SetPosition(int64_t position) { Seek(position, soBeginning); }

void TStream::ReadBuffer(void* buffer, size_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError(L"流读取错误");
}

void TStream::WriteBuffer(const void* buffer, size_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError(L"流写入错误");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  // Count 0 rewinds the source and copies all of it, whatever its position was before.
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  if (count < 0) throw EReadError(L"流读取错误");
  // The buffer is only as large as the copy needs, up to 64 KiB: copying 100 bytes allocates 100,
  // while copying 1 MiB reuses one 64 KiB block sixteen times.
  TBytes block(static_cast<size_t>(std::min<int64_t>(count, CopyBlock)));
  int64_t left = count;
  while (left > 0) {
    size_t n = static_cast<size_t>(std::min<int64_t>(left, CopyBlock));
    source.ReadBuffer(block.data(), n);
    WriteBuffer(block.data(), n);
    left -= n;
  }
  return count;
}

size_t TMemoryStream::Read(void* buffer, size_t count) {
  // After a Seek the position may lie past the end; reading there returns 0 rather than raising.
  if (FPosition >= FSize || count == 0) return 0;
  // Compared unsigned: a count above INT64_MAX must not turn negative.
  size_t n = static_cast<size_t>(std::min<uint64_t>(count, static_cast<uint64_t>(FSize - FPosition)));
  std::memcpy(buffer, FMemory.data() + FPosition, n);
  FPosition += n;
  return n;
}

size_t TMemoryStream::Write(const void* buffer, size_t count) {
  if (count == 0) return 0;
  // Checked before the sum is formed: position plus count may not fit 64 bits.
  if (FPosition > MaxSize || static_cast<uint64_t>(count) > static_cast<uint64_t>(MaxSize - FPosition))
    TooLarge(Format(L"%d + %u", FPosition, count));
  int64_t end = FPosition + static_cast<int64_t>(count);
  if (end > FSize) {
    Reserve(end);
    // A write past the end leaves a gap of zeros, not stale bytes.
    if (FPosition > FSize) std::memset(FMemory.data() + FSize, 0, static_cast<size_t>(FPosition - FSize));
    FSize = end;
  }
  std::memcpy(FMemory.data() + FPosition, buffer, count);
  FPosition = end;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : FSize;
  int64_t target;
  // The sum is checked for overflow before it is compared, so Seek(INT64_MAX, soEnd) on a
  // non-empty stream raises instead of wrapping negative. Seeking past the end is allowed and only
  // changes the contents on the next write.
  if (__builtin_add_overflow(base, offset, &target) || target < 0) throw EStreamError(L"无效的流位置");
  FPosition = target;
  return FPosition;
}

void TMemoryStream::SetSize(int64_t newSize) {
  if (newSize < 0) throw EStreamError(L"无效的流大小");
  Reserve(newSize);
  // New bytes from growing the size are zeros, the same as the gap Write leaves.
  if (newSize > FSize) std::memset(FMemory.data() + FSize, 0, static_cast<size_t>(newSize - FSize));
  FSize = newSize;
  if (FPosition > FSize) FPosition = FSize;
}

void TMemoryStream::Reserve(int64_t capacity) {
  if (capacity <= static_cast<int64_t>(FMemory.size())) return;
  // Raises through TooLarge when capacity exceeds MaxSize, before anything is allocated.
  MemorySize(capacity);
  // Grow geometrically so that a stream written byte by byte costs amortised constant time.
  int64_t grown = std::min(std::max<int64_t>({capacity, static_cast<int64_t>(FMemory.size()) * 2, 256}), MaxSize);
  try {
    FMemory.resize(static_cast<size_t>(grown));
  } catch (const std::bad_alloc&) {
    // The doubled size may be what failed; the size asked for may still fit.
    try {
      FMemory.resize(static_cast<size_t>(capacity));
    } catch (const std::bad_alloc&) {
      throw EStreamError(Format(L"内存不足，无法容纳 %d 字节的流", capacity));
    }
  }
}

void TMemoryStream::Clear() {
  // Swapping with an empty vector frees the capacity, which clear() alone would keep.
  TBytes().swap(FMemory);
  FSize = 0;
  FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& stream) {
  stream.SetPosition(0);
  int64_t size = stream.Size();
  // The size is checked before the stream is emptied, so an oversized source leaves the old
  // contents. FSize stays 0 until the read succeeds, so a failed read leaves an empty stream.
  MemorySize(size);
  FPosition = 0;
  FSize = 0;
  Reserve(size);
  stream.ReadBuffer(FMemory.data(), static_cast<size_t>(size));
  FSize = size;
}

void TMemoryStream::LoadFromBuffer(const void* data, size_t size) {
  if (static_cast<uint64_t>(size) > static_cast<uint64_t>(MaxSize)) TooLarge(Format(L"%u", size));
  FPosition = 0;
  FSize = 0;
  Reserve(static_cast<int64_t>(size));
  if (size != 0) std::memcpy(FMemory.data(), data, size);
  FSize = static_cast<int64_t>(size);
}

void TMemoryStream::LoadFromFile(const String& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

void TMemoryStream::SaveToStream(TStream& stream) {
  stream.WriteBuffer(FMemory.data(), static_cast<size_t>(FSize));
}

void TMemoryStream::SaveToFile(const String& fileName) {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}
