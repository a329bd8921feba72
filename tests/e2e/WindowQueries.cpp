/*
 * FindChild and ChildrenLeftToRight share one EnumChildWindows callback over all descendants. It
 * matches the class case-insensitively, visibility, and an optional exact text. All decides
 * whether the search stops at the first match or collects every match, which ChildrenLeftToRight
 * then orders by left edge.
 */
#include "tests/e2e/WindowQueries.h"

#include <algorithm>

#include "tests/e2e/KorvelProcess.h"

namespace {

struct TChildSearch {
  std::initializer_list<const wchar_t*> Classes;
  const wchar_t* Text;
  std::vector<HWND> Found;
  bool All;
};

BOOL CALLBACK MatchChild(HWND child, LPARAM lParam) {
  auto* s = reinterpret_cast<TChildSearch*>(lParam);
  const String cls = ClassNameOf(child);
  for (const wchar_t* wanted : s->Classes)
    if (_wcsicmp(cls.c_str(), wanted) == 0 && IsWindowVisible(child) && (!s->Text || ControlText(child) == s->Text)) {
      s->Found.push_back(child);
      // FALSE ends the enumeration after the first match, while TRUE keeps collecting.
      return s->All;
    }
  return TRUE;
}

}  // namespace

HWND FindChild(HWND parent, std::initializer_list<const wchar_t*> classes, const wchar_t* text) {
  TChildSearch search{classes, text, {}, false};
  EnumChildWindows(parent, &MatchChild, reinterpret_cast<LPARAM>(&search));
  return search.Found.empty() ? nullptr : search.Found.front();
}

std::vector<HWND> ChildrenLeftToRight(HWND parent, const wchar_t* className) {
  TChildSearch search{{className}, nullptr, {}, true};
  EnumChildWindows(parent, &MatchChild, reinterpret_cast<LPARAM>(&search));
  std::sort(search.Found.begin(), search.Found.end(), [](HWND a, HWND b) {
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    return ra.left < rb.left;
  });
  return search.Found;
}

String ControlText(HWND control) {
  wchar_t buffer[512] = {};
  // WM_GETTEXT counts the NUL in its limit, so at most 510 characters arrive; the zeroed buffer
  // yields an empty text when nothing is written.
  SendMessageW(control, WM_GETTEXT, 511, reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

void SetControlText(HWND control, const String& text) {
  SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}
