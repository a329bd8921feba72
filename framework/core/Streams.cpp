#include "framework/core/Streams.h"

#include <algorithm>
#include <cstring>

#include "framework/core/Exceptions.h"

namespace {
constexpr size_t CopyBlock = 64 * 1024;
}

int64_t TStream::Size() {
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
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  if (count < 0) throw EReadError(L"流读取错误");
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
  if (FPosition >= FSize || count == 0) return 0;
  size_t n = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(count), FSize - FPosition));
  std::memcpy(buffer, FMemory.data() + FPosition, n);
  FPosition += n;
  return n;
}

size_t TMemoryStream::Write(const void* buffer, size_t count) {
  if (count == 0) return 0;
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
  int64_t target = base + offset;
  if (target < 0) throw EStreamError(L"无效的流位置");
  FPosition = target;
  return FPosition;
}

void TMemoryStream::SetSize(int64_t newSize) {
  if (newSize < 0) throw EStreamError(L"无效的流大小");
  Reserve(newSize);
  if (newSize > FSize) std::memset(FMemory.data() + FSize, 0, static_cast<size_t>(newSize - FSize));
  FSize = newSize;
  if (FPosition > FSize) FPosition = FSize;
}

void TMemoryStream::Reserve(int64_t capacity) {
  if (capacity <= static_cast<int64_t>(FMemory.size())) return;
  // Grow geometrically so that a stream written byte by byte costs amortised constant time.
  int64_t grown = std::max<int64_t>({capacity, static_cast<int64_t>(FMemory.size()) * 2, 256});
  FMemory.resize(static_cast<size_t>(grown));
}

void TMemoryStream::Clear() {
  TBytes().swap(FMemory);
  FSize = 0;
  FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& stream) {
  stream.SetPosition(0);
  int64_t size = stream.Size();
  FPosition = 0;
  FSize = 0;
  Reserve(size);
  stream.ReadBuffer(FMemory.data(), static_cast<size_t>(size));
  FSize = size;
}

void TMemoryStream::LoadFromBuffer(const void* data, size_t size) {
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
