/*
 * Wraps the system status bar: the panels live in a collection whose OnUpdate pushes widths,
 * bevels and texts to the window through UpdatePanels. UpdatePanels also runs when the window is
 * created and when SimplePanel or SimpleText changes, and it does nothing while there is no
 * window. The size grip is a creation style, so changing SizeGrip recreates the window.
 */
#include "framework/ui/controls/StatusBar.h"

#include <commctrl.h>

#include "framework/ui/base/Form.h"
#include "framework/ui/base/Published.h"

const TEnumInfo& EnumInfoOf(TStatusPanelBevel) {
  static const TEnumInfo info{L"TStatusPanelBevel", {L"pbNone", L"pbLowered", L"pbRaised"}};
  return info;
}
const TEnumInfo& EnumInfoOf(TStatusPanelStyle) {
  static const TEnumInfo info{L"TStatusPanelStyle", {L"psText", L"psOwnerDraw"}};
  return info;
}

const TClassInfo& TStatusPanel::StaticClass() {
  static const TClassInfo info = rtti::Describe<TStatusPanel, TCollectionItem>(
      L"TStatusPanel", {rtti::Prop<TStatusPanel>(L"Width", &TStatusPanel::Width, &TStatusPanel::SetWidth),
                        rtti::Prop<TStatusPanel>(L"Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment),
                        rtti::Prop<TStatusPanel>(L"Text", &TStatusPanel::Text, &TStatusPanel::SetText),
                        rtti::Prop<TStatusPanel>(L"Bevel", &TStatusPanel::Bevel, &TStatusPanel::SetBevel),
                        rtti::Prop<TStatusPanel>(L"BiDiMode", &TStatusPanel::BiDiMode, &TStatusPanel::SetBiDiMode),
                        rtti::Prop<TStatusPanel>(L"Style", &TStatusPanel::Style, &TStatusPanel::SetStyle)});
  return info;
}

const TClassInfo& TStatusBar::StaticClass() {
  static const TClassInfo info = rtti::Describe<TStatusBar, TWinControl>(
      L"TStatusBar",
      {rtti::Object<TStatusBar>(L"Panels", [](TStatusBar& s) -> TPersistent* { return s.Panels(); }),
       rtti::Prop<TStatusBar>(L"SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel),
       rtti::Prop<TStatusBar>(L"SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText),
       rtti::Prop<TStatusBar>(L"SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip)});
  return info;
}

TStatusBar::TStatusBar(TComponent* owner)
    : TWinControl(owner),
      panels_(std::make_unique<TCollection>([](TCollection* c) { return std::make_unique<TStatusPanel>(c); })) {
  panels_->OnUpdate = [this] { UpdatePanels(); };
  SetBounds(0, 0, 200, 19);
  SetAlign(TAlign::alBottom);
}

// Destroying runs in the body, before panels_ is released.
TStatusBar::~TStatusBar() { Destroying(); }

void TStatusBar::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.BaseClassName = STATUSCLASSNAMEW;
  // The bar keeps the place its description gave it; the parent does not move it.
  params.Style |= CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NOMOVEY;
  // A grip only where the window can be resized by it.
  TCustomForm* form = GetParentForm(this);
  // GetParentForm may find no form, and then there is no grip.
  if (sizeGrip_ && form && form->BorderStyle() == TFormBorderStyle::bsSizeable) params.Style |= SBARS_SIZEGRIP;
}

void TStatusBar::CreateHandleDone() { UpdatePanels(); }

void TStatusBar::UpdatePanels() {
  if (!HandleAllocated()) return;
  SendMessageW(Handle(), SB_SIMPLE, simplePanel_, 0);
  if (simplePanel_) {
    // Part 255 is the system's id for the single part of simple mode.
    SendMessageW(Handle(), SB_SETTEXTW, 255, reinterpret_cast<LPARAM>(simpleText_.c_str()));
    return;
  }
  const int count = panels_->Count();
  // With no panels one part remains that spans the whole bar, and no text is sent.
  std::vector<int> edges(static_cast<size_t>(count > 0 ? count : 1), -1);
  int right = 0;
  for (int i = 0; i < count; ++i) {
    right += Panel(i)->Width();
    // Example: widths 50, 80 and 60 give edges {50, 130, -1}, so the last panel's own width is
    // never used.
    edges[static_cast<size_t>(i)] = i == count - 1 ? -1 : right;  // the last panel runs to the edge
  }
  SendMessageW(Handle(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  // In a part, one leading tab centres the text and two right-align it, so this table follows the
  // order of TAlignment.
  static constexpr const wchar_t* kAlignPrefix[] = {L"", L"\t\t", L"\t"};
  for (int i = 0; i < count; ++i) {
    TStatusPanel* p = Panel(i);
    // pbNone draws no border, pbLowered uses the default sunken border and pbRaised pops out.
    static constexpr WPARAM kBevel[] = {SBT_NOBORDERS, 0, SBT_POPOUT};
    WPARAM flags = static_cast<WPARAM>(i) | kBevel[static_cast<int>(p->Bevel())];
    if (p->BiDiMode() != TBiDiMode::bdLeftToRight) flags |= SBT_RTLREADING;
    String text = kAlignPrefix[static_cast<int>(p->Alignment())] + p->Text();
    SendMessageW(Handle(), SB_SETTEXTW, flags, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

void TStatusBar::SetSimplePanel(bool v) {
  simplePanel_ = v;
  UpdatePanels();
}

void TStatusBar::SetSimpleText(const String& v) {
  simpleText_ = v;
  UpdatePanels();
}

void TStatusBar::SetSizeGrip(bool v) {
  if (sizeGrip_ == v) return;
  sizeGrip_ = v;
  RecreateWnd();
}
