// The tweaks that open a dialog (choices, colours, the input box), run by id and driven with clicks
// and keys inside the dialog's modal loop, against the real registry of the prefix: what opens, what
// is written (type and data), the box that follows, cancel paths and real failing writes.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "framework/core/Text.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/controls/Edit.h"
#include "framework/ui/controls/Label.h"
#include "framework/ui/controls/RadioButton.h"
#include "framework/ui/controls/RadioGroup.h"
#include "tests/app/tweaks/TweakFixture.h"
#include "tests/support/ModalDriver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Step = ModalDriver::Step;

// Steps are built here and run later by ModalDriver against the open dialog's form; each lambda
// captures its argument by value so it outlives the call that built it.
HWND ControlHandle(TCustomForm& form, const wchar_t* name) { return FindComponentAs<TWinControl>(form, name)->Handle(); }

Step ClickButton(const wchar_t* name) {
  return [name](TCustomForm& f) { PostClick(ControlHandle(f, name)); };
}
// Clicks the radio button at index item of RadioGroup1, so the group's item order decides which
// value a tweak writes.
Step Pick(int item) {
  return [item](TCustomForm& f) { PostClick(FindComponentAs<TRadioGroup>(f, L"RadioGroup1")->Buttons(item)->Handle()); };
}
// Goes to whichever control has focus, so VK_RETURN and VK_ESCAPE reach whatever the dialog itself
// does with Enter and Esc.
Step Key(WORD key) {
  return [key](TCustomForm&) { PostKeyToFocus(key); };
}
// The close box: a way out besides the buttons and Esc.
Step CloseBox() {
  return [](TCustomForm& f) { PostCloseBox(f.Handle()); };
}
// Replaces the offered default outright; an empty text leaves the edit empty.
Step Type(const String& text) {
  return [text](TCustomForm& f) { FindComponentAs<TEdit>(f, L"Edit")->SetText(text); };
}

// What the dialog showed when it opened.
struct TOpened {
  String Caption;
  std::vector<String> Items;  // radio items
  // Starts at -2 so a dialog without RadioGroup1 can be told from any index a group reports,
  // including 0.
  int ItemIndex = -2;
  String Prompt;              // input box
  String Text;                // input box: the edit's text
  String Label;               // colour dialog
};

// A message box seen after the dialog; memberwise equality lets ElementsAre compare whole boxes.
struct TBox {
  String Caption;
  String Text;
  bool operator==(const TBox&) const = default;
};
// Found by gtest through argument-dependent lookup and used in failure messages, so a mismatching
// box prints as readable caption and text.
void PrintTo(const TBox& b, std::ostream* os) { *os << "[" << Narrow(b.Caption) << "] " << Narrow(b.Text); }

const String kErrorBoxSuffix = L".";

class DialogTweakTest : public TweakTest {
 protected:
  // Runs the tweak; the first step looks at the dialog, then `steps` act in it.
  void Drive(int id, std::vector<Step> steps) {
    // Reset before every run so a field the next dialog lacks keeps its default instead of the
    // previous run's value.
    opened = TOpened{};
    // Inserted in front so it runs first, while the dialog still shows what it opened with, before
    // any step changes the selection or text.
    steps.insert(steps.begin(), [this](TCustomForm& f) {
      opened.Caption = f.Caption();
      // dynamic_cast gives null when the component is missing or of another class, so each kind of
      // dialog fills only its own fields.
      if (auto* group = dynamic_cast<TRadioGroup*>(f.FindComponent(L"RadioGroup1"))) {
        opened.Items = group->Items();
        opened.ItemIndex = group->ItemIndex();
      }
      if (auto* prompt = dynamic_cast<TLabel*>(f.FindComponent(L"Prompt"))) opened.Prompt = prompt->Caption();
      if (auto* edit = dynamic_cast<TEdit*>(f.FindComponent(L"Edit"))) opened.Text = edit->Text();
      if (auto* label = dynamic_cast<TLabel*>(f.FindComponent(L"Label1"))) opened.Label = label->Caption();
    });
    // Counted after the inspecting step is added, so the StepsRun check below includes it.
    const size_t count = steps.size();
    ModalDriver driver(std::move(steps));
    RunTweak(id);
    // Cleared on every run: boxes only ever holds the boxes of the latest Drive.
    boxes.clear();
    for (const TSeenDialog& d : driver.Boxes()) boxes.push_back({d.Caption, d.Text});
    for (const String& f : driver.Failures()) ADD_FAILURE() << Narrow(f);
    // Fewer steps run than given means the dialog closed early, for example when a confirm closes
    // it before a later step.
    EXPECT_EQ(driver.StepsRun(), count) << "the dialog closed before its last step";
    // The driver had to close the dialog itself; together with the check above this pins down
    // exactly when the dialog closes.
    EXPECT_FALSE(driver.ClosedByForce()) << "the dialog was still open after its last step";
  }

  static TBox ErrorBox(const String& valueName) {
    // The expected box of a failed value write, titled with the application title: for
    // "AutoReboot" the text is Failed to set data for 'AutoReboot' followed by kErrorBoxSuffix.
    return {Application->Title(), L"Failed to set data for '" + valueName + L"'" + kErrorBoxSuffix};
  }

  TOpened opened;
  std::vector<TBox> boxes;
};

// The two confirmations that follow a successful write; each tweak's tests fix which one it shows.
const TBox kChanged{L"提示", L"修改完成"};
const TBox kSet{L"提示", L"设置完成"};

// ---- integer two-choice (TForm2) ----

struct IntegerChoice {
  // The id passed to RunTweak.
  int Id;
  HKEY Root;
  const wchar_t* Key;
  const wchar_t* Value;
  const wchar_t* First;
  const wchar_t* Second;
  // Added to the chosen index: with Base 1 the first item writes 1 and the second 2.
  DWORD Base;
};
const wchar_t* const kAdvanced = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
const wchar_t* const kCrashControl = L"SYSTEM\\CurrentControlSet\\Control\\CrashControl";
const wchar_t* const kSessionManager = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager";
// One row per integer tweak: its target value, the two radio captions in order, and the base.
const IntegerChoice kIntegerChoices[] = {
    {103, HKEY_LOCAL_MACHINE, kCrashControl, L"AutoReboot", L"不自动重启", L"自动重启", 0},
    {104, HKEY_CURRENT_USER, kAdvanced, L"Hidden", L"显示隐藏文件", L"不显示隐藏文件", 1},
    {105, HKEY_CURRENT_USER, kAdvanced, L"HideFileExt", L"不显示文件扩展名", L"显示文件扩展名", 0},
    {106, HKEY_CURRENT_USER, kAdvanced, L"ShowSuperHidden", L"不隐藏受保护文件", L"隐藏受保护文件", 0},
    {109, HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer", L"NoSetFolders",
     L"可以使用控制面板", L"禁止使用控制面板", 0},
    {201, HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\policies\\Explorer", L"LockTaskbar",
     L"不锁定任务栏", L"锁定任务栏", 0},
    {202, HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer",
     L"NorecentDocsHistory", L"不加锁", L"加锁", 0},
    {203, HKEY_CURRENT_USER, L"Control Panel\\Desktop\\WindowMetrics", L"MaxAnimate", L"关闭动画功能", L"开启动画功能", 0},
    {204, HKEY_CURRENT_USER, L"Control Panel\\Desktop\\WindowMetrics", L"MinAnimate", L"关闭动画功能", L"开启动画功能", 0},
    {206, HKEY_CURRENT_USER, kAdvanced, L"HideIcons", L"不隐藏桌面图标", L"隐藏桌面图标", 0},
    {207, HKEY_CURRENT_USER, kAdvanced, L"StartMenuRun", L"禁止运行项", L"可用运行项", 0},
    {208, HKEY_CURRENT_USER, kAdvanced, L"StartMenuLogoff", L"禁止注销项", L"可用注销项", 0},
    {301, HKEY_LOCAL_MACHINE, kSessionManager, L"ProtectionMod", L"允许用户访问虚拟内容", L"不允许用户访问虚拟内容", 0},
    {303, HKEY_LOCAL_MACHINE, kSessionManager, L"SafeDllSearchMode", L"先当前后系统文件夹", L"先系统后当前文件夹", 0},
    {409, HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Cache", L"Persistent",
     L"关闭IE时清空临时文件", L"关闭IE时不清空临时文件", 0},
};

TEST_F(DialogTweakTest, IntegerChoicesOpenOnTheFirstItemAndWriteIndexPlusBase) {
  for (const IntegerChoice& c : kIntegerChoices) {
    SCOPED_TRACE(c.Id);
    SavedValue saved(c.Root, c.Key, c.Value);
    // Whatever the registry holds, the dialog opens on the first item.
    for (int choice : {1, 0}) {
      std::vector<Step> steps;
      // Item 0 is already selected, so choice 0 only confirms.
      if (choice == 1) steps.push_back(Pick(1));
      steps.push_back(ClickButton(L"BitBtn1"));
      Drive(c.Id, steps);
      EXPECT_EQ(opened.Caption, L"设置对话框");
      EXPECT_THAT(opened.Items, ElementsAre(c.First, c.Second));
      EXPECT_EQ(opened.ItemIndex, 0);
      // For tweak 104 with Base 1, picking item 1 must leave 2.
      EXPECT_EQ(ReadDword(c.Root, c.Key, c.Value), c.Base + choice) << "choice " << choice;
      EXPECT_THAT(boxes, ElementsAre(kChanged));
    }
  }
}

TEST_F(DialogTweakTest, IntegerChoicesCancelledWriteNothing) {
  // Both ways pick item 1 first, so a write would leave a value behind.
  const std::vector<Step> ways[] = {{Pick(1), ClickButton(L"BitBtn2")}, {Pick(1), CloseBox()}};
  for (const IntegerChoice& c : kIntegerChoices) {
    SCOPED_TRACE(c.Id);
    SavedValue saved(c.Root, c.Key, c.Value);
    // Deleted so that any write, even of an old value, shows up as a present value.
    DeleteValue(c.Root, c.Key, c.Value);
    for (const auto& steps : ways) {
      Drive(c.Id, steps);
      EXPECT_FALSE(ReadValue(c.Root, c.Key, c.Value));
      EXPECT_THAT(boxes, IsEmpty());
    }
  }
}

// A key that refuses writing: the error box, and the dialog stays open (the second step finds it).
TEST_F(DialogTweakTest, IntegerChoiceFailingWriteShowsTheErrorAndStaysOpen) {
  const IntegerChoice& c = kIntegerChoices[0];  // 103, under HKEY_LOCAL_MACHINE
  SavedValue saved(c.Root, c.Key, c.Value);
  // The key has to exist before the lock, and the value is deleted so a write that got through
  // would be seen.
  CreateKey(c.Root, c.Key);
  DeleteValue(c.Root, c.Key, c.Value);
  WriteLock lock(c.Root, c.Key);
  // The last click only runs if the dialog is still open after the failing OK, so the StepsRun
  // check in Drive proves it stayed open; BitBtn2 then closes it.
  Drive(c.Id, {Pick(1), ClickButton(L"BitBtn1"), ClickButton(L"BitBtn2")});
  EXPECT_THAT(boxes, ElementsAre(ErrorBox(L"AutoReboot")));
  EXPECT_FALSE(ReadValue(c.Root, c.Key, c.Value));
}

// ---- string two-choice (TForm4) ----

struct StringChoice {
  int Id;
  HKEY Root;
  const wchar_t* Key;
  const wchar_t* Value;
  const wchar_t* First;
  const wchar_t* Second;
  // Written for the first item; the pairing need not follow the captions, as tweak 407 shows.
  const wchar_t* FirstValue;
  const wchar_t* SecondValue;
};
const StringChoice kStringChoices[] = {
    {309, HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Dfrg\\BootOptimizeFunction", L"Enable", L"自动优化", L"不自动优化",
     L"Y", L"N"},
    {405, HKEY_CURRENT_USER, L"Software\\Microsoft\\Internet Explorer\\Settings", L"Use Anchor Hover Color",
     L"使用悬停颜色", L"不使用悬停颜色", L"YES", L"NO"},
    // The first choice writes "NO" here.
    {407, HKEY_CURRENT_USER, L"Software\\Microsoft\\Internet Explorer\\Main", L"Show_URLinStatusBar",
     L"禁止状态栏显示Url", L"允许状态栏显示Url", L"NO", L"YES"},
};

TEST_F(DialogTweakTest, StringChoicesWriteTheStringOfTheChosenItem) {
  for (const StringChoice& c : kStringChoices) {
    SCOPED_TRACE(c.Id);
    SavedValue saved(c.Root, c.Key, c.Value);
    // Confirms the default item 0.
    Drive(c.Id, {ClickButton(L"BitBtn1")});
    EXPECT_EQ(opened.Caption, L"设置");
    EXPECT_THAT(opened.Items, ElementsAre(c.First, c.Second));
    EXPECT_EQ(opened.ItemIndex, 0);
    EXPECT_EQ(ReadString(c.Root, c.Key, c.Value), String(c.FirstValue));
    EXPECT_THAT(boxes, ElementsAre(kChanged));
    // Enter after the pick must confirm item 1 like the OK button.
    Drive(c.Id, {Pick(1), Key(VK_RETURN)});
    EXPECT_EQ(ReadString(c.Root, c.Key, c.Value), String(c.SecondValue));
    EXPECT_THAT(boxes, ElementsAre(kChanged));
    // Esc and the close box write nothing.
    DeleteValue(c.Root, c.Key, c.Value);
    Drive(c.Id, {Pick(1), Key(VK_ESCAPE)});
    Drive(c.Id, {CloseBox()});
    EXPECT_FALSE(ReadValue(c.Root, c.Key, c.Value));
    // boxes holds only the last Drive, the close-box run; the Esc run is covered by the value
    // staying absent.
    EXPECT_THAT(boxes, IsEmpty());
  }
}

// The OK button's own result closes the dialog even though the write failed.
TEST_F(DialogTweakTest, StringChoiceFailingWriteShowsTheErrorAndCloses) {
  const StringChoice& c = kStringChoices[0];  // 309, under HKEY_LOCAL_MACHINE
  SavedValue saved(c.Root, c.Key, c.Value);
  CreateKey(c.Root, c.Key);
  DeleteValue(c.Root, c.Key, c.Value);
  WriteLock lock(c.Root, c.Key);
  // One step suffices here: unlike the integer dialog, the dialog closing after the failed OK is
  // what Drive's checks accept.
  Drive(c.Id, {ClickButton(L"BitBtn1")});
  EXPECT_THAT(boxes, ElementsAre(ErrorBox(L"Enable")));
  EXPECT_FALSE(ReadValue(c.Root, c.Key, c.Value));
}

// ---- memory dump (TForm3) ----

TEST_F(DialogTweakTest, DumpSettingWritesTheIndexOfTheChosenItem) {
  SavedValue saved(HKEY_LOCAL_MACHINE, kCrashControl, L"Overwrite");
  // The index itself is written with no base: item 2 leaves 2.
  for (int item : {0, 1, 2, 3}) {
    SCOPED_TRACE(item);
    Drive(307, {Pick(item), ClickButton(L"BitBtn1")});
    EXPECT_EQ(opened.Caption, L"垃圾文件管理");
    EXPECT_THAT(opened.Items, ElementsAre(L"不产生垃圾文件", L"内存中全部内容都产生垃圾文件", L"内存中重要内容产生垃圾文件",
                                          L"内存中64K的内容产生垃圾文件"));
    EXPECT_EQ(opened.ItemIndex, 0);
    EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, kCrashControl, L"Overwrite"), DWORD(item));
    EXPECT_THAT(boxes, ElementsAre(kSet));
  }
  DeleteValue(HKEY_LOCAL_MACHINE, kCrashControl, L"Overwrite");
  // Cancel button and Esc, each after picking item 3, on a deleted value so any write would show.
  Drive(307, {Pick(3), ClickButton(L"BitBtn2")});
  Drive(307, {Pick(3), Key(VK_ESCAPE)});
  EXPECT_FALSE(ReadValue(HKEY_LOCAL_MACHINE, kCrashControl, L"Overwrite"));
  // Only the Esc run's boxes are left, since Drive clears them on each run.
  EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(DialogTweakTest, DumpSettingFailingWriteShowsTheErrorAndCloses) {
  SavedValue saved(HKEY_LOCAL_MACHINE, kCrashControl, L"Overwrite");
  CreateKey(HKEY_LOCAL_MACHINE, kCrashControl);
  DeleteValue(HKEY_LOCAL_MACHINE, kCrashControl, L"Overwrite");
  WriteLock lock(HKEY_LOCAL_MACHINE, kCrashControl);
  // OK without a pick tries to write item 0, which the lock makes fail.
  Drive(307, {ClickButton(L"BitBtn1")});
  EXPECT_THAT(boxes, ElementsAre(ErrorBox(L"Overwrite")));
  EXPECT_FALSE(ReadValue(HKEY_LOCAL_MACHINE, kCrashControl, L"Overwrite"));
}

// ---- colours (TForm5) ----

struct ColorTweak {
  int Id;
  const wchar_t* Value;
  const wchar_t* Label;
};
// All three colour values live in this one key; only the value name and the label differ.
const wchar_t* const kIeSettings = L"Software\\Microsoft\\Internet Explorer\\Settings";
const ColorTweak kColors[] = {
    {403, L"Anchor Color", L"超级链接颜色"},
    {404, L"Anchor Color Visited", L"访问过的链接的颜色"},
    {406, L"Background Color", L"网页背景色"},
};

// Confirmed without a pick: the colour the panel shows on screen (the button face, the skin's
// while the dialog is skinned).
TEST_F(DialogTweakTest, ColoursWriteTheColourSeenAsRedGreenBlue) {
  for (const ColorTweak& c : kColors) {
    SCOPED_TRACE(c.Id);
    SavedValue saved(HKEY_CURRENT_USER, kIeSettings, c.Value);
    DeleteValue(HKEY_CURRENT_USER, kIeSettings, c.Value);
    // A first run through BitBtn2 must leave the deleted value absent: that button writes nothing.
    Drive(c.Id, {ClickButton(L"BitBtn2")});
    EXPECT_FALSE(ReadValue(HKEY_CURRENT_USER, kIeSettings, c.Value));
    String seen;
    // Samples the pixel at the panel's centre while the dialog is open and formats it as decimal
    // R,G,B, for example 0,0,255 for pure blue; the tweak must write the colour as seen.
    const Step look = [&seen](TCustomForm& f) {
      const HWND panel = FindComponentAs<TWinControl>(f, L"Panel1")->Handle();
      RECT r{};
      GetClientRect(panel, &r);
      const HDC dc = GetDC(panel);
      const COLORREF face = GetPixel(dc, r.right / 2, r.bottom / 2);
      ReleaseDC(panel, dc);
      seen = IntToStr(GetRValue(face)) + L"," + IntToStr(GetGValue(face)) + L"," + IntToStr(GetBValue(face));
    };
    // look comes before BitBtn1 so the pixel is read before the dialog closes.
    Drive(c.Id, {look, ClickButton(L"BitBtn1")});
    EXPECT_EQ(opened.Caption, L"设置");
    EXPECT_EQ(opened.Label, c.Label);
    // An empty seen means look never ran, which would make the comparison below meaningless.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kIeSettings, c.Value), seen);
    EXPECT_THAT(boxes, ElementsAre(kChanged));
  }
}

TEST_F(DialogTweakTest, ColourFailingWriteShowsTheErrorAndCloses) {
  SavedValue saved(HKEY_CURRENT_USER, kIeSettings, L"Background Color");
  CreateKey(HKEY_CURRENT_USER, kIeSettings);
  DeleteValue(HKEY_CURRENT_USER, kIeSettings, L"Background Color");
  WriteLock lock(HKEY_CURRENT_USER, kIeSettings);
  // Enter confirms without a colour being picked; the lock makes the write fail.
  Drive(406, {Key(VK_RETURN)});
  EXPECT_THAT(boxes, ElementsAre(ErrorBox(L"Background Color")));
  EXPECT_FALSE(ReadValue(HKEY_CURRENT_USER, kIeSettings, L"Background Color"));
}

// ---- the input box ----

struct InputTweak {
  int Id;
  const wchar_t* Caption;
  const wchar_t* Prompt;
  const wchar_t* Default;
  HKEY Root;
  const wchar_t* Key;
  const wchar_t* Value;
  bool Number;          // REG_DWORD of the text, else REG_SZ of the text
  const wchar_t* Done;  // the box after a write
};
const wchar_t* const kUserInfo = L"Software\\Microsoft\\MS Setup (ACME)\\User Info";
const wchar_t* const kIeMain = L"SOFTWARE\\Microsoft\\Internet Explorer\\Main";
// Every prompt but 210's ends in an ideographic space and eight ASCII spaces.
const InputTweak kInputs[] = {
    {302, L"程序无响应", L"等待时间（毫秒）\u3000        ", L"3000", HKEY_USERS, L".DEFAULT\\Control Panel\\Desktop",
     L"WaitToKillAppTimeout", true, L"设置完成"},
    {304, L"程序出错", L"等待时间（毫秒）\u3000        ", L"3000", HKEY_CURRENT_USER, L"Control Panel\\Desktop",
     L"HungAppTimeout", true, L"设置完成"},
    {305, L"更改公司名", L"新的公司名\u3000        ", L"公司名", HKEY_CURRENT_USER, kUserInfo, L"DefCompany", false,
     L"修改完成"},
    {306, L"更改用户名", L"新的用户名\u3000        ", L"用户名", HKEY_CURRENT_USER, kUserInfo, L"DefName", false,
     L"修改完成"},
    {308, L"磁盘空间临界值", L"占磁盘大小（%）\u3000        ", L"10", HKEY_LOCAL_MACHINE,
     L"SYSTEM\\CurrentControlSet\\Services\\lanmanserver\\parameters", L"DiskSpacethreshold", true, L"设置完成"},
    {401, L"设置IE标题", L"IE标题名\u3000        ", L"IE标题", HKEY_LOCAL_MACHINE, kIeMain, L"Window Title", false,
     L"修改完成"},
    {402, L"设置IE起始页面", L"IE起始页面 \u3000        ", L"https://www.baidu.com/", HKEY_LOCAL_MACHINE, kIeMain,
     L"Start Page", false, L"修改完成"},
};

TEST_F(DialogTweakTest, InputTweaksOfferTheirFixedDefaultAndWriteItWhenConfirmed) {
  for (const InputTweak& c : kInputs) {
    SCOPED_TRACE(c.Id);
    SavedValue saved(c.Root, c.Key, c.Value);
    // Not what the registry holds: the fixed default.
    SetString(c.Root, c.Key, c.Value, L"旧值");
    Drive(c.Id, {Key(VK_RETURN)});
    EXPECT_EQ(opened.Caption, c.Caption);
    EXPECT_EQ(Narrow(opened.Prompt), Narrow(c.Prompt));
    EXPECT_EQ(opened.Text, c.Default);
    if (c.Number)
      EXPECT_EQ(ReadDword(c.Root, c.Key, c.Value), DWORD(StrToInt(c.Default)));
    else
      EXPECT_EQ(ReadString(c.Root, c.Key, c.Value), String(c.Default));
    EXPECT_THAT(boxes, ElementsAre(TBox{L"提示", c.Done}));
  }
}

TEST_F(DialogTweakTest, InputTweaksCancelledWriteNothing) {
  // Three ways out, each after typing 123, a valid number, so a write would be accepted.
  const std::vector<Step> ways[] = {{Type(L"123"), ClickButton(L"CancelButton")}, {Type(L"123"), Key(VK_ESCAPE)},
                                    {Type(L"123"), CloseBox()}};
  for (const InputTweak& c : kInputs) {
    SCOPED_TRACE(c.Id);
    SavedValue saved(c.Root, c.Key, c.Value);
    DeleteValue(c.Root, c.Key, c.Value);
    for (const auto& steps : ways) {
      Drive(c.Id, steps);
      EXPECT_FALSE(ReadValue(c.Root, c.Key, c.Value));
      EXPECT_THAT(boxes, IsEmpty());
    }
  }
}

struct Entry {
  int Id;
  // Replaces the offered default before OK.
  const wchar_t* Typed;
  std::optional<DWORD> Dword;   // for number inputs
  std::optional<String> Text;   // for text inputs
  // The text of the one box expected after OK.
  const wchar_t* Box;
};

TEST_F(DialogTweakTest, EnteredTextIsWrittenOrRefused) {
  // "-1" is stored as 0xFFFFFFFF in two's complement, "2147483648" is one past INT32_MAX and
  // refused, the empty text and a leading space are refused for numbers, while 305 and 401 write
  // the empty text.
  const Entry entries[] = {
      {302, L"abc", std::nullopt, std::nullopt, L"输入的时间有误"},
      {302, L"-1", 0xFFFFFFFFu, std::nullopt, L"设置完成"},
      {302, L"2147483648", std::nullopt, std::nullopt, L"输入的时间有误"},
      {302, L"", std::nullopt, std::nullopt, L"输入的时间有误"},
      {302, L" 5", std::nullopt, std::nullopt, L"输入的时间有误"},
      {304, L"abc", std::nullopt, std::nullopt, L"输入的时间有误"},
      {304, L"20000", 20000u, std::nullopt, L"设置完成"},
      {308, L"十", std::nullopt, std::nullopt, L"输入的数值有误"},
      {308, L"-2147483648", 0x80000000u, std::nullopt, L"设置完成"},
      {305, L"", std::nullopt, String(), L"修改完成"},
      {306, L"张 三", std::nullopt, String(L"张 三"), L"修改完成"},
      {401, L"", std::nullopt, String(), L"修改完成"},
      {402, L"about:blank", std::nullopt, String(L"about:blank"), L"修改完成"},
  };
  for (const Entry& e : entries) {
    // Every Id in entries is in kInputs, so the found iterator is dereferenced without an end
    // check.
    const InputTweak& c = *std::find_if(std::begin(kInputs), std::end(kInputs), [&](auto& i) { return i.Id == e.Id; });
    SCOPED_TRACE(std::to_string(e.Id) + " \"" + Narrow(e.Typed) + "\"");
    SavedValue saved(c.Root, c.Key, c.Value);
    // Deleted so a refused entry can be told from a written one.
    DeleteValue(c.Root, c.Key, c.Value);
    Drive(c.Id, {Type(e.Typed), ClickButton(L"OKButton")});
    if (c.Number) {
      // e.Dword is empty for refused input, so ReadDword must give nothing; the check below also
      // rules out a value of another type.
      EXPECT_EQ(ReadDword(c.Root, c.Key, c.Value), e.Dword);
      if (!e.Dword) {
        EXPECT_FALSE(ReadValue(c.Root, c.Key, c.Value)) << "nothing written";
      }
    } else {
      // For text tweaks every entry expects a string, and an empty String means the empty text was
      // written, not skipped.
      EXPECT_EQ(ReadString(c.Root, c.Key, c.Value), e.Text);
    }
    EXPECT_THAT(boxes, ElementsAre(TBox{L"提示", e.Box}));
  }
}

// A number input catches a failing write too and shows its own message; a text input lets the
// registry error reach the error box.
TEST_F(DialogTweakTest, FailingWritesOfInputTweaks) {
  // For 302 and 308 a locked write gives the same box as refused input, so the box alone cannot
  // tell a failed write from bad text.
  const std::pair<int, TBox> cases[] = {
      {302, {L"提示", L"输入的时间有误"}},
      {308, {L"提示", L"输入的数值有误"}},
      {305, ErrorBox(L"DefCompany")},
      {401, ErrorBox(L"Window Title")},
  };
  for (const auto& [id, box] : cases) {
    const InputTweak& c = *std::find_if(std::begin(kInputs), std::end(kInputs), [&](auto& i) { return i.Id == id; });
    SCOPED_TRACE(id);
    SavedValue saved(c.Root, c.Key, c.Value);
    CreateKey(c.Root, c.Key);
    DeleteValue(c.Root, c.Key, c.Value);
    {
      // Scoped to this Drive alone, unlike the earlier failing-write tests, where the lock lasts
      // to the end of the test.
      WriteLock lock(c.Root, c.Key);
      // Enter confirms the offered default, valid for each tweak, so only the locked key makes the
      // write fail.
      Drive(c.Id, {Key(VK_RETURN)});
    }
    EXPECT_THAT(boxes, ElementsAre(box));
    EXPECT_FALSE(ReadValue(c.Root, c.Key, c.Value));
  }
}

// ---- 210: the text beside the clock ----

const wchar_t* const kInternational = L"Control Panel\\International";

struct ClockCase {
  std::optional<String> Typed;  // nothing: the default as offered
  // Written to both S1159 and S2359.
  String Stored;
  // H:mm:ss followed by one t per ANSI byte of the text plus one: the empty text gives one t, "ab"
  // three.
  String Format;
};

TEST_F(DialogTweakTest, ClockTextIsStoredTwiceWithATimeFormatOfItsAnsiLength) {
  // The count of t follows GBK byte lengths, so another code page would change every expected
  // format.
  ASSERT_EQ(GetACP(), 936u);
  // 午a is two GBK bytes plus one, three bytes, hence four t.
  const ClockCase cases[] = {
      {std::nullopt, L"信息内容", L"H:mm:ss" + String(9, L't')},  // 8 bytes in GBK
      {String(), L"", L"H:mm:sst"},
      {String(L"ab"), L"ab", L"H:mm:ssttt"},
      {String(L"午a"), L"午a", L"H:mm:sstttt"},
  };
  SavedValue am(HKEY_CURRENT_USER, kInternational, L"S1159");
  SavedValue pm(HKEY_CURRENT_USER, kInternational, L"S2359");
  SavedValue format(HKEY_CURRENT_USER, kInternational, L"sTimeFormat");
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(Narrow(c.Stored));
    std::vector<Step> steps;
    // nullopt leaves the offered default in the edit; String() types an empty text, which is a
    // different case.
    if (c.Typed) steps.push_back(Type(*c.Typed));
    steps.push_back(ClickButton(L"OKButton"));
    Drive(210, steps);
    EXPECT_EQ(opened.Caption, L"添加信息");
    EXPECT_EQ(Narrow(opened.Prompt), Narrow(L"内容        "));
    // Every case opens on the same text, whatever the previous case stored.
    EXPECT_EQ(opened.Text, L"信息内容");
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kInternational, L"S1159"), c.Stored);
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kInternational, L"S2359"), c.Stored);
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kInternational, L"sTimeFormat"), c.Format);
    EXPECT_THAT(boxes, ElementsAre(kSet));
  }
  // A known value, so the cancelling run must leave it unchanged, not merely present.
  SetString(HKEY_CURRENT_USER, kInternational, L"S1159", L"before");
  Drive(210, {Type(L"xyz"), ClickButton(L"CancelButton")});
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kInternational, L"S1159"), String(L"before"));
  EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(DialogTweakTest, ClockTextFailingWriteShowsTheErrorOfTheFirstValue) {
  SavedValue am(HKEY_CURRENT_USER, kInternational, L"S1159");
  SavedValue pm(HKEY_CURRENT_USER, kInternational, L"S2359");
  SavedValue format(HKEY_CURRENT_USER, kInternational, L"sTimeFormat");
  // A known format before the lock, so the check below shows sTimeFormat was not rewritten once
  // S1159 failed.
  SetString(HKEY_CURRENT_USER, kInternational, L"sTimeFormat", L"HH:mm:ss");
  {
    WriteLock lock(HKEY_CURRENT_USER, kInternational);
    Drive(210, {Key(VK_RETURN)});
  }
  // A single box, for S1159, the first value written; no error for a later value follows it.
  EXPECT_THAT(boxes, ElementsAre(ErrorBox(L"S1159")));
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kInternational, L"sTimeFormat"), String(L"HH:mm:ss"));
}

}  // namespace
