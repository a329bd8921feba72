#pragma once
// Reads a list view that lives in another (32-bit) process through a buffer inside that process.
#include <windows.h>

#include "tests/e2e/RemoteBuffer.h"

class RemoteListView {
 public:
  RemoteListView(HANDLE process, HWND list);

  bool Valid() const { return buffer_.Valid(); }
  int Count() const;
  String Caption(int index) const;
  int ImageIndex(int index) const;
  // The item's bounds (icon and label) in the list's client coordinates; empty when it has none.
  RECT ItemRect(int index) const;
  int SelectedIndex() const;
  std::vector<String> Captions() const;

 private:
  HWND list_;
  RemoteBuffer buffer_;
};
