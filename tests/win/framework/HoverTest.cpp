// CM_MOUSEENTER and CM_MOUSELEAVE reach the control the cursor enters and leaves, windowed or
// not, always the leave before the next enter, and also when the cursor leaves the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "framework/ui/base/GraphicControl.h"
#include "framework/ui/controls/Panel.h"

namespace {

struct HoverTest : ::testing::Test {
  void SetUp() override {
    form = new TForm(Application);
    form->SetName(L"form");
    form->SetClientWidth(200);
    form->SetClientHeight(100);
    block = new TGraphicControl(form);
    block->SetName(L"block");
    block->SetParent(form);
    block->SetBounds(10, 10, 50, 30);
    panel = new TPanel(form);
    panel->SetName(L"panel");
    panel->SetParent(form);
    panel->SetBounds(100, 10, 80, 60);
    for (TControl* c : std::initializer_list<TControl*>{form, block, panel}) {
      c->WindowProc = [this, c, saved = c->WindowProc](TMessage& m) {
        if (m.Msg == CM_MOUSEENTER) log.push_back("enter " + Narrow(c->Name()));
        if (m.Msg == CM_MOUSELEAVE) log.push_back("leave " + Narrow(c->Name()));
        saved(m);
      };
    }
    form->HandleNeeded();
  }
  void TearDown() override { delete form; }
  static std::string Narrow(const String& s) { return std::string(s.begin(), s.end()); }

  TForm* form = nullptr;
  TGraphicControl* block = nullptr;
  TPanel* panel = nullptr;
  std::vector<std::string> log;
};

TEST_F(HoverTest, EnterAndLeaveInOrderAcrossControlsAndOutOfTheWindow) {
  SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 80));    // blank part of the form
  SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));   // over the windowless block
  SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(25, 22));   // still over it: nothing new
  SendMessageW(panel->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));    // into the panel's window
  SendMessageW(form->Handle(), WM_MOUSELEAVE, 0, 0);                   // the form's late leave: not current
  EXPECT_TRUE(panel->MouseInControl()) << "the parent's late leave took the hover from its windowed child";
  EXPECT_EQ(log.back(), "enter panel");
  SendMessageW(panel->Handle(), WM_MOUSELEAVE, 0, 0);                  // out of every window
  EXPECT_EQ(log, (std::vector<std::string>{"enter form", "leave form", "enter block", "leave block", "enter panel",
                                           "leave panel"}));
  EXPECT_FALSE(panel->MouseInControl());
  EXPECT_FALSE(block->MouseInControl());
}

TEST_F(HoverTest, LeavingTheWindowFromAWindowlessControlLeavesIt) {
  SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
  EXPECT_TRUE(block->MouseInControl());
  SendMessageW(form->Handle(), WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"enter block", "leave block"}));
  EXPECT_FALSE(block->MouseInControl());
}

TEST_F(HoverTest, FreeingTheHoveredControlForgetsIt) {
  SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
  delete block;
  block = nullptr;
  log.clear();
  SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 80));
  EXPECT_EQ(log, (std::vector<std::string>{"enter form"}));
}

}  // namespace
