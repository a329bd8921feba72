#pragma once
// Byte streams: the abstract TStream, an in-memory stream and a file stream.
#include <cstddef>
#include <cstdint>

#include "framework/core/Types.h"

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
public:
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;
  virtual ~TStream() = default;

  // Transfer up to count bytes at the current position; return the number moved.
  virtual size_t Read(void* buffer, size_t count) = 0;
  virtual size_t Write(const void* buffer, size_t count) = 0;
  // Returns the new position. A position before the start raises EStreamError.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
  virtual int64_t Size();
  virtual void SetSize(int64_t newSize) = 0;

  int64_t Position();
  void SetPosition(int64_t position);

  // Exactly count bytes, or EReadError / EWriteError.
  void ReadBuffer(void* buffer, size_t count);
  void WriteBuffer(const void* buffer, size_t count);

  // Copies count bytes from source's current position; count 0 copies the whole of source from
  // position 0. Returns the number of bytes copied; a short source raises EReadError.
  int64_t CopyFrom(TStream& source, int64_t count);
};

class TMemoryStream : public TStream {
public:
  // The largest contents a memory stream holds: what this process can address, and on a 64-bit
  // build no more than 1 TiB, so that an absurd size never reaches the allocator. Any size or
  // position beyond it raises EStreamError before anything is allocated.
  static const int64_t MaxSize;

  TMemoryStream() = default;

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return FSize; }
  int64_t Size() const { return FSize; }
  void SetSize(int64_t newSize) override;

  // The stream's bytes (Size() of them); valid until the next write or resize.
  uint8_t* Memory() { return FMemory.data(); }
  const uint8_t* Memory() const { return FMemory.data(); }
  TBytes Bytes() const { return TBytes(FMemory.begin(), FMemory.begin() + FSize); }

  void Clear();
  // Makes room for capacity bytes without changing the size, to spare regrowth when the final size
  // is known.
  void SetCapacity(int64_t capacity) { Reserve(capacity); }
  // Replace the contents with the whole of stream (from its position 0) or of a file; position 0.
  void LoadFromStream(TStream& stream);
  void LoadFromBuffer(const void* data, size_t size);
  void LoadFromFile(const String& fileName);
  // Write the whole contents at stream's current position, or to a new file.
  void SaveToStream(TStream& stream);
  void SaveToFile(const String& fileName);

private:
  void Reserve(int64_t capacity);

  TBytes FMemory;  // capacity; only the first FSize bytes are contents
  int64_t FSize = 0;
  int64_t FPosition = 0;
};

// Open modes: one access mode, optionally or-ed with one share mode; fmCreate creates or truncates.
constexpr uint16_t fmCreate = 0xFF00;
constexpr uint16_t fmOpenRead = 0x0000;
constexpr uint16_t fmOpenWrite = 0x0001;
constexpr uint16_t fmOpenReadWrite = 0x0002;
constexpr uint16_t fmShareCompat = 0x0000;
constexpr uint16_t fmShareExclusive = 0x0010;
constexpr uint16_t fmShareDenyWrite = 0x0020;
constexpr uint16_t fmShareDenyRead = 0x0030;
constexpr uint16_t fmShareDenyNone = 0x0040;

class TFileStream : public TStream {
public:
  // Raises EFOpenError (EFCreateError for fmCreate) naming the path and the system's reason.
  TFileStream(const String& fileName, uint16_t mode);
  ~TFileStream() override;

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override;
  void SetSize(int64_t newSize) override;

  const String& FileName() const { return FFileName; }

private:
  String FFileName;
  intptr_t FHandle;  // a HANDLE on Windows, a file descriptor elsewhere
};
