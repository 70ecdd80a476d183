/*
 * Clicks three toggles with simulated fingers, with and without a group, and checks their states,
 * check marks and the order of their announcements. The group acts when it starts, in the first
 * frame, so each test steps once before it clicks. The log holds entries such as "2on", index
 * first, in the order the listeners ran.
 */
#include "engine/ui/controls/toggle.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "controls_fixture.h"
#include "engine/ui/controls/toggle_group.h"

namespace Engine::Testing {
namespace {

/// Three toggles side by side in one group, each with a check mark graphic.
struct ToggleTest : ControlsTest {
  void SetUp() override {
    ControlsTest::SetUp();
    group = &canvas->GetObject().AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      // The centres are at -100, 0 and 100 and the boxes are 80 wide, leaving gaps of 20. Click
      // computes the same centres, so the two must change together.
      Image& box = AddImage("Toggle" + std::to_string(i), *canvas, {80, 80}, {-100.0F + 100 * i, 0});
      Image& check = AddImage("Check", box.GetTransform(), {40, 40});
      // The check mark lies over the middle of the box, where Click lands; as a non-target it
      // leaves the hit to the box.
      check.SetRaycastTarget(false);
      Toggle& toggle = box.GetObject().AddComponent<Toggle>();
      toggle.SetGraphic(&check);
      toggle.SetGroup(group);
      toggle.OnValueChanged.AddListener([this, i](bool on) { log.push_back(std::to_string(i) + (on ? "on" : "off")); });
      toggles.push_back(&toggle);
    }
  }
  void Click(int index) { Lift(Touch({-100.0F + 100 * index, 0})); }
  std::vector<bool> States() const {
    std::vector<bool> states;
    for (const Toggle* toggle : toggles) states.push_back(toggle->IsOn());
    return states;
  }

  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
};

TEST_F(ToggleTest, GroupKeepsOneOnAndShowsItsGraphic) {
  Step();
  // A group that needs one on turns the first on when it starts.
  EXPECT_THAT(States(), ::testing::ElementsAre(true, false, false));
  Click(2);
  EXPECT_THAT(States(), ::testing::ElementsAre(false, false, true));
  // The toggle being replaced announces off before the clicked one announces on.
  EXPECT_THAT(log, ::testing::ElementsAre("0on", "0off", "2on"));
  EXPECT_FALSE(toggles[0]->Graphic()->Enabled());
  EXPECT_TRUE(toggles[2]->Graphic()->Enabled());
  // Clicking the toggle that is on leaves it on while the group does not allow switching off.
  Click(2);
  EXPECT_THAT(States(), ::testing::ElementsAre(false, false, true));

  group->SetAllowSwitchOff(true);
  Click(2);
  EXPECT_THAT(States(), ::testing::ElementsAre(false, false, false));
  EXPECT_FALSE(toggles[2]->Graphic()->Enabled());
}

TEST_F(ToggleTest, WithoutAGroupEachFlipsAlone) {
  // Leaving the group before the first frame keeps toggle 0 from being turned on at the start, so
  // the log begins with the first click.
  for (Toggle* toggle : toggles) toggle->SetGroup(nullptr);
  Step();
  Click(0);
  Click(1);
  Click(0);
  EXPECT_THAT(States(), ::testing::ElementsAre(false, true, false));
  EXPECT_THAT(log, ::testing::ElementsAre("0on", "1on", "0off"));
}

}  // namespace
}  // namespace Engine::Testing
