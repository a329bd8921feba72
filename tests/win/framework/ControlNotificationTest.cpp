// What a control tells others about itself arrives when it is true: CM_ENABLEDCHANGED after the
// window took the new state, and the removal notification while the control is still a control
// on its parent.
#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/base/Form.h"
#include "framework/ui/base/GraphicControl.h"
#include "framework/ui/controls/Panel.h"

namespace {

TEST(ControlNotificationTest, EnabledChangedArrivesAfterTheWindowTookTheState) {
  auto form = std::make_unique<TForm>(nullptr);
  auto* panel = new TPanel(form.get());
  panel->SetParent(form.get());
  form->HandleNeeded();
  std::vector<bool> seen;
  panel->WindowProc = [&, panel, saved = panel->WindowProc](TMessage& m) {
    if (m.Msg == CM_ENABLEDCHANGED) seen.push_back(IsWindowEnabled(panel->Handle()) != FALSE);
    saved(m);
  };
  panel->SetEnabled(false);
  panel->SetEnabled(true);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// A sibling watching the controls of its owner, as a form skinner does.
class TSiblingWatcher : public TComponent {
 public:
  using TComponent::TComponent;
  bool sawControl = false;
  TWinControl* parentSeen = nullptr;
  TComponent* watched = nullptr;
  int removals = 0;
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation != TOperation::opRemove || component != watched) return;
    ++removals;
    sawControl = component->Is<TControl>();
    parentSeen = sawControl ? static_cast<TControl*>(component)->Parent() : nullptr;
  }
};

struct RemovalCase {
  const char* Kind;
  TControl* (*Create)(TComponent* owner);
};

class RemovalNotification : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemovalNotification, ArrivesWhileTheControlIsWholeAndOnce) {
  auto form = std::make_unique<TForm>(nullptr);
  auto* watcher = new TSiblingWatcher(form.get());
  TControl* control = GetParam().Create(form.get());
  control->SetParent(form.get());
  form->HandleNeeded();
  watcher->watched = control;
  delete control;
  EXPECT_EQ(watcher->removals, 1);
  EXPECT_TRUE(watcher->sawControl);
  EXPECT_EQ(watcher->parentSeen, form.get());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RemovalNotification,
    ::testing::Values(RemovalCase{"windowless", [](TComponent* o) -> TControl* { return new TGraphicControl(o); }},
                      RemovalCase{"windowed", [](TComponent* o) -> TControl* { return new TPanel(o); }}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.Kind); });

}  // namespace
