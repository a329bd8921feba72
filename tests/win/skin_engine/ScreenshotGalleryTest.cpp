// The windows a user meets, skinned, each photographed into build/screenshots/ once the screen
// shows what it painted: the main window in each category, the error box, the save and open
// dialogs of the registry backup and restore, the system's colour dialog, and the control gallery
// with a drop-down of its menu bar open. The program's own dialogs have their pictures from the
// dialog-skinning tests, the menus theirs from the menu tests.
//
// Each visit also checks what a picture alone would not prove: the window was skinned when it was
// taken, the common dialogs' own controls were taken over by the skinners that know them while the
// shell's views kept their system look and still work, and a notebook page wears the skin's face.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppRegistration.h"
#include "app/dialogs/Unit5.h"
#include "framework/core/StringList.h"
#include "framework/core/Text.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/base/Component.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/base/WinControl.h"
#include "framework/ui/graphics/Color.h"
#include "framework/ui/controls/ListView.h"
#include "framework/ui/controls/SpeedButton.h"
#include "framework/ui/registry/Registry.h"
#include "skin/controls/SkinControl.h"
#include "skin/forms/WinSkinMenu.h"
#include "tests/support/Screenshot.h"
#include "tests/win/skin_engine/ActivationWatch.h"
#include "tests/win/skin_engine/MainFormFixture.h"
#include "tools/skinpreview/GalleryForm.h"

namespace {

constexpr DWORD kSkinDeadlineMs = 5000;

String ClassOf(HWND window) { return WindowClassName(window); }

// Waits until the window has handled what was sent to it and painted itself, frame included.
void PaintNow(HWND window) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// A visit goes ahead once the window's skinner is active, or once it has waited long enough to
// report that it is not.
bool SkinnedOrLate(HWND window, DWORD& firstVisit) {
  if (!firstVisit) firstVisit = GetTickCount();
  if (!ActiveSkinner(window) && GetTickCount() - firstVisit < kSkinDeadlineMs) return false;
  firstVisit = 0;
  return true;
}

void PressButton(HWND dialog, int id) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

INPUT MouseInput(POINT screen, DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  return input;
}

void ClickAt(POINT screen) {
  INPUT inputs[] = {MouseInput(screen, 0), MouseInput(screen, MOUSEEVENTF_LEFTDOWN),
                    MouseInput(screen, MOUSEEVENTF_LEFTUP)};
  SendInput(3, inputs, sizeof inputs[0]);
}

// Waits until the screen shows what the window painted at `probes` (client coordinates): under
// Wine a window's surface may reach the display a moment after the paint. The number of points
// still different at the end.
int WaitScreenCaughtUp(HWND window, const std::vector<POINT>& probes) {
  int mismatches = 0;
  PumpUntil([&] {
    mismatches = 0;
    HDC own = GetDC(window), screen = GetDC(nullptr);
    for (POINT p : probes) {
      POINT onScreen = p;
      ClientToScreen(window, &onScreen);
      mismatches += GetPixel(own, p.x, p.y) != GetPixel(screen, onScreen.x, onScreen.y);
    }
    ReleaseDC(nullptr, screen);
    ReleaseDC(window, own);
    return mismatches == 0;
  });
  return mismatches;
}

COLORREF ScreenPixel(HWND window, POINT client) {
  ClientToScreen(window, &client);
  HDC screen = GetDC(nullptr);
  const COLORREF pixel = GetPixel(screen, client.x, client.y);
  ReleaseDC(nullptr, screen);
  return pixel;
}

int CatalogueLines(int base) {
  TStringList lines;
  lines.LoadFromFile(TForm1::CataloguePath(base));
  return lines.Count();
}

// The drop-down of a form's menu bar, photographed with the form from a timer while the menu's own
// loop runs, once it has painted, and then closed.
struct DropDownShot {
  HWND Form = nullptr;
  HWND Window = nullptr;
  HMENU Menu = nullptr;
  int Ticks = 0;
};
DropDownShot dropDown;

void CALLBACK TakeDropDown(HWND, UINT, UINT_PTR, DWORD) {
  HWND window = FindWindowW(L"#32768", nullptr);
  if (!window || !IsWindowVisible(window) || dropDown.Window) return;
  if (dropDown.Ticks++ == 0) {
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    return;
  }
  dropDown.Window = window;
  dropDown.Menu = reinterpret_cast<HMENU>(SendMessageW(window, 0x01E1 /* MN_GETHMENU */, 0, 0));
  SaveWindowsScreenshot({dropDown.Form, window}, L"gallery-menu-drop-down");
  EndMenu();
}

// The main window as the program makes it: the application's main form, read from its stored
// description, whose SkinData1 loads the shipped skin and switches the manager on.
TForm1& ProgramMainForm() {
  if (!Application->MainForm()) {
    RegisterAppClasses();
    TForm1* created = nullptr;
    Application->CreateForm(created);
    created->Show();
  }
  return *dynamic_cast<TForm1*>(Application->MainForm());
}

class ScreenshotGallery : public testing::Test {
 protected:
  void SetUp() override {
    main = ProgramMainForm().Handle();
    ShowAndActivate(main);
    ASSERT_NE(WaitSkinned(main), nullptr) << "the main window was not skinned";
    ShowAndActivate(main);
    PaintNow(main);
  }
  HWND main = nullptr;
};

// Each category button clicked as a user clicks it: the list shows that category's catalogue.
TEST_F(ScreenshotGallery, MainWindowInEachCategory) {
  TForm1& form = ProgramMainForm();
  struct Case {
    TSpeedButton* button;
    int catalogue;
    const wchar_t* picture;
  };
  const Case cases[] = {{form.SpeedButton1, 100, L"main-system"},
                        {form.SpeedButton2, 200, L"main-personal"},
                        {form.SpeedButton3, 300, L"main-optimise"},
                        {form.SpeedButton4, 400, L"main-browser"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catalogue);
    const int expected = CatalogueLines(c.catalogue);
    ASSERT_GT(expected, 0);
    const RECT b = c.button->BoundsRect();
    POINT centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    ClientToScreen(main, &centre);
    form.ListView1->Items().Clear();
    ClickAt(centre);
    EXPECT_TRUE(PumpUntil([&] { return form.ListView1->Items().Count() == expected; }))
        << form.ListView1->Items().Count() << " items after the click";
    EXPECT_EQ(form.ListView1->Items()[0]->SubItems().at(0), IntToStr(c.catalogue + 1));
    PaintNow(main);
    // The screen may show the list a moment after the window has painted it (under Wine the
    // window's surface reaches the display later): the picture waits until the screen shows what
    // the list painted, at the first item's icon and label and at a corner.
    const HWND list = form.ListView1->Handle();
    RECT item{}, client{};
    item.left = LVIR_BOUNDS;
    ASSERT_TRUE(SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item)));
    GetClientRect(list, &client);
    const int midX = (item.left + item.right) / 2;
    const std::vector<POINT> probes = {{midX, item.top + 12}, {midX, item.top + 16}, {midX, item.bottom - 8},
                                       {client.right - 2, client.bottom - 2}};
    EXPECT_EQ(WaitScreenCaughtUp(list, probes), 0) << "points of the list that differ on the screen";
    EXPECT_NE(ActiveSkinner(main), nullptr);
    EXPECT_TRUE(SaveWindowScreenshot(main, c.picture));
  }
}

// A registry write refused for real (the key is open for reading only) reaches the error box.
TEST_F(ScreenshotGallery, ErrorBox) {
  bool visited = false, skinned = false;
  String text;
  DWORD firstVisit = 0;
  ActivationWatch watch([&](HWND w) { return w != main && ClassOf(w) == L"#32770"; },
                        [&](HWND w) {
                          if (!SkinnedOrLate(w, firstVisit)) return false;
                          visited = true;
                          skinned = ActiveSkinner(w) != nullptr;
                          wchar_t buffer[200] = {};
                          GetDlgItemTextW(w, 0xFFFF, buffer, 200);
                          text = buffer;
                          PaintNow(w);
                          EXPECT_EQ(WaitForDisplay({w}, 5000), 0) << "points of the box differ on the screen";
                          SaveWindowScreenshot(w, L"error-box");
                          PressButton(w, IDOK);
                          return true;
                        });
  ASSERT_TRUE(watch.Ready());
  TRegistry registry(KEY_READ);
  registry.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(registry.OpenKey(L"Software", false));
  // The box's caption is the application's title: the program's, not the test binary's.
  const String title = Application->Title();
  Application->SetTitle(L"Korvel");
  try {
    registry.WriteString(L"KorvelScreenshot", L"x");
    ADD_FAILURE() << "a key opened for reading took a write";
  } catch (const ERegistryException& error) {
    Application->ShowException(error);
  }
  Application->SetTitle(title);
  ASSERT_TRUE(visited) << "no error box";
  EXPECT_TRUE(skinned);
  EXPECT_NE(text.find(L"KorvelScreenshot"), String::npos) << StringToUtf8(text);
}

// The save dialog of the registry backup and the open dialog of the restore, each cancelled. Their
// buttons, edits, combo boxes and size grip are direct children of kinds the skin engine knows;
// the shell's view and tool bar are not, and stay the system's.
TEST_F(ScreenshotGallery, RegistryFileDialogs) {
  struct Case {
    const wchar_t* picture;
    void (TForm1::*launch)();
  };
  for (const Case& c : {Case{L"save-dialog", &TForm1::BackupRegistry}, Case{L"open-dialog", &TForm1::RestoreRegistry}}) {
    SCOPED_TRACE(StringToUtf8(c.picture));
    bool visited = false, skinned = false;
    std::vector<std::string> unskinned, wronglySkinned;
    int known = 0, differing = 0;
    DWORD firstVisit = 0;
    ActivationWatch watch([&](HWND w) { return w != main && ClassOf(w) == L"#32770"; },
                          [&](HWND w) {
                            if (!SkinnedOrLate(w, firstVisit)) return false;
                            visited = true;
                            TWinSkinForm* skinner = ActiveSkinner(w);
                            skinned = skinner != nullptr;
                            PaintNow(w);
                            differing = WaitForDisplay({w}, 5000);
                            SaveWindowScreenshot(w, c.picture);
                            for (HWND child = GetWindow(w, GW_CHILD); skinner && child;
                                 child = GetWindow(child, GW_HWNDNEXT)) {
                              if (!IsWindowVisible(child)) continue;
                              String cls = ClassOf(child);
                              for (wchar_t& ch : cls) ch = static_cast<wchar_t>(towlower(ch));
                              const bool has = skinner->FindChildSkinner(child) != nullptr;
                              const LONG style = GetWindowLongW(child, GWL_STYLE);
                              const bool groupBox = cls == L"button" && (style & 0xF) == BS_GROUPBOX;
                              const bool isKnown = (cls == L"button" && !groupBox) || cls == L"edit" ||
                                                   (cls == L"combobox" && (style & 3) != CBS_SIMPLE) ||
                                                   cls == L"scrollbar" ||
                                                   (cls == L"systabcontrol32" && !(style & TCS_OWNERDRAWFIXED));
                              known += isKnown;
                              if (isKnown && !has) unskinned.push_back(StringToUtf8(cls));
                              if (!isKnown && has) wronglySkinned.push_back(StringToUtf8(cls));
                            }
                            PressButton(w, IDCANCEL);
                            return true;
                          });
    ASSERT_TRUE(watch.Ready());
    (ProgramMainForm().*c.launch)();
    ASSERT_TRUE(visited) << "no dialog";
    EXPECT_TRUE(skinned);
    EXPECT_EQ(differing, 0) << "points of the dialog differ on the screen";
    EXPECT_GE(known, 3) << "the dialog's buttons, edits and combo boxes were not found";
    EXPECT_TRUE(unskinned.empty()) << "not skinned: " << testing::PrintToString(unskinned);
    EXPECT_TRUE(wronglySkinned.empty()) << "skinned: " << testing::PrintToString(wronglySkinned);
  }
}

// The shell's file list of the skinned open dialog keeps working under the mouse: a double-click on
// a folder opens it.
TEST_F(ScreenshotGallery, OpenDialogShellListStillWorks) {
  String folder;
  int stage = 0;  // 1 once the double-click was sent
  String before;
  DWORD firstVisit = 0, sentAt = 0;
  auto folderOf = [](HWND dialog) {
    wchar_t path[MAX_PATH] = {};
    SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(path));
    return String(path);
  };
  ActivationWatch watch([&](HWND w) { return w != main && ClassOf(w) == L"#32770"; },
                        [&](HWND w) {
                          if (!SkinnedOrLate(w, firstVisit)) return false;
                          if (stage == 0) {
                            HWND view = FindWindowExW(w, nullptr, L"SHELLDLL_DefView", nullptr);
                            HWND list = view ? FindWindowExW(view, nullptr, L"SysListView32", nullptr) : nullptr;
                            if (!list) {
                              PressButton(w, IDCANCEL);
                              return true;
                            }
                            LVFINDINFOW find{};
                            find.flags = LVFI_STRING;
                            find.psz = L"view";
                            const int index = static_cast<int>(
                                SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
                            RECT item{};
                            item.left = LVIR_ICON;
                            if (index < 0 || !SendMessageW(list, LVM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item))) {
                              PressButton(w, IDCANCEL);
                              return true;
                            }
                            before = folderOf(w);
                            POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
                            ClientToScreen(list, &at);
                            ClickAt(at);
                            ClickAt(at);
                            stage = 1;
                            sentAt = GetTickCount();
                            return false;
                          }
                          folder = folderOf(w);
                          if (folder == before && GetTickCount() - sentAt < kSkinDeadlineMs) return false;
                          PressButton(w, IDCANCEL);
                          return true;
                        });
  ASSERT_TRUE(watch.Ready());
  // The dialog opens on the current folder: the test binary's own, which holds the folder "view".
  wchar_t previous[MAX_PATH] = {}, exe[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous);
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  const String exeDir = String(exe).substr(0, String(exe).find_last_of(L'\\'));
  ASSERT_TRUE(SetCurrentDirectoryW(exeDir.c_str()));
  ProgramMainForm().RestoreRegistry();
  SetCurrentDirectoryW(previous);
  ASSERT_EQ(stage, 1) << "the folder \"view\" was not found in the dialog's list";
  EXPECT_EQ(folder.substr(folder.find_last_of(L'\\') + 1), L"view") << StringToUtf8(before) << " -> " << StringToUtf8(folder);
}

// The system's colour dialog, opened as a user opens it from the colour setting (a click on the
// swatch), then cancelled, and the colour setting closed.
TEST_F(ScreenshotGallery, ColourDialog) {
  HWND setting = nullptr, colours = nullptr;
  bool skinned = false;
  int differing = -1;
  DWORD firstVisit = 0;
  ActivationWatch watch([&](HWND w) { return ClassOf(w) == L"TForm5" || ClassOf(w) == L"#32770"; },
                        [&](HWND w) {
                          if (!SkinnedOrLate(w, firstVisit)) return false;
                          if (ClassOf(w) == L"TForm5") {
                            setting = w;
                            auto* form = dynamic_cast<TForm5*>(Screen.FindForm(w));
                            if (!form) {
                              PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0);
                              return true;
                            }
                            PaintNow(w);
                            const RECT b = form->Panel1->BoundsRect();
                            POINT centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
                            ClientToScreen(w, &centre);
                            ClickAt(centre);
                            return true;
                          }
                          // Activated before it is shown: the picture waits for it.
                          if (!IsWindowVisible(w)) return false;
                          colours = w;
                          skinned = ActiveSkinner(w) != nullptr;
                          PaintNow(w);
                          differing = WaitForDisplay({w}, 5000);
                          SaveWindowScreenshot(w, L"colour-dialog");
                          PressButton(w, IDCANCEL);
                          if (setting) PostMessageW(setting, WM_SYSCOMMAND, SC_CLOSE, 0);
                          return true;
                        });
  ASSERT_TRUE(watch.Ready());
  ProgramMainForm().ShowColorSetting(HKEY_CURRENT_USER, L"Software\\KorvelTest\\Screenshots", L"V", L"背景颜色：");
  ASSERT_NE(setting, nullptr) << "the colour setting never showed";
  ASSERT_NE(colours, nullptr) << "the click on the swatch opened no colour dialog";
  EXPECT_TRUE(skinned);
  EXPECT_EQ(differing, 0) << "points of the dialog differ on the screen";
}

// The gallery form (every control kind), shown and skinned by the program's skin manager.
struct SkinnedGallery {
  SkinnedGallery() {
    RegisterGalleryClasses();
    form = std::make_unique<TGalleryForm>(nullptr);
    form->SetLeft(40);
    form->SetTop(40);
    form->Show();
    ShowAndActivate(form->Handle());
    skinner = WaitSkinned(form->Handle());
    PaintNow(form->Handle());
  }
  ~SkinnedGallery() {
    form.reset();
    PumpFor(2 * TSkinManage::kActionInterval);
  }
  std::unique_ptr<TGalleryForm> form;
  TWinSkinForm* skinner = nullptr;
};

// A notebook page wears the skin's face colour, like the form around it and the check box on it,
// instead of the system's.
TEST_F(ScreenshotGallery, NotebookPageWearsTheSkinsFace) {
  SkinnedGallery gallery;
  ASSERT_NE(gallery.skinner, nullptr);
  auto* page = FindComponentAs<TWinControl>(*gallery.form, L"TabPage1");
  auto* check = FindComponentAs<TWinControl>(*gallery.form, L"CheckBox3");
  ASSERT_NE(page, nullptr);
  ASSERT_NE(check, nullptr);
  const COLORREF face = ColorToRGB(MainSkinData().ButtonFace);
  ASSERT_NE(face, GetSysColor(COLOR_BTNFACE)) << "the skin's face colour is the system's: nothing to see";
  EXPECT_EQ(ColorToRGB(page->Color()), face);
  // A point of the page below the check box, and the check box's background right of its text.
  RECT pageClient{}, checkClient{};
  GetClientRect(page->Handle(), &pageClient);
  GetClientRect(check->Handle(), &checkClient);
  const POINT onPage{pageClient.right - 4, pageClient.bottom - 4};
  const POINT onCheck{checkClient.right - 2, checkClient.bottom / 2};
  ASSERT_EQ(WaitScreenCaughtUp(page->Handle(), {onPage}), 0);
  ASSERT_EQ(WaitScreenCaughtUp(check->Handle(), {onCheck}), 0);
  EXPECT_EQ(ScreenPixel(page->Handle(), onPage), face);
  EXPECT_EQ(ScreenPixel(check->Handle(), onCheck), face);
}

// The gallery with the drop-down of its first menu-bar caption open.
TEST_F(ScreenshotGallery, ControlGalleryWithMenuBarDropDown) {
  SkinnedGallery gallery;
  TWinSkinForm* skinner = gallery.skinner;
  ASSERT_NE(skinner, nullptr);
  ASSERT_NE(skinner->MenuBarSkinner, nullptr);
  ASSERT_FALSE(skinner->MenuBarSkinner->Buttons.empty());
  EXPECT_EQ(WaitForDisplay({gallery.form->Handle()}, 5000), 0) << "points of the gallery differ on the screen";
  SaveWindowScreenshot(gallery.form->Handle(), L"gallery-skinned");

  TMenuBtn* first = skinner->MenuBarSkinner->Buttons.front().get();
  dropDown = {gallery.form->Handle()};
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, &TakeDropDown);
  skinner->DropDownMenu(first);
  PumpUntil([] { return dropDown.Window != nullptr; });
  KillTimer(nullptr, timer);
  ASSERT_NE(dropDown.Window, nullptr) << "the drop-down never showed";
  EXPECT_EQ(dropDown.Menu, first->SubMenu);
}

}  // namespace
