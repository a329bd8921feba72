// A form's menu bar: read from a stored description, chosen with real keys, its changes announced
// as CM_MENUCHANGED to a native subclass and to WindowProc, and character keys no control takes
// offered to the form as CM_DIALOGCHAR.
#include <gtest/gtest.h>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/base/Published.h"
#include "framework/ui/base/StoredDescription.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/menus/MainMenu.h"
#include "tests/win/menus/OpenMenu.h"

// The form class that the description names. Its two handlers only count the calls that the
// description's OnClick entries route to them.
class TMenuForm : public TForm {
  KORVEL_CLASS(TMenuForm)
 public:
  using TForm::TForm;
  void Open1Click(TObject*) { ++opens; }
  void File1Click(TObject*) { ++fileOpens; }
  int opens = 0, fileOpens = 0;
};

// Registers the class name and its published methods, so reading the description can resolve
// "Open1Click" and "File1Click" to these members. The static makes the registration happen once.
const TClassInfo& TMenuForm::StaticClass() {
  static const TClassInfo info = rtti::Describe<TMenuForm, TForm>(
      L"TMenuForm", {},
      {rtti::Method<TMenuForm>(L"Open1Click", &TMenuForm::Open1Click),
       rtti::Method<TMenuForm>(L"File1Click", &TMenuForm::File1Click)});
  return info;
}

namespace {

// Reading this makes MainMenu1 the form's Menu. File1 holds Open1, the separator N1 and the
// disabled Exit1, and Help1 starts checked.
const wchar_t kDescription[] = LR"(
object MenuForm: TMenuForm
  Left = 120
  Top = 120
  Width = 320
  Height = 200
  Caption = 'Menus'
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      OnClick = File1Click
      object Open1: TMenuItem
        Caption = '&Open'
        ShortCut = 16463
        OnClick = Open1Click
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
        Enabled = False
      end
    end
    object Help1: TMenuItem
      Caption = '&Help'
      Checked = True
    end
  end
end
)";

// Returns the native item's text by position, including the tab and shortcut text the framework
// adds. The 80-character buffer fits these captions, and a failed read leaves the text empty.
String NativeText(HMENU menu, int position) {
  wchar_t text[80] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 80, MF_BYPOSITION);
  return text;
}

class FormMenuTest : public ::testing::Test {
 protected:
  // The form is owned by Application but deleted in TearDown. The menu is looked up by the name
  // given in the description.
  void SetUp() override {
    form_ = new TMenuForm(Application);
    ReadComponentFromText(*form_, kDescription);
    menu_ = FindComponentAs<TMainMenu>(*form_, L"MainMenu1");
  }
  void TearDown() override { delete form_; }
  TMenuItem* Item(const wchar_t* name) { return FindComponentAs<TMenuItem>(*form_, name); }

  TMenuForm* form_ = nullptr;
  TMainMenu* menu_ = nullptr;
};

TEST_F(FormMenuTest, TheDescriptionBuildsTheMenuBar) {
  EXPECT_EQ(form_->Menu(), menu_);
  ASSERT_EQ(menu_->Items()->Count(), 2);
  EXPECT_EQ(menu_->Items()->Items(0), Item(L"File1"));
  ASSERT_EQ(Item(L"File1")->Count(), 3);
  EXPECT_EQ(Item(L"Open1")->Parent(), Item(L"File1"));
  EXPECT_EQ(Item(L"Open1")->ShortCutText(), L"Ctrl+O");

  // Asking for Handle creates the window, whose HMENU must be the framework menu's own handle.
  HMENU bar = GetMenu(form_->Handle());
  ASSERT_EQ(bar, menu_->Handle());
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(NativeText(bar, 0), L"&File");
  EXPECT_EQ(NativeText(bar, 1), L"&Help");
  EXPECT_TRUE(GetMenuState(bar, 1, MF_BYPOSITION) & MF_CHECKED);
  HMENU file = GetSubMenu(bar, 0);
  ASSERT_EQ(file, Item(L"File1")->Handle());
  ASSERT_EQ(GetMenuItemCount(file), 3);
  EXPECT_EQ(NativeText(file, 0), L"&Open\tCtrl+O");
  EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_TRUE(GetMenuState(file, 2, MF_BYPOSITION) & MF_GRAYED);
  // The client area is the one asked for, below the menu bar.
  RECT window, client;
  GetWindowRect(form_->Handle(), &window);
  GetClientRect(form_->Handle(), &client);
  EXPECT_LT(client.bottom, window.bottom - window.top - GetSystemMetrics(SM_CYMENU));
}

// Alt+F drops the File menu down (the File item hears it opening), O chooses Open: each handler
// runs once, through the form's WM_COMMAND and WM_INITMENUPOPUP.
TEST_F(FormMenuTest, KeysChooseAnItemOfTheMenuBar) {
  form_->Show();
  SetForegroundWindow(form_->Handle());
  // Alt+F starts the menu loop. The watcher's timer runs inside that loop and presses O once the
  // File popup window appears.
  OpenMenuWatcher watcher([](HWND, HMENU) { PressKey('O'); });
  PressKey('F', {VK_MENU});
  EXPECT_TRUE(PumpUntil([&] { return form_->opens > 0; }));
  EXPECT_TRUE(watcher.Fired());
  // One more pump, so a duplicate WM_COMMAND would arrive before the counts are checked.
  Application->ProcessMessages();
  EXPECT_EQ(form_->opens, 1);
  EXPECT_EQ(form_->fileOpens, 1);
}

// Ctrl+O is Open's shortcut: it runs the item from anywhere in the form, unless the item is
// disabled; other modifiers make another shortcut.
TEST_F(FormMenuTest, AShortCutRunsItsItem) {
  form_->Show();
  SetForegroundWindow(form_->Handle());
  struct Case {
    const char* name;
    bool enabled;
    std::initializer_list<WORD> held;
    int opens;
  };
  const Case cases[] = {
      {"Ctrl+O", true, {VK_CONTROL}, 1},
      {"Ctrl+O on a disabled item", false, {VK_CONTROL}, 0},
      {"Shift+Ctrl+O", true, {VK_SHIFT, VK_CONTROL}, 0},
  };
  // F24 is a key no one uses: once its release arrives, the keys sent before it were handled.
  bool marker = false;
  // The wrapper notes the F24 release and passes every message on. It is restored at the end
  // because it captures locals of this test.
  TWndMethod previous = form_->WindowProc;
  form_->WindowProc = [&](TMessage& m) {
    if (m.Msg == WM_KEYUP && m.WParam == VK_F24) marker = true;
    previous(m);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form_->opens = 0;
    marker = false;
    Item(L"Open1")->SetEnabled(c.enabled);
    // All cases share one form. opens is reset and Open1's enabled state is set before each key
    // press, so the disabled case starts from zero.
    PressKey('O', c.held);
    PressKey(VK_F24);
    EXPECT_TRUE(PumpUntil([&] { return marker; }));
    EXPECT_EQ(form_->opens, c.opens);
  }
  form_->WindowProc = previous;
}

// Deleting the menu while the form lives must clear Menu and take the HMENU off the window.
// Otherwise the window would keep a destroyed menu handle.
TEST_F(FormMenuTest, TheMenuFreedFirstLeavesTheWindow) {
  form_->HandleNeeded();
  delete menu_;
  EXPECT_EQ(form_->Menu(), nullptr);
  EXPECT_EQ(GetMenu(form_->Handle()), nullptr);
}

// Counts CM_MENUCHANGED at the native window procedure, under the framework.
struct NativeSubclass {
  // Installs Proc as the window procedure and keeps the previous one, both to chain to and to
  // restore. Proc finds its object through the static current, so only one instance may exist at a
  // time.
  explicit NativeSubclass(HWND window) : window(window) {
    current = this;
    old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NativeSubclass::Proc)));
  }
  ~NativeSubclass() {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
    current = nullptr;
  }
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == CM_MENUCHANGED) {
      ++current->seen;
      current->menuWhenSeen = GetMenu(hwnd);
    }
    // Every message, counted or not, goes on to the previous procedure. That lets the framework
    // handle CM_MENUCHANGED and lets the WindowProc wrapper count it too.
    return CallWindowProcW(current->old, hwnd, msg, wParam, lParam);
  }
  static inline NativeSubclass* current = nullptr;
  HWND window;
  WNDPROC old = nullptr;
  int seen = 0;
  HMENU menuWhenSeen = nullptr;
};

TEST_F(FormMenuTest, EveryChangeReachesANativeSubclassAndWindowProc) {
  form_->HandleNeeded();
  NativeSubclass native(form_->Handle());
  int viaWindowProc = 0;
  TWndMethod previous = form_->WindowProc;
  form_->WindowProc = [&](TMessage& m) {
    if (m.Msg == CM_MENUCHANGED) ++viaWindowProc;
    previous(m);
  };
  struct Change {
    const char* name;
    std::function<void()> run;
  };
  // Owned by the form, so it is freed with it; the last change switches the form to this menu.
  TMainMenu* other = new TMainMenu(form_);
  const Change changes[] = {
      {"caption", [&] { Item(L"Help1")->SetCaption(L"&About"); }},
      {"enabled", [&] { Item(L"Open1")->SetEnabled(false); }},
      {"new item", [&] { Item(L"File1")->Add(new TMenuItem(form_)); }},
      {"owner draw", [&] { menu_->SetOwnerDraw(true); }},
      {"another menu", [&] { form_->SetMenu(other); }},
  };
  // Each change must send exactly one CM_MENUCHANGED. The native and WindowProc counts must stay
  // equal, showing that the same message passes through both.
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    const int before = native.seen;
    c.run();
    EXPECT_EQ(native.seen, before + 1);
    EXPECT_EQ(viaWindowProc, native.seen);
  }
  EXPECT_EQ(GetMenu(form_->Handle()), other->Handle());
  form_->WindowProc = previous;
}

// A skin takes the menu off the window and reads it back after a change: the form puts it back.
TEST_F(FormMenuTest, AChangeShowsTheMenuOnTheWindowAgain) {
  form_->HandleNeeded();
  // Takes the menu off the window the way a skin does. Hiding Help1 must then announce the change
  // once and put the menu back, now with one visible item.
  SetMenu(form_->Handle(), nullptr);
  NativeSubclass native(form_->Handle());
  Item(L"Help1")->SetVisible(false);
  EXPECT_EQ(native.seen, 1);
  EXPECT_EQ(GetMenu(form_->Handle()), menu_->Handle());
  EXPECT_EQ(GetMenuItemCount(menu_->Handle()), 1);
}

TEST_F(FormMenuTest, AnOwnerDrawnBarAnswersMenuCharactersAndDispatchesCommands) {
  menu_->SetOwnerDraw(true);
  form_->HandleNeeded();
  HMENU file = Item(L"File1")->Handle();
  // 'o' in the File popup matches "&Open", so the answer is MNC_EXECUTE in the high word with item
  // index 0 in the low word.
  LRESULT answer = SendMessageW(form_->Handle(), WM_MENUCHAR, MAKEWPARAM(L'o', MF_POPUP), reinterpret_cast<LPARAM>(file));
  EXPECT_EQ(answer, MAKELRESULT(0, MNC_EXECUTE));
  // Disabled items and captions without that accelerator are not chosen.
  EXPECT_EQ(SendMessageW(form_->Handle(), WM_MENUCHAR, MAKEWPARAM(L'x', MF_POPUP), reinterpret_cast<LPARAM>(file)), 0);
  // A WM_COMMAND carrying Open1's command ID reaches its OnClick through the form, without any
  // menu being shown.
  SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(Item(L"Open1")->Command(), 0), 0);
  EXPECT_EQ(form_->opens, 1);
}

TEST(DialogCharTest, AnUnhandledCharacterKeyReachesTheForm) {
  TForm* form = new TForm(Application);
  form->SetBounds(150, 150, 240, 140);
  auto* button = new TButton(form);
  button->SetParent(form);
  button->SetBounds(10, 10, 80, 25);
  auto* edit = new TEdit(form);
  edit->SetParent(form);
  edit->SetBounds(10, 50, 120, 22);
  std::vector<std::pair<WPARAM, bool>> chars;  // character, Alt held
  TWndMethod previous = form->WindowProc;
  form->WindowProc = [&](TMessage& m) {
    // A handled CM_DIALOGCHAR gets Result 1 and is not passed on. The Alt state is read as the
    // message arrives, which tells Alt+K apart from a plain M.
    if (m.Msg == CM_DIALOGCHAR) {
      chars.push_back({m.WParam, GetKeyState(VK_MENU) < 0});
      m.Result = 1;
      return;
    }
    previous(m);
  };
  form->Show();
  SetForegroundWindow(form->Handle());
  // The button takes no characters, so K and M reach the form as CM_DIALOGCHAR.
  button->SetFocus();
  PressKey('K', {VK_MENU});
  ASSERT_TRUE(PumpUntil([&] { return !chars.empty(); }));
  EXPECT_EQ(chars[0].first, static_cast<WPARAM>(L'k'));
  EXPECT_TRUE(chars[0].second);
  PressKey('M');
  ASSERT_TRUE(PumpUntil([&] { return chars.size() > 1; }));
  EXPECT_EQ(chars[1].first, static_cast<WPARAM>(L'm'));
  EXPECT_FALSE(chars[1].second);
  // Typing into an edit is the edit's.
  edit->SetFocus();
  PressKey('Q');
  EXPECT_TRUE(PumpUntil([&] { return edit->Text() == L"q"; }));
  // Still two entries: the Q typed into the edit produced no CM_DIALOGCHAR.
  EXPECT_EQ(chars.size(), 2u);
  form->WindowProc = previous;
  delete form;
}

}  // namespace
