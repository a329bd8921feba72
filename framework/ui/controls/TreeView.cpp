/*
 * Turns an indented list of lines into items of the system tree view. Rebuild walks the lines
 * once, keeping a stack of the last item inserted at each depth, and hangs each line under the
 * entry one level up. The window is filled when it is made and refilled from scratch when the
 * items change. The style flags recreate the window instead.
 */
#include "framework/ui/controls/TreeView.h"

#include <commctrl.h>

#include "framework/ui/base/Published.h"

const TClassInfo& TTreeView::StaticClass() {
  static const TClassInfo info = rtti::Describe<TTreeView, TWinControl>(
      L"TTreeView", {rtti::Strings<TTreeView>(L"Items", &TTreeView::SetItems),
                     rtti::Prop<TTreeView>(L"ShowLines", &TTreeView::ShowLines, &TTreeView::SetShowLines),
                     rtti::Prop<TTreeView>(L"ShowButtons", &TTreeView::ShowButtons, &TTreeView::SetShowButtons),
                     rtti::Prop<TTreeView>(L"ShowRoot", &TTreeView::ShowRoot, &TTreeView::SetShowRoot),
                     rtti::Prop<TTreeView>(L"AutoExpand", &TTreeView::AutoExpand, &TTreeView::SetAutoExpand)});
  return info;
}

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
  SetColor(clWindow);
  clickEvents_ = false;
}

void TTreeView::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = WC_TREEVIEWW;
  params.ExStyle |= WS_EX_CLIENTEDGE;
  if (showLines_) params.Style |= TVS_HASLINES;
  if (showButtons_) params.Style |= TVS_HASBUTTONS;
  if (showRoot_) params.Style |= TVS_LINESATROOT;
}

void TTreeView::CreateHandleDone() { Rebuild(false); }

void TTreeView::Rebuild(bool changed) {
  if (!HandleAllocated()) return;
  // A new window is empty, so only a change of items must delete the old ones first.
  if (changed) SendMessageW(Handle(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  // The last item seen at each depth is the parent of the next deeper one.
  std::vector<HTREEITEM> parents;
  for (const String& line : items_) {
    size_t depth = line.find_first_not_of(L' ');
    // Blank and all-space lines are skipped.
    if (depth == String::npos) continue;
    // A line indented more than one level past the last is capped: after a root line, a line with
    // three spaces becomes depth 1, a child of that root.
    if (depth > parents.size()) depth = parents.size();
    // Dropping entries past the depth leaves the parent on top. For example, lines "a", " b", "
    // c", " d" put d under a, beside b.
    parents.resize(depth);
    const String text = line.substr(line.find_first_not_of(L' '));
    TVINSERTSTRUCTW insert{};
    insert.hParent = depth ? parents.back() : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<wchar_t*>(text.c_str());
    parents.push_back(reinterpret_cast<HTREEITEM>(
        SendMessageW(Handle(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert))));
    // With AutoExpand each parent is expanded as its children are added.
    if (autoExpand_ && depth) SendMessageW(Handle(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parents[depth - 1]));
  }
}

void TTreeView::SetItems(const std::vector<String>& items) {
  items_ = items;
  Rebuild(true);
}

void TTreeView::SetShowLines(bool v) {
  if (showLines_ == v) return;
  showLines_ = v;
  RecreateWnd();
}

void TTreeView::SetShowButtons(bool v) {
  if (showButtons_ == v) return;
  showButtons_ = v;
  RecreateWnd();
}

void TTreeView::SetShowRoot(bool v) {
  if (showRoot_ == v) return;
  showRoot_ = v;
  RecreateWnd();
}

int TTreeView::NativeCount() {
  return HandleAllocated() ? static_cast<int>(SendMessageW(Handle(), TVM_GETCOUNT, 0, 0)) : 0;
}
