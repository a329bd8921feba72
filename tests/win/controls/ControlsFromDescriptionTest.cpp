// Each control the program does not use yet, created from a stored description, shows what the
// description said in its native window, where the skin engine reads it.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/base/Form.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/base/StoredDescription.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/controls/ListBox.h"
#include "framework/ui/controls/ListView.h"
#include "framework/ui/controls/Memo.h"
#include "framework/ui/controls/ProgressBar.h"
#include "framework/ui/controls/ScrollBar.h"
#include "framework/ui/controls/TabControl.h"
#include "framework/ui/controls/TabPage.h"
#include "framework/ui/controls/TabSet.h"
#include "framework/ui/controls/TabbedNotebook.h"
#include "framework/ui/controls/ToolBar.h"
#include "framework/ui/controls/ToolButton.h"
#include "framework/ui/controls/TrackBar.h"
#include "framework/ui/controls/TreeView.h"
#include "framework/ui/controls/UpDown.h"

namespace {

// A form read from `text`, its windows made.
std::unique_ptr<TForm> FormFrom(const wchar_t* text) {
  // The description is read into the form before HandleNeeded makes any window, so every check
  // below looks at native windows that were created from the properties already read.
  auto form = std::make_unique<TForm>(nullptr);
  ReadComponentFromText(*form, text);
  form->HandleNeeded();
  return form;
}

// Finds a component of the form by the Name it has in the description, cast to T through
// FindComponentAs.
template <class T>
T* Get(TForm& form, const wchar_t* name) {
  return FindComponentAs<T>(form, name);
}

// Reads the live style bits of the control's window, so checks see what the system window got
// rather than what the control's properties say.
LONG_PTR StyleOf(TWinControl* c) { return GetWindowLongPtrW(c->Handle(), GWL_STYLE); }
// Sends synchronously to the control's window and returns that window's answer.
LRESULT Send(TWinControl* c, UINT msg, WPARAM w = 0, LPARAM l = 0) { return SendMessageW(c->Handle(), msg, w, l); }

// The buffer is zeroed, so a failed GetClassNameW leaves an empty name; names longer than 63
// characters come back cut short.
String ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

String PropertyValue(TObject& object, const wchar_t* name) {
  const TPropInfo* p = object.ClassType().FindProperty(name);
  if (!p || p->Kind != TPropKind::Enum) return L"<none>";
  return p->Enum->Values.at(static_cast<size_t>(p->GetOrdinal(object)));
}

TEST(ControlsFromDescription, CheckBoxStateStyleAndPublishedChecked) {
  auto form = FormFrom(LR"(object Form1: TForm
    object On: TCheckBox Checked = True end
    object Grey: TCheckBox AllowGrayed = True State = cbGrayed end
    object Left: TCheckBox Alignment = taLeftJustify end
  end)");
  // Per box: the expected BM_GETCHECK answer, whether the window has BS_LEFTTEXT, and the
  // published Checked text. Grey is indeterminate yet reads "False", so only the full check counts
  // as Checked.
  struct Case { const wchar_t* name; LRESULT check; bool leftText; const wchar_t* checked; };
  for (const Case& c : {Case{L"On", BST_CHECKED, false, L"True"}, Case{L"Grey", BST_INDETERMINATE, false, L"False"},
                        Case{L"Left", BST_UNCHECKED, true, L"False"}}) {
    SCOPED_TRACE(testing::Message() << c.name);
    auto* box = Get<TCheckBox>(*form, c.name);
    EXPECT_EQ(Send(box, BM_GETCHECK), c.check);
    // Alignment = taLeftJustify puts the text left of the box, which the window shows as
    // BS_LEFTTEXT.
    EXPECT_EQ((StyleOf(box) & BS_LEFTTEXT) != 0, c.leftText);
    EXPECT_EQ(PropertyValue(*box, L"Checked"), c.checked);
  }
  // A click goes round the states the box allows; the window follows.
  auto* grey = Get<TCheckBox>(*form, L"Grey");
  // The notification a button sends its parent: BN_CLICKED in the high word, the button's window
  // in lParam. The id is 0, so the form can only reach the check box through that window.
  SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(grey->Handle()));
  // From the grayed state the click moves on to checked, and the published Checked follows the
  // window.
  EXPECT_EQ(Send(grey, BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(PropertyValue(*grey, L"Checked"), L"True");
}

TEST(ControlsFromDescription, ComboBoxStylesItemsAndSelectionSurviveRecreation) {
  auto form = FormFrom(LR"(object Form1: TForm
    object Drop: TComboBox Items = ('a' 'b' 'c') ItemIndex = 2 end
    object List: TComboBox Style = csDropDownList Items = ('x' 'y') ItemIndex = 1 end
  end)");
  auto* drop = Get<TComboBox>(*form, L"Drop");
  auto* list = Get<TComboBox>(*form, L"List");
  // The mask 3 keeps the two low style bits that hold the combo's kind (CBS_SIMPLE 1, CBS_DROPDOWN
  // 2, CBS_DROPDOWNLIST 3).
  EXPECT_EQ(StyleOf(drop) & 3, CBS_DROPDOWN);
  EXPECT_EQ(StyleOf(list) & 3, CBS_DROPDOWNLIST);
  EXPECT_EQ(Send(drop, CB_GETCOUNT), 3);
  EXPECT_EQ(Send(drop, CB_GETCURSEL), 2);
  // A drop-down combo's text follows the selected item: ItemIndex 2 of ('a' 'b' 'c') is "c".
  EXPECT_EQ(drop->Text(), L"c");
  EXPECT_EQ(Send(list, CB_GETCURSEL), 1);
  // The selection is changed on the window alone, so the checks after the recreation show that it
  // was read from the old window, not from the stored ItemIndex 1.
  Send(list, CB_SETCURSEL, 0);
  list->SetStyle(TComboBoxStyle::csDropDown);  // a new window
  EXPECT_EQ(StyleOf(list) & 3, CBS_DROPDOWN);
  EXPECT_EQ(Send(list, CB_GETCOUNT), 2);
  // 0, not the described 1: the selection made on the old window survived the recreation.
  EXPECT_EQ(Send(list, CB_GETCURSEL), 0);
}

TEST(ControlsFromDescription, ListBoxMemoAndTreeViewHoldTheirLines) {
  auto form = FormFrom(LR"(object Form1: TForm
    object List: TListBox Height = 40 Items = ('one' 'two' 'three' 'four' 'five') ItemIndex = 1 end
    object Memo: TMemo Lines = ('first' 'second') ScrollBars = ssBoth WordWrap = False end
    object Tree: TTreeView Items = ('root' ' child' '  leaf' ' child2' 'root2') end
  end)");
  auto* list = Get<TListBox>(*form, L"List");
  // Five items in a list 40 pixels high.
  EXPECT_EQ(Send(list, LB_GETCOUNT), 5);
  // More lines than fit: the system shows the bar (it takes it away again when all fit).
  EXPECT_EQ(Send(list, LB_GETCURSEL), 1);
  EXPECT_NE(StyleOf(list) & WS_VSCROLL, 0);

  auto* memo = Get<TMemo>(*form, L"Memo");
  EXPECT_NE(StyleOf(memo) & ES_MULTILINE, 0);
  // ScrollBars = ssBoth gives the memo's window both scroll bar styles.
  EXPECT_EQ(StyleOf(memo) & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL | WS_VSCROLL);
  // With WordWrap off, each of the two lines stays one line of the edit.
  EXPECT_EQ(Send(memo, EM_GETLINECOUNT), 2);
  EXPECT_EQ(memo->Lines(), (std::vector<String>{L"first", L"second"}));

  auto* tree = Get<TTreeView>(*form, L"Tree");
  // Leading spaces give the depth: 'root' 0, ' child' 1, '  leaf' 2, ' child2' 1, 'root2' 0;
  // TVM_GETCOUNT counts all five at every level.
  EXPECT_EQ(Send(tree, TVM_GETCOUNT), 5);
  // The first root item's handle, made an LPARAM so that it can be passed to the next
  // TVM_GETNEXTITEM queries.
  auto root = reinterpret_cast<LPARAM>(reinterpret_cast<HTREEITEM>(Send(tree, TVM_GETNEXTITEM, TVGN_ROOT)));
  auto child = Send(tree, TVM_GETNEXTITEM, TVGN_CHILD, root);
  ASSERT_NE(child, 0);
  EXPECT_NE(Send(tree, TVM_GETNEXTITEM, TVGN_CHILD, child), 0);  // the leaf, two levels down
  // TVGN_NEXT gives the next sibling at the top level, which is 'root2'.
  auto root2 = Send(tree, TVM_GETNEXTITEM, TVGN_NEXT, root);
  EXPECT_NE(root2, 0);
  // 'root2' has no children, since no line after it is indented.
  EXPECT_EQ(Send(tree, TVM_GETNEXTITEM, TVGN_CHILD, root2), 0);
}

TEST(ControlsFromDescription, RangeControlsGiveTheirWindowsRangeAndPosition) {
  auto form = FormFrom(LR"(object Form1: TForm
    object Bar: TScrollBar Kind = sbVertical Min = 5 Max = 105 PageSize = 10 Position = 40 end
    object Track: TTrackBar Orientation = trVertical Min = 2 Max = 20 Position = 7 end
    object Progress: TProgressBar Min = 0 Max = 200 Position = 150 end
  end)");
  auto* bar = Get<TScrollBar>(*form, L"Bar");
  EXPECT_NE(StyleOf(bar) & SBS_VERT, 0);
  // cbSize goes first; SIF_ALL reads range, page and position in one call.
  SCROLLINFO si{sizeof(si), SIF_ALL};
  ASSERT_TRUE(GetScrollInfo(bar->Handle(), SB_CTL, &si));
  EXPECT_EQ(si.nMin, 5);
  EXPECT_EQ(si.nMax, 105);
  // nPage is unsigned, hence 10u.
  EXPECT_EQ(si.nPage, 10u);
  EXPECT_EQ(si.nPos, 40);

  auto* track = Get<TTrackBar>(*form, L"Track");
  EXPECT_NE(StyleOf(track) & TBS_VERT, 0);
  EXPECT_EQ(Send(track, TBM_GETRANGEMIN), 2);
  EXPECT_EQ(Send(track, TBM_GETRANGEMAX), 20);
  EXPECT_EQ(Send(track, TBM_GETPOS), 7);

  auto* progress = Get<TProgressBar>(*form, L"Progress");
  EXPECT_EQ(Send(progress, PBM_GETPOS), 150);
  // PBM_GETRANGE with wParam FALSE answers the high limit of the range.
  EXPECT_EQ(Send(progress, PBM_GETRANGE, FALSE), 200);
}

TEST(ControlsFromDescription, ScrollBarFollowsTheScrollCodesItIsSent) {
  auto form = FormFrom(LR"(object Form1: TForm
    object Bar: TScrollBar Max = 100 PageSize = 10 SmallChange = 3 LargeChange = 10 end
  end)");
  auto* bar = Get<TScrollBar>(*form, L"Bar");
  int changes = 0;
  // Counts only the codes that moved the position.
  bar->OnChange = [&](TObject*) { ++changes; };
  struct Step { WORD code; int expected; };
  // Traced: line down from 0 by SmallChange 3 gives 3; page down by LargeChange 10 gives 13;
  // bottom gives Max - PageSize + 1 = 100 - 10 + 1 = 91, the last position where a whole page
  // fits; a line down there stays at 91; top gives 0.
  for (const Step& s : {Step{SB_LINEDOWN, 3}, Step{SB_PAGEDOWN, 13}, Step{SB_BOTTOM, 91}, Step{SB_LINEDOWN, 91},
                        Step{SB_TOP, 0}}) {
    // Sent to the form with the bar's window in lParam, the way a scroll bar control notifies its
    // parent; the thumb position in the high word is 0 and unused by these codes.
    SendMessageW(form->Handle(), WM_HSCROLL, MAKEWPARAM(s.code, 0), reinterpret_cast<LPARAM>(bar->Handle()));
    EXPECT_EQ(bar->Position(), s.expected) << "code " << s.code;
    SCROLLINFO si{sizeof(si), SIF_POS};
    GetScrollInfo(bar->Handle(), SB_CTL, &si);
    // After each code the native bar must hold the same position as the control's Position.
    EXPECT_EQ(si.nPos, s.expected);
  }
  EXPECT_EQ(changes, 4);  // the line down at the end moved nothing
}

TEST(ControlsFromDescription, UpDownKeepsTheSystemClassAndItsBuddy) {
  auto form = FormFrom(LR"(object Form1: TForm
    object Edit1: TEdit Left = 10 Width = 80 end
    object Spin: TUpDown Associate = Edit1 Min = -5 Max = 50 Position = 12 end
    object Side: TUpDown Orientation = udHorizontal end
  end)");
  auto* spin = Get<TUpDown>(*form, L"Spin");
  auto* edit = Get<TEdit>(*form, L"Edit1");
  // The native window is of the system's up-down class, not of a class the framework registers.
  EXPECT_EQ(ClassOf(spin->Handle()), L"msctls_updown32");
  // FindControl maps the window back to the same control object, so the system's window is still
  // tied to it.
  EXPECT_EQ(TWinControl::FindControl(spin->Handle()), spin);
  // Associate = Edit1 becomes the up-down's buddy window.
  EXPECT_EQ(Send(spin, UDM_GETBUDDY), reinterpret_cast<LRESULT>(edit->Handle()));
  int low = 0, high = 0;
  // UDM_GETRANGE32 writes the low and high limits through the two pointers.
  Send(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
  EXPECT_EQ(low, -5);
  EXPECT_EQ(high, 50);
  EXPECT_EQ(Send(spin, UDM_GETPOS32), 12);
  // The buddy shows the position as text.
  EXPECT_EQ(edit->Text(), L"12");
  EXPECT_NE(StyleOf(Get<TUpDown>(*form, L"Side")) & UDS_HORZ, 0);

  // The system's window sends its messages through the control's WindowProc.
  int seen = 0;
  // The original is kept so that the hook can pass each message on and be removed afterwards.
  TWndMethod saved = spin->WindowProc;
  spin->WindowProc = [&](TMessage& m) {
    // Counts only the test's own private message; everything goes on to the saved method
    // unchanged.
    if (m.Msg == WM_USER + 77) ++seen;
    saved(m);
  };
  // Sent straight to the native window, not through the control, so reaching the hook shows the
  // window's messages pass through WindowProc.
  SendMessageW(spin->Handle(), WM_USER + 77, 0, 0);
  EXPECT_EQ(seen, 1);
  // Restored before the window is recreated below.
  spin->WindowProc = saved;
  // A recreated window is again the system's class, still ours, with its position.
  Send(spin, UDM_SETPOS32, 0, 30);
  // Wrap is a window style, so setting it gives the control a new window.
  spin->SetWrap(true);
  EXPECT_EQ(ClassOf(spin->Handle()), L"msctls_updown32");
  EXPECT_NE(StyleOf(spin) & UDS_WRAP, 0);
  EXPECT_EQ(Send(spin, UDM_GETPOS32), 30);
}

TEST(ControlsFromDescription, TabControlSideTabsAndSelection) {
  auto form = FormFrom(LR"(object Form1: TForm
    object Top: TTabControl Tabs = ('a' 'b' 'c') TabIndex = 2 end
    object Bottom: TTabControl TabPosition = tpBottom Tabs = ('a') end
    object Left: TTabControl TabPosition = tpLeft Tabs = ('a') end
    object Right: TTabControl TabPosition = tpRight Tabs = ('a') end
  end)");
  // The expected bits under the mask TCS_VERTICAL | TCS_BOTTOM. Right expects TCS_VERTICAL |
  // TCS_RIGHT, which the mask still covers because TCS_RIGHT and TCS_BOTTOM share one bit in the
  // common controls' headers.
  struct Case { const wchar_t* name; LONG_PTR bits; };
  for (const Case& c : {Case{L"Top", 0}, Case{L"Bottom", TCS_BOTTOM}, Case{L"Left", TCS_VERTICAL},
                        Case{L"Right", TCS_VERTICAL | TCS_RIGHT}})
    EXPECT_EQ(StyleOf(Get<TTabControl>(*form, c.name)) & (TCS_VERTICAL | TCS_BOTTOM), c.bits);
  auto* top = Get<TTabControl>(*form, L"Top");
  EXPECT_EQ(Send(top, TCM_GETITEMCOUNT), 3);
  EXPECT_EQ(Send(top, TCM_GETCURSEL), 2);
  wchar_t text[16] = {};
  // The mask comes first; the control copies the tab's text into `text`, at most cchTextMax
  // characters.
  TCITEMW item{TCIF_TEXT};
  item.pszText = text;
  item.cchTextMax = 16;
  // Tab index 1 of ('a' 'b' 'c') is "b".
  Send(top, TCM_GETITEMW, 1, reinterpret_cast<LPARAM>(&item));
  EXPECT_STREQ(text, L"b");
}

TEST(ControlsFromDescription, TabbedNotebookShowsOnlyThePageOfTheSelectedTab) {
  auto form = FormFrom(LR"(object Form1: TForm
    object Book: TTabbedNotebook Width = 300 Height = 200 PageIndex = 1
      object P1: TTabPage Caption = 'first' end
      object P2: TTabPage Caption = 'second' end
    end
  end)");
  auto* book = Get<TTabbedNotebook>(*form, L"Book");
  auto* p1 = Get<TTabPage>(*form, L"P1");
  auto* p2 = Get<TTabPage>(*form, L"P2");
  // Each TTabPage is one tab of the notebook's tab control.
  EXPECT_EQ(Send(book, TCM_GETITEMCOUNT), 2);
  EXPECT_EQ(Send(book, TCM_GETCURSEL), 1);
  // PageIndex = 1 picks the second page, P2.
  EXPECT_EQ(book->ActivePage(), p2);
  EXPECT_FALSE(IsWindowVisible(p1->Handle()));
  // IsWindowVisible also needs the form to be visible, and FormFrom never shows it, so the next
  // line checks the page's own WS_VISIBLE bit as well.
  EXPECT_TRUE(IsWindowVisible(p2->Handle()) || !IsWindowVisible(form->Handle()));
  EXPECT_NE(GetWindowLongPtrW(p2->Handle(), GWL_STYLE) & WS_VISIBLE, 0);
  // The page fills the area the tab control leaves below its tabs.
  RECT display = book->DisplayRect();
  // The selected page's top is the top of the tab control's display area, which lies below the
  // tabs and so is greater than 0.
  EXPECT_EQ(p2->BoundsRect().top, display.top);
  EXPECT_GT(display.top, 0);
  // The user picks the first tab: the control says so through its notification.
  Send(book, TCM_SETCURSEL, 0);
  // NMHDR is the sender's window, an id of 0 and the code TCN_SELCHANGE; the form gets it as a tab
  // control's parent would.
  NMHDR note{book->Handle(), 0, static_cast<UINT>(TCN_SELCHANGE)};
  int changes = 0;
  // The handler is set after the TCM_SETCURSEL, so only the notification is counted.
  book->OnChange = [&](TObject*) { ++changes; };
  SendMessageW(form->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&note));
  EXPECT_EQ(changes, 1);
  // PageIndex follows the selection the tab control reported, and the pages' visibility swaps with
  // it.
  EXPECT_EQ(book->PageIndex(), 0);
  EXPECT_NE(GetWindowLongPtrW(p1->Handle(), GWL_STYLE) & WS_VISIBLE, 0);
  EXPECT_EQ(GetWindowLongPtrW(p2->Handle(), GWL_STYLE) & WS_VISIBLE, 0);
}

TEST(ControlsFromDescription, TabSetPublishesWhatItsSkinnerReadsAndLeavesOutTabsThatDoNotFit) {
  auto form = FormFrom(LR"(object Form1: TForm
    object Tabs: TTabSet Width = 200 Tabs = ('aa' 'a much much longer tab text here' 'bb') TabIndex = 2
      FirstIndex = 0 StartMargin = 7 EndMargin = 3 end
  end)");
  auto* tabs = Get<TTabSet>(*form, L"Tabs");
  // The skinner looks these up by name, so each must be a published property.
  for (const wchar_t* name : {L"TabIndex", L"FirstIndex", L"StartMargin", L"EndMargin"})
    EXPECT_NE(tabs->ClassType().FindProperty(name), nullptr) << name;
  EXPECT_EQ(tabs->TabIndex(), 2);
  EXPECT_EQ(tabs->StartMargin(), 7);
  EXPECT_EQ(tabs->EndMargin(), 3);
  ASSERT_NE(tabs->Canvas(), nullptr);
  // Its own painting: its own window class, and it answers WM_GETFONT with its font.
  EXPECT_EQ(ClassOf(tabs->Handle()), L"TTabSet");
  EXPECT_NE(Send(tabs, WM_GETFONT), 0);
  // One rectangle per tab in the order of Tabs, including the tab that is left out.
  const std::vector<RECT> r = tabs->TabRects();
  ASSERT_EQ(r.size(), 3u);
  // The first tab starts at StartMargin, 7.
  EXPECT_EQ(r[0].left, 7);
  EXPECT_EQ(r[1].right, r[1].left);  // too wide: left out
  EXPECT_EQ(r[2].left, r[0].right);  // the next tab takes its place
  // A press on a tab selects it.
  int changes = 0;
  tabs->OnChange = [&](TObject*) { ++changes; };
  // A press and release 2 pixels inside the first tab's left edge, 5 pixels from the top, select
  // tab 0 and fire OnChange once.
  Send(tabs, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r[0].left + 2, 5));
  Send(tabs, WM_LBUTTONUP, 0, MAKELPARAM(r[0].left + 2, 5));
  EXPECT_EQ(tabs->TabIndex(), 0);
  EXPECT_EQ(changes, 1);
}

TEST(ControlsFromDescription, ToolBarButtonsSurviveRecreationAndClick) {
  auto form = FormFrom(LR"(object Form1: TForm
    object Bar: TToolBar
      object B1: TToolButton Caption = 'one' end
      object Sep: TToolButton Style = tbsSeparator end
      object B2: TToolButton Caption = 'two' Style = tbsCheck Down = True end
    end
  end)");
  auto* bar = Get<TToolBar>(*form, L"Bar");
  auto* b1 = Get<TToolButton>(*form, L"B1");
  // Three buttons, the separator among them.
  EXPECT_EQ(bar->ButtonCount(), 3);
  EXPECT_EQ(bar->ControlCount(), 0);  // the buttons are the row's, not child controls
  EXPECT_EQ(Send(bar, TB_BUTTONCOUNT), 3);
  // TB_ISBUTTONCHECKED takes a command id, not an index: the test expects the ids to run from 1 in
  // order, so B2, the third button, is 3 (and B1 is 1 in the click below).
  EXPECT_TRUE(Send(bar, TB_ISBUTTONCHECKED, 3));
  EXPECT_EQ(StyleOf(bar) & TBSTYLE_FLAT, 0);
  // Flat is a window style of the bar; afterwards the new window again holds all three buttons.
  ASSERT_TRUE(SetPropertyByName(*bar, L"Flat", L"True"));  // as discovery does
  EXPECT_NE(StyleOf(bar) & TBSTYLE_FLAT, 0);
  EXPECT_EQ(Send(bar, TB_BUTTONCOUNT), 3);
  int clicks = 0;
  b1->OnClick = [&](TObject*) { ++clicks; };
  // WM_COMMAND with id 1 and the bar's window in lParam: through the bar, the click reaches B1,
  // whose id is 1.
  SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), reinterpret_cast<LPARAM>(bar->Handle()));
  EXPECT_EQ(clicks, 1);
}

TEST(ControlsFromDescription, ListViewReportColumnsShowInItsHeader) {
  auto form = FormFrom(LR"(object Form1: TForm
    object List: TListView ViewStyle = vsReport
      Columns = <
        item Caption = 'Name' Width = 80 end
        item Caption = 'Size' Width = 60 Alignment = taRightJustify end>
    end
  end)");
  auto* list = Get<TListView>(*form, L"List");
  // The item is added after the list view's window exists.
  TListItem* item = list->Items().Add();
  item->SetCaption(L"file");
  // The subitem "42" belongs under column 1, "Size".
  item->SetSubItems({L"42"});
  // In report view the list view owns a header control, whose items are the columns.
  auto header = reinterpret_cast<HWND>(Send(list, LVM_GETHEADER));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 2);
  wchar_t text[16] = {};
  // The mask asks for the text, format and width of the header item.
  HDITEMW hd{HDI_TEXT | HDI_FORMAT | HDI_WIDTH};
  hd.pszText = text;
  hd.cchTextMax = 16;
  SendMessageW(header, HDM_GETITEMW, 1, reinterpret_cast<LPARAM>(&hd));
  EXPECT_STREQ(text, L"Size");
  EXPECT_EQ(hd.cxy, 60);
  // Alignment = taRightJustify shows as HDF_RIGHT in the header item's format.
  EXPECT_EQ(hd.fmt & HDF_JUSTIFYMASK, HDF_RIGHT);
  // Subitem 1 of item 0; LVM_GETITEMTEXTW takes the item index in wParam and the subitem from the
  // structure.
  LVITEMW sub{};
  sub.iSubItem = 1;
  sub.pszText = text;
  sub.cchTextMax = 16;
  Send(list, LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&sub));
  EXPECT_STREQ(text, L"42");
  // Columns added later are built with the items' texts again.
  static_cast<TListColumn*>(list->Columns()->Add())->SetCaption(L"Third");
  // The header is asked for again instead of reusing `header`, so the count holds even if the list
  // view's windows were rebuilt.
  EXPECT_EQ(SendMessageW(reinterpret_cast<HWND>(Send(list, LVM_GETHEADER)), HDM_GETITEMCOUNT, 0, 0), 3);
  Send(list, LVM_GETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&sub));
  // `sub` is unchanged, so this repeats the same query after the column was added.
  EXPECT_STREQ(text, L"42");
}

}  // namespace
