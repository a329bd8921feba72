#pragma once
// A page control built on the tab control: each TTabPage child is a page, its Caption the text of
// its tab, and only the page of the selected tab is shown, filling the area beside the tabs.
#include <vector>

#include "framework/ui/controls/TabControl.h"

class TTabPage;

class TTabbedNotebook : public TTabControl {
  KORVEL_CLASS(TTabbedNotebook)
 public:
  explicit TTabbedNotebook(TComponent* owner);

  int PageCount() const { return static_cast<int>(Pages().size()); }
  TTabPage* Page(int index) const { return Pages().at(static_cast<size_t>(index)); }
  int PageIndex() const { return IsLoading() ? pendingPage_ : TabIndex(); }
  void SetPageIndex(int v);
  TTabPage* ActivePage() const;
  // The tabs again from the pages (after pages came, went or were renamed).
  void UpdatePages();

  void Loaded() override;
  void WndProc(TMessage& message) override;

 protected:
  void CreateHandleDone() override;
  void Change() override;

 private:
  std::vector<TTabPage*> Pages() const;
  void ArrangePages();
  int pendingPage_ = 0;
};
