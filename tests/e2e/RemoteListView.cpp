/*
 * Each object holds one page in the list's process. Every query writes its structure at offset 0,
 * sends the message with that remote address, and reads the answer back from the same place.
 */
#include "tests/e2e/RemoteListView.h"

#include <commctrl.h>

namespace {
// One page: the item structure first, its text buffer behind it.
constexpr size_t kBlockSize = 4096;
// A structure written at offset 0 must end below this offset, where caption text begins.
constexpr size_t kTextOffset = 256;
constexpr int kTextChars = static_cast<int>((kBlockSize - kTextOffset) / sizeof(wchar_t));
constexpr int kNoImage = -12345;
}  // namespace

RemoteListView::RemoteListView(HANDLE process, HWND list) : list_(list), buffer_(process, kBlockSize) {}

int RemoteListView::Count() const { return static_cast<int>(SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0)); }

String RemoteListView::Caption(int index) const {
  LVITEMW item = {};
  item.pszText = reinterpret_cast<LPWSTR>(buffer_.At(kTextOffset));
  item.cchTextMax = kTextChars;
  // A marker in the buffer, so that a call that writes nothing cannot pass for an empty caption.
  if (!buffer_.Put(L'\x1A', kTextOffset) || !buffer_.Put(item)) return L"<write failed>";
  const int length = static_cast<int>(SendMessageW(list_, LVM_GETITEMTEXTW, static_cast<WPARAM>(index), buffer_.At()));
  // The text area holds (4096-256)/2 = 1920 characters and Text reads length+1 of them, so 1919 is
  // the longest caption that fits.
  if (length >= kTextChars) return L"<too long>";
  return buffer_.Text(kTextOffset, length);
}

int RemoteListView::ImageIndex(int index) const {
  LVITEMW item = {};
  item.mask = LVIF_IMAGE;
  item.iItem = index;
  // This value stays if the call succeeds without filling iImage, so the answer still reads as no
  // image.
  item.iImage = kNoImage;
  if (!buffer_.Put(item)) return kNoImage;
  if (!SendMessageW(list_, LVM_GETITEMW, 0, buffer_.At())) return kNoImage;
  return buffer_.Get<LVITEMW>().iImage;
}

RECT RemoteListView::ItemRect(int index) const {
  RECT bounds = {};
  // LVM_GETITEMRECT takes the kind of rectangle in left on input.
  bounds.left = LVIR_BOUNDS;
  if (!buffer_.Put(bounds)) return {};
  if (!SendMessageW(list_, LVM_GETITEMRECT, static_cast<WPARAM>(index), buffer_.At())) return {};
  return buffer_.Get<RECT>();
}

int RemoteListView::SelectedIndex() const {
  return static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

std::vector<String> RemoteListView::Captions() const {
  std::vector<String> captions;
  const int count = Count();
  for (int i = 0; i < count; ++i) captions.push_back(Caption(i));
  return captions;
}
