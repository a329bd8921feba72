// MDI: a framework form with fsMDIForm holds fsMDIChild forms in its MDI client, and the system's
// MDI procedures run beneath the framework's (activation, maximising, the client's size).
#include <gtest/gtest.h>

#include "framework/core/Exceptions.h"
#include "framework/ui/base/Application.h"
#include "framework/ui/base/Form.h"
#include "tests/support/DialogWatcher.h"

namespace {

TCustomForm* NewChild(const String& caption) {
  auto* child = new TForm(Application);
  child->SetFormStyle(TFormStyle::fsMDIChild);
  child->SetBounds(10, 10, 160, 100);
  child->SetCaption(caption);
  child->Show();
  return child;
}

TEST(MdiTest, FrameWithChildren) {
  auto* frame = new TForm(Application);
  frame->SetFormStyle(TFormStyle::fsMDIForm);
  frame->SetBounds(30, 30, 500, 360);
  frame->Show();
  HWND client = frame->ClientHandle();
  ASSERT_TRUE(IsWindow(client));
  EXPECT_EQ(ClassNameOf(client).size(), 9u);
  EXPECT_EQ(_wcsicmp(ClassNameOf(client).c_str(), L"MDIClient"), 0);
  EXPECT_EQ(GetParent(client), frame->Handle());
  EXPECT_EQ(frame->ActiveMDIChild(), nullptr);

  TCustomForm* first = NewChild(L"一");
  TCustomForm* second = NewChild(L"二");
  for (TCustomForm* child : {first, second}) {
    EXPECT_EQ(GetParent(child->Handle()), client);
    EXPECT_TRUE(GetWindowLongPtrW(child->Handle(), GWL_EXSTYLE) & WS_EX_MDICHILD);
    EXPECT_TRUE(IsWindowVisible(child->Handle()));
  }
  ASSERT_EQ(frame->MDIChildCount(), 2);
  EXPECT_EQ(frame->MDIChildren(0), first);
  EXPECT_EQ(frame->MDIChildren(1), second);
  EXPECT_EQ(frame->ActiveMDIChild(), second);

  // Activation and maximising go through the client and the child's system procedure.
  SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first->Handle()), 0);
  EXPECT_EQ(frame->ActiveMDIChild(), first);
  SendMessageW(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(first->Handle()), 0);
  EXPECT_TRUE(IsZoomed(first->Handle()));
  RECT clientArea, childArea;
  GetClientRect(client, &clientArea);
  GetClientRect(first->Handle(), &childArea);
  EXPECT_EQ(childArea.right, clientArea.right);
  SendMessageW(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(first->Handle()), 0);
  EXPECT_FALSE(IsZoomed(first->Handle()));

  // The frame procedure keeps the client over the whole client area of the frame.
  frame->SetBounds(frame->Left(), frame->Top(), 600, 420);
  RECT frameArea, clientRect;
  GetClientRect(frame->Handle(), &frameArea);
  GetWindowRect(client, &clientRect);
  EXPECT_EQ(clientRect.right - clientRect.left, frameArea.right);
  EXPECT_EQ(clientRect.bottom - clientRect.top, frameArea.bottom);

  // A child that goes leaves the client's list and the next one becomes active.
  delete first;
  EXPECT_EQ(frame->MDIChildCount(), 1);
  EXPECT_EQ(frame->ActiveMDIChild(), second);
  delete second;
  EXPECT_EQ(frame->MDIChildCount(), 0);
  EXPECT_EQ(frame->ActiveMDIChild(), nullptr);
  delete frame;
}

TEST(MdiTest, ChildWithoutAnMdiFrameIsRefusedWithAClearMessage) {
  TForm child(nullptr);
  child.SetFormStyle(TFormStyle::fsMDIChild);
  try {
    child.HandleNeeded();
    FAIL() << "an MDI child was created without a frame";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message.find(L"MDI"), String::npos);
  }
  EXPECT_FALSE(child.HandleAllocated());
}

TEST(MdiTest, StyleCannotSwitchIntoOrOutOfMdiOnceTheWindowExists) {
  TForm form(nullptr);
  form.HandleNeeded();
  EXPECT_THROW(form.SetFormStyle(TFormStyle::fsMDIForm), Exception);
  form.SetFormStyle(TFormStyle::fsStayOnTop);  // not an MDI change: accepted
  EXPECT_EQ(form.FormStyle(), TFormStyle::fsStayOnTop);
}

}  // namespace
