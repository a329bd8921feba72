#pragma once
// A block of memory inside another process. Control messages that carry pointers (list-view items,
// status-bar texts) are not marshalled between processes, so their structures and text buffers must
// lie in the address space of the process that owns the control.
#include <windows.h>

#include "framework/core/Types.h"

class RemoteBuffer {
 public:
  RemoteBuffer(HANDLE process, size_t size);
  ~RemoteBuffer();
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  bool Valid() const { return address_ != nullptr; }
  size_t Size() const { return size_; }
  // The address of `offset` as the other process sees it (to pass in a message).
  LPARAM At(size_t offset = 0) const { return reinterpret_cast<LPARAM>(static_cast<char*>(address_) + offset); }

  bool Write(size_t offset, const void* data, size_t size) const;
  bool Read(size_t offset, void* data, size_t size) const;
  template <typename T>
  bool Put(const T& value, size_t offset = 0) const { return Write(offset, &value, sizeof(T)); }
  template <typename T>
  T Get(size_t offset = 0) const {
    T value{};
    Read(offset, &value, sizeof(T));
    return value;
  }
  // A text of `length` characters at `offset`, which must end in a NUL written by the other side;
  // a marker text when it does not.
  String Text(size_t offset, int length) const;

 private:
  HANDLE process_;
  size_t size_;
  void* address_;
};
