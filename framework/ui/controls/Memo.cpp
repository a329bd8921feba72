/*
 * Builds a multi-line edit on TCustomEdit. Lines derives the line list from the single text
 * string, and SetLines writes the list back as one string. Scroll bars and word wrap are creation
 * styles, so changing either one recreates the window.
 */
#include "framework/ui/controls/Memo.h"

#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TScrollStyle) {
  static const TEnumInfo info{L"TScrollStyle", {L"ssNone", L"ssHorizontal", L"ssVertical", L"ssBoth"}};
  return info;
}

const TClassInfo& TMemo::StaticClass() {
  static const TClassInfo info = rtti::Describe<TMemo, TCustomEdit>(
      L"TMemo", {rtti::Strings<TMemo>(L"Lines", &TMemo::SetLines),
                 rtti::Prop<TMemo>(L"ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars),
                 rtti::Prop<TMemo>(L"WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap)});
  return info;
}

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner) {
  SetBounds(0, 0, 185, 89);
  SetAutoSelect(false);
}

void TMemo::CreateParams(TCreateParams& params) {
  TCustomEdit::CreateParams(params);
  params.Style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
  // Wrapped lines never run past the right edge, so there is nothing to scroll sideways.
  if (wordWrap_) params.Style &= ~static_cast<DWORD>(ES_AUTOHSCROLL);
  // Indexed by TScrollStyle. For example, ssBoth (3) gives both bars and ssNone adds no style.
  static constexpr DWORD kBars[] = {0, WS_HSCROLL, WS_VSCROLL, WS_HSCROLL | WS_VSCROLL};
  params.Style |= kBars[static_cast<int>(scrollBars_)];
}

std::vector<String> TMemo::Lines() const {
  std::vector<String> lines;
  const String text = Text();
  String line;
  // Each CR, LF or CR LF ends a line, and CR followed by LF counts once. "a\r\nb\n" gives
  // {"a","b"}, and "a\n\nb" gives {"a","","b"}. A trailing break adds no empty last line, and
  // empty text gives an empty list.
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c != L'\r' && c != L'\n') {
      line += c;
      continue;
    }
    if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void TMemo::SetLines(const std::vector<String>& lines) {
  String text;
  // Joins the lines with CR LF between them and none after the last. For example, {"a","b"}
  // becomes "a\r\nb".
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? L"\r\n" : L"") + lines[i];
  SetText(text);
}

void TMemo::SetScrollBars(TScrollStyle v) {
  if (scrollBars_ == v) return;
  scrollBars_ = v;
  RecreateWnd();
}

void TMemo::SetWordWrap(bool v) {
  if (wordWrap_ == v) return;
  wordWrap_ = v;
  RecreateWnd();
}
