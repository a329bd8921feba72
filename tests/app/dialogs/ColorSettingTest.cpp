// The colour dialog through its launcher: picks made in the system's colour dialog (answered from
// a timer), what is written, cancel paths, and a failing write.
#include "tests/app/dialogs/DialogTestSupport.h"

#include "app/dialogs/Unit5.h"

namespace {

using namespace act;
constexpr int kRed = 706, kGreen = 707, kBlue = 708;  // the colour dialog's value edits

// Clicking Panel1 is what opens the colour dialog in these tests.
Step ClickPanel() { return [](TCustomForm& f) { PostClick(ControlHandle(f, L"Panel1")); }; }

struct Pick {
  int Answer;  // IDOK or IDCANCEL
  int R, G, B;
};

String Decimal(HWND dialog, int id) {
  wchar_t text[16] = {};
  // Up to 15 characters, enough for a decimal byte value.
  GetDlgItemTextW(dialog, id, text, 16);
  return text;
}

String SystemColorText(int index) {
  const COLORREF c = GetSysColor(index);
  // The expected text for a system colour: its current red, green and blue bytes as decimals,
  // separated by commas.
  return std::to_wstring(GetRValue(c)) + L"," + std::to_wstring(GetGValue(c)) + L"," + std::to_wstring(GetBValue(c));
}

class ColorSettingTest : public DialogTest {
 protected:
  // Answers the colour dialogs in order with the picks, recording what each one opened on.
  void PlanPicks(std::vector<Pick> picks) {
    // The lambda copies picks, so it does not depend on the caller's vector after PlanPicks
    // returns.
    onBox = [this, picks](HWND dialog, const TSeenDialog&) -> int {
      if (!GetDlgItem(dialog, kRed)) return 0;  // a "提示" or error box: the usual OK
      openedOn.push_back(Decimal(dialog, kRed) + L"," + Decimal(dialog, kGreen) + L"," + Decimal(dialog, kBlue));
      // The n-th colour dialog takes the n-th pick; when the picks run out, the last one repeats.
      // With two picks, a third dialog uses picks[1].
      const Pick& p = picks.at(std::min(openedOn.size() - 1, picks.size() - 1));
      SetDlgItemTextW(dialog, kRed, std::to_wstring(p.R).c_str());
      SetDlgItemTextW(dialog, kGreen, std::to_wstring(p.G).c_str());
      SetDlgItemTextW(dialog, kBlue, std::to_wstring(p.B).c_str());
      // IDOK keeps the values just typed in and IDCANCEL drops them.
      return p.Answer;
    };
  }
  void LaunchColor(const String& path, std::vector<Step> steps) {
    Launch([&] { form1->ShowColorSetting(HKEY_CURRENT_USER, path, L"Anchor Color", L"链接颜色："); }, std::move(steps));
  }
  std::vector<String> openedOn;
};

struct ColorCase {
  const char* what;
  std::vector<Pick> picks;
  std::vector<Step> steps;
  std::optional<String> written;
};

TEST_F(ColorSettingTest, WritesThePickedColourAsDecimalTextOnlyWhenConfirmed) {
  const std::vector<ColorCase> cases = {
      {"red", {{IDOK, 255, 0, 0}}, {ClickPanel(), ClickOk()}, L"255,0,0"},
      {"mixed", {{IDOK, 0, 128, 255}}, {ClickPanel(), ClickOk()}, L"0,128,255"},
      {"white", {{IDOK, 255, 255, 255}}, {ClickPanel(), ClickOk()}, L"255,255,255"},
      {"black", {{IDOK, 0, 0, 0}}, {ClickPanel(), ClickOk()}, L"0,0,0"},
      {"a second pick replaces the first", {{IDOK, 1, 2, 3}, {IDOK, 40, 50, 60}},
       {ClickPanel(), ClickPanel(), ClickOk()}, L"40,50,60"},
      {"a cancelled second pick keeps the first", {{IDOK, 0, 128, 255}, {IDCANCEL, 9, 9, 9}},
       {ClickPanel(), ClickPanel(), ClickOk()}, L"0,128,255"},
      {"Enter after a pick means OK", {{IDOK, 10, 20, 30}}, {ClickPanel(), Key(VK_RETURN)}, L"10,20,30"},
      {"关闭 after a pick writes nothing", {{IDOK, 255, 0, 0}}, {ClickPanel(), ClickCancel()}, std::nullopt},
      {"Esc after a pick writes nothing", {{IDOK, 255, 0, 0}}, {ClickPanel(), Key(VK_ESCAPE)}, std::nullopt},
      {"the close box after a pick writes nothing", {{IDOK, 255, 0, 0}}, {ClickPanel(), CloseBox()}, std::nullopt},
  };
  for (const ColorCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchKey scratch;
    openedOn.clear();
    PlanPicks(c.picks);
    LaunchColor(scratch.Sub(L"Settings"), c.steps);
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, scratch.Sub(L"Settings"), L"Anchor Color"), c.written);
    // Each colour dialog counts as one box, plus one confirmation box when a value was written;
    // two picks followed by OK expect three boxes.
    EXPECT_EQ(boxes.size(), openedOn.size() + (c.written ? 1 : 0));
    if (c.written) {
      EXPECT_EQ(boxes.back(), (TBoxSeen{L"提示", L"修改完成"}));
    }
    // Each new dialog starts on black, never on the panel's colour.
    ASSERT_FALSE(openedOn.empty());
    EXPECT_EQ(openedOn[0], L"0,0,0");
  }
}

// The panel's colour as the screen shows it, in the written form.
Step RecordPanelColour(String& seen) {
  return [&seen](TCustomForm& f) {
    const HWND panel = ControlHandle(f, L"Panel1");
    RECT r{};
    GetClientRect(panel, &r);
    const HDC dc = GetDC(panel);
    // The centre pixel of the panel's client area stands for the colour on screen.
    const COLORREF c = GetPixel(dc, r.right / 2, r.bottom / 2);
    ReleaseDC(panel, dc);
    // Red, green and blue as decimals, the same form the setting stores.
    seen = std::to_wstring(GetRValue(c)) + L"," + std::to_wstring(GetGValue(c)) + L"," + std::to_wstring(GetBValue(c));
  };
}

TEST_F(ColorSettingTest, ConfirmedWithoutAPickWritesTheColourThatIsSeen) {
  String seen;
  // With no colour dialog opened, OK and Enter both have to store exactly the colour the panel
  // shows.
  for (const auto& [what, confirm] : std::vector<std::pair<const char*, Step>>{{"OK", ClickOk()}, {"Enter", Key(VK_RETURN)}}) {
    SCOPED_TRACE(what);
    ScratchKey scratch;
    seen.clear();
    LaunchColor(scratch.Sub(L"Settings"), {RecordPanelColour(seen), confirm});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, scratch.Sub(L"Settings"), L"Anchor Color"), seen);
    EXPECT_EQ(BoxesSeen(), (std::vector<TBoxSeen>{{L"提示", L"修改完成"}}));
  }
}

TEST_F(ColorSettingTest, ColourTextResolvesSystemColoursAndSpellsEachByte) {
  // A COLORREF holds red in its low byte, so 0x0000FF gives 255,0,0 and 0xFF8000 gives 0,128,255.
  EXPECT_EQ(ColorText(0x0000FF), L"255,0,0");
  EXPECT_EQ(ColorText(0xFF8000), L"0,128,255");
  // System colour constants become the current RGB of that system colour, not the constant's own
  // value.
  EXPECT_EQ(ColorText(clBtnFace), SystemColorText(COLOR_BTNFACE));
  EXPECT_EQ(ColorText(clHighlight), SystemColorText(COLOR_HIGHLIGHT));
}

TEST_F(ColorSettingTest, ClosesAfterAFailingWrite) {
  ScratchKey scratch;
  RawCreate(HKEY_CURRENT_USER, scratch.Sub(L"Locked"));
  LockKey(HKEY_CURRENT_USER, scratch.Sub(L"Locked"), true);
  PlanPicks({{IDOK, 255, 0, 0}});
  LaunchColor(scratch.Sub(L"Locked"), {ClickPanel(), ClickOk()});
  // Two boxes: the colour dialog, then the error box in place of a confirmation.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], (TBoxSeen{ErrorBoxCaption(), FailedWriteText(L"Anchor Color")}));
  EXPECT_FALSE(closedByForce);
  EXPECT_FALSE(ReadString(HKEY_CURRENT_USER, scratch.Sub(L"Locked"), L"Anchor Color"));
}

}  // namespace
