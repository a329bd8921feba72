/*
 * Counts how many objects of one kind the process can still create by making them until creation
 * fails or 70 000 exist, then frees them all; regions measure GDI room and popup menus measure
 * USER room.
 */
#include "tests/support/GdiRoom.h"

#include <windows.h>

#include <vector>

int GdiRoom() {
  // Bounded in case a system has no per-process limit worth reaching.
  constexpr size_t kMost = 70000;
  std::vector<HRGN> probe;
  probe.reserve(kMost);
  while (probe.size() < kMost) {
    HRGN region = CreateRectRgn(0, 0, 1, 1);
    if (!region) break;
    probe.push_back(region);
  }
  for (HRGN region : probe) DeleteObject(region);
  return static_cast<int>(probe.size());
}

int UserRoom() {
  constexpr size_t kMost = 70000;
  std::vector<HMENU> probe;
  probe.reserve(kMost);
  while (probe.size() < kMost) {
    HMENU menu = CreatePopupMenu();
    if (!menu) break;
    probe.push_back(menu);
  }
  for (HMENU menu : probe) DestroyMenu(menu);
  return static_cast<int>(probe.size());
}
