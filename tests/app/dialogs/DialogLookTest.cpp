// What each dialog is when it shows: its class, caption, client size, font, items, where the focus
// starts, that it belongs to the main window (which is disabled meanwhile), and that it is gone
// once its showing ended.
#include "tests/app/dialogs/DialogTestSupport.h"

#include "framework/ui/base/Application.h"
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Font.h"
#include "framework/ui/controls/Label.h"

namespace {

// One row per dialog: the expected class name, how to open it from the main window, and what it
// must show. An empty items list skips the radio-group checks. A null focused name expects the
// focus on the group's first radio button, so such rows need a RadioGroup1.
struct LookCase {
  const char* cls;
  std::function<void(TForm1&)> launch;
  const wchar_t* caption;
  int clientWidth, clientHeight;
  const wchar_t* fontName;
  int fontHeight;
  int charset;
  std::vector<String> items;  // radio texts as shown
  const wchar_t* focused;     // the control that has the focus at first
};

// GetClassNameW cuts a longer name to fit the 64-character buffer, so the class comparisons rely
// on short class names.
String WindowClass(HWND w) {
  wchar_t name[64] = {};
  GetClassNameW(w, name, 64);
  return name;
}

TEST_F(DialogTest, EachDialogShowsAsDescribedAndIsFreedAfterwards) {
  const std::vector<LookCase> cases = {
      {"TForm2", [](TForm1& f) { f.ShowIntegerChoice(HKEY_CURRENT_USER, L"Software\\KorvelTest\\Look", L"允许", L"禁止", L"V", 0); },
       L"设置对话框", 389, 164, L"宋体", -13, GB2312_CHARSET, {L"允许", L"禁止"}, L"BitBtn1"},
      {"TForm3", [](TForm1& f) { f.ShowDumpSetting(); }, L"垃圾文件管理", 283, 265, L"宋体", -13, GB2312_CHARSET,
       {L"不产生垃圾文件", L"内存中全部内容都产生垃圾文件", L"内存中重要内容产生垃圾文件", L"内存中64K的内容产生垃圾文件"}, nullptr},
      {"TForm4", [](TForm1& f) { f.ShowStringChoice(HKEY_CURRENT_USER, L"Software\\KorvelTest\\Look", L"是", L"否", L"Y", L"N", L"V"); },
       L"设置", 413, 172, L"MS Sans Serif", -11, DEFAULT_CHARSET, {L"是", L"否"}, nullptr},
      {"TForm5", [](TForm1& f) { f.ShowColorSetting(HKEY_CURRENT_USER, L"Software\\KorvelTest\\Look", L"V", L"背景颜色："); },
       L"设置", 254, 205, L"宋体", -13, GB2312_CHARSET, {}, L"BitBtn1"},
  };
  // The ownership checks in the step only mean something if the fixture's window is the
  // application's main form, which is the one the dialogs attach to.
  ASSERT_EQ(Application->MainForm(), form1);
  // When KORVEL_HOLD_DIALOGS is present in the environment, each dialog stays up for 3000 ms so a
  // person can look at it. Otherwise holdMs is 0 and the wait loop at the end of the step never
  // iterates.
  const DWORD holdMs = GetEnvironmentVariableW(L"KORVEL_HOLD_DIALOGS", nullptr, 0) ? 3000 : 0;
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.cls);
    HWND dialog = nullptr;
    // Counted before the launch so the step can expect exactly one more component, and the checks
    // after Launch can expect the same count again.
    const int componentsBefore = form1->ComponentCount();
    // The step runs while the dialog is showing. It stores the handle in dialog so that, after
    // Launch returns, the test can prove the window was destroyed.
    Step look = [&](TCustomForm& f) {
      dialog = f.Handle();
      EXPECT_EQ(Narrow(f.ClassName()), c.cls);
      EXPECT_EQ(Narrow(WindowClass(dialog)), c.cls);
      EXPECT_EQ(f.Caption(), c.caption);
      RECT client;
      GetClientRect(dialog, &client);
      // GetClientRect always reports left and top as zero, so right and bottom are the client
      // width and height.
      EXPECT_EQ(client.right, c.clientWidth);
      EXPECT_EQ(client.bottom, c.clientHeight);
      EXPECT_EQ(f.Font()->Name(), c.fontName);
      EXPECT_EQ(f.Font()->Height(), c.fontHeight);
      EXPECT_EQ(f.Font()->Charset(), c.charset);
      // The main window owns the dialog while it shows, as a component and as a window.
      EXPECT_EQ(f.Owner(), form1);
      EXPECT_EQ(form1->ComponentCount(), componentsBefore + 1);
      EXPECT_EQ(GetWindow(dialog, GW_OWNER), form1->Handle()) << "the dialog's window does not belong to the main window";
      EXPECT_FALSE(IsWindowEnabled(form1->Handle())) << "the main window is disabled while a dialog shows";
      if (!c.items.empty()) {
        auto* group = FindComponentAs<TRadioGroup>(f, L"RadioGroup1");
        ASSERT_EQ(group->ItemCount(), static_cast<int>(c.items.size()));
        // Texts are read from each button's own window, so the check covers what is on screen.
        // Only button 0 may be checked, matching ItemIndex 0.
        for (int i = 0; i < group->ItemCount(); ++i) {
          wchar_t text[64] = {};
          GetWindowTextW(group->Buttons(i)->Handle(), text, 64);
          EXPECT_EQ(String(text), c.items[static_cast<size_t>(i)]);
          EXPECT_EQ(SendMessageW(group->Buttons(i)->Handle(), BM_GETCHECK, 0, 0), i == 0 ? BST_CHECKED : BST_UNCHECKED);
        }
        EXPECT_EQ(group->ItemIndex(), 0);
      }
      const HWND expectedFocus = c.focused ? ControlHandle(f, c.focused)
                                           : FindComponentAs<TRadioGroup>(f, L"RadioGroup1")->Buttons(0)->Handle();
      EXPECT_EQ(GetFocus(), expectedFocus);
      // Both buttons of every dialog must carry a 70 by 25 glyph whose transparent colour equals
      // its bottom-left pixel at (0, 24).
      for (const wchar_t* name : {L"BitBtn1", L"BitBtn2"}) {
        TBitmap* glyph = FindComponentAs<TBitBtn>(f, name)->Glyph();
        EXPECT_EQ(glyph->Width(), 70);
        EXPECT_EQ(glyph->Height(), 25);
        EXPECT_EQ(glyph->TransparentColor(), glyph->PixelColor(0, 24));
      }
      // Only the TForm5 row has a label and a panel to compare.
      if (std::string(c.cls) == "TForm5") {
        EXPECT_EQ(FindComponentAs<TLabel>(f, L"Label1")->Caption(), L"背景颜色：");
        // The dialog's own background: the button face, the skin's while the skin recolours both.
        EXPECT_EQ(FindComponentAs<TPanel>(f, L"Panel1")->Color(), f.Color());
      }
      // ProcessMessages keeps the dialog painted while it is held. The unsigned subtraction keeps
      // the elapsed time right even if GetTickCount wraps.
      for (DWORD start = GetTickCount(); GetTickCount() - start < holdMs;) Application->ProcessMessages();
    };
    // The look step runs first, then the close box ends the showing. Everything after this line
    // checks the state once the dialog is gone.
    Launch([&] { c.launch(*form1); }, {look, act::CloseBox()});
    EXPECT_FALSE(IsWindow(dialog)) << "the dialog's window outlived its showing";
    // Besides the main window, no form may remain.
    EXPECT_EQ(Screen.FormCount(), 1);
    EXPECT_EQ(form1->ComponentCount(), componentsBefore);
    EXPECT_TRUE(IsWindowEnabled(form1->Handle()));
  }
}

}  // namespace
