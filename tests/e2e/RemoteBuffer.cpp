/*
 * The constructor commits one read-write block in another process and the destructor frees it.
 * Write and Read copy bytes across only within its range, and Text reads back a NUL-ended string.
 */
#include "tests/e2e/RemoteBuffer.h"

RemoteBuffer::RemoteBuffer(HANDLE process, size_t size)
    : process_(process),
      size_(size),
      address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}

RemoteBuffer::~RemoteBuffer() {
  if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
}

bool RemoteBuffer::Write(size_t offset, const void* data, size_t size) const {
  // Testing offset first means size_ - offset cannot wrap. With size_ 16 and offset 10, a size of
  // 8 is refused since 8 > 6.
  if (!address_ || offset > size_ || size > size_ - offset) return false;
  SIZE_T written = 0;
  return WriteProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, &written) && written == size;
}

bool RemoteBuffer::Read(size_t offset, void* data, size_t size) const {
  if (!address_ || offset > size_ || size > size_ - offset) return false;
  SIZE_T read = 0;
  return ReadProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, &read) && read == size;
}

String RemoteBuffer::Text(size_t offset, int length) const {
  if (length < 0) return L"<bad length>";
  String text(static_cast<size_t>(length) + 1, L'\0');
  if (!Read(offset, text.data(), text.size() * sizeof(wchar_t))) return L"<unreadable>";
  if (text.back() != L'\0') return L"<not terminated>";
  text.pop_back();
  return text;
}
