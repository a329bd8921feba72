/*
 * Makes a tab control into a page control. The TTabPage children, in child order, are the pages,
 * and their captions become the tabs. ArrangePages sizes every page to the display rectangle and
 * shows only the one at the tab index. It runs after loading, after the window is made, on each
 * tab change and on each resize, so the pages follow the tabs.
 */
#include "framework/ui/controls/TabbedNotebook.h"

#include "framework/ui/controls/TabPage.h"
#include "framework/ui/base/Published.h"

const TClassInfo& TTabbedNotebook::StaticClass() {
  static const TClassInfo info = rtti::Describe<TTabbedNotebook, TTabControl>(
      L"TTabbedNotebook",
      {rtti::Prop<TTabbedNotebook>(L"PageIndex", &TTabbedNotebook::PageIndex, &TTabbedNotebook::SetPageIndex)});
  return info;
}

TTabbedNotebook::TTabbedNotebook(TComponent* owner) : TTabControl(owner) {}

// Rebuilt from the child list on every call, so PageCount, Page and ActivePage each walk the
// children. Children of other kinds are skipped.
std::vector<TTabPage*> TTabbedNotebook::Pages() const {
  std::vector<TTabPage*> pages;
  for (int i = 0; i < ControlCount(); ++i)
    if (Controls(i)->Is<TTabPage>()) pages.push_back(static_cast<TTabPage*>(Controls(i)));
  return pages;
}

void TTabbedNotebook::SetPageIndex(int v) {
  // The pages of a description come after its properties: keep the index until they are there.
  if (IsLoading()) pendingPage_ = v;
  else SetTabIndex(v);
}

TTabPage* TTabbedNotebook::ActivePage() const {
  const int index = TabIndex();
  return index >= 0 && index < PageCount() ? Page(index) : nullptr;
}

void TTabbedNotebook::UpdatePages() {
  const int keep = TabIndex();
  std::vector<String> tabs;
  for (TTabPage* page : Pages()) tabs.push_back(page->Caption());
  SetTabs(tabs);
  // The old index stays if still in range; otherwise the first page is chosen, or -1 when there
  // are no pages.
  SetTabIndex(keep >= 0 && keep < PageCount() ? keep : (PageCount() ? 0 : -1));
  ArrangePages();
}

void TTabbedNotebook::Loaded() {
  TTabControl::Loaded();
  std::vector<String> tabs;
  for (TTabPage* page : Pages()) tabs.push_back(page->Caption());
  SetTabs(tabs);
  SetTabIndex(pendingPage_ >= 0 && pendingPage_ < PageCount() ? pendingPage_ : (PageCount() ? 0 : -1));
  ArrangePages();
}

void TTabbedNotebook::CreateHandleDone() {
  TTabControl::CreateHandleDone();
  ArrangePages();
}

void TTabbedNotebook::Change() {
  // Pages are arranged before the base Change runs, so its handlers already see the new page
  // shown.
  ArrangePages();
  TTabControl::Change();
}

void TTabbedNotebook::ArrangePages() {
  const RECT r = DisplayRect();
  const int active = TabIndex();
  const std::vector<TTabPage*> pages = Pages();
  for (size_t i = 0; i < pages.size(); ++i) {
    pages[i]->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    pages[i]->SetVisible(static_cast<int>(i) == active);
  }
}

void TTabbedNotebook::WndProc(TMessage& message) {
  TTabControl::WndProc(message);
  if (message.Msg == WM_SIZE) ArrangePages();
}
