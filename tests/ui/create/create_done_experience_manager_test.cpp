/*
 * Tests the celebration at the end of a painting and the ready panel. A trigger shows the effect
 * and sets WasActivatedInFrame, which refuses further triggers until ResetExperience() or a play
 * menu request starts a new cycle. In free paint the effect stays hidden. The ready panel closes
 * by a timer of its own.
 */
#include "ui/create/create_done_experience_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "ui/create/create_area_fixture.h"
#include "ui/create/create_ready_panel.h"
#include "ui/play/play_area.h"
#include "ui/play/play_menu_panel.h"

namespace Tessary::Testing {
namespace {

class CreateDoneTest : public CreateAreaTest {
 protected:
  void SetUp() override {
    CreateAreaTest::SetUp();
    manager = CreateDoneExperienceManager::Instance();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use both
    // pointers unchecked.
    ASSERT_NE(manager, nullptr);
    effect = manager->EndOfLevelExp.Get();
    ASSERT_NE(effect, nullptr);
  }

  CreateDoneExperienceManager* manager = nullptr;
  Engine::Object* effect = nullptr;
};

TEST_F(CreateDoneTest, CelebratesOncePerCycle) {
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  EXPECT_FALSE(effect->ActiveSelf()) << "hidden at rest";
  EXPECT_TRUE(manager->TriggerExperience("CreateDonePop").has_value());
  EXPECT_TRUE(manager->WasActivatedInFrame);
  EXPECT_TRUE(effect->ActiveSelf());
  EXPECT_FALSE(manager->TriggerExperience("CreateDonePop").has_value()) << "the second request of the cycle";

  manager->StopAnimation();
  EXPECT_FALSE(effect->ActiveSelf());
  EXPECT_FALSE(manager->TriggerExperience("CreateDonePop").has_value()) << "stopping does not start a cycle";

  manager->ResetExperience();
  EXPECT_FALSE(manager->WasActivatedInFrame);
  EXPECT_TRUE(manager->TriggerExperience("CreateDonePop").has_value());
}

TEST_F(CreateDoneTest, PlayMenuRequestsStartANewCycle) {
  // The area stays inactive until its menu and ui->Play are in place, so it does not wake half
  // built.
  Engine::Object& play = Node("PlayArea", ui->GetTransform(), false);
  auto& menu = Node("PlayMenuPanel", play.GetTransform()).AddComponent<PlayMenuPanel>();
  ui->Play = &play.AddComponent<PlayArea>();
  play.SetActive(true);
  Frame();
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  const std::function<void()> requests[] = {[&] { menu.ContinueRequested.Invoke(); },
                                            [&] { menu.RepaintRequested.Invoke(); },
                                            [&] { menu.NextRockRequested.Invoke(nullptr); }};
  for (const auto& request : requests) {
    manager->TriggerExperience("CreateDonePop");
    // Guards the check after the request, which would prove nothing if the flag had not been set.
    // In later rounds it also shows that the previous request really opened a new cycle.
    ASSERT_TRUE(manager->WasActivatedInFrame);
    request();
    EXPECT_FALSE(manager->WasActivatedInFrame);
    EXPECT_FALSE(effect->ActiveSelf());
  }
}

TEST_F(CreateDoneTest, FreePaintNeverCelebrates) {
  TessaryManager::SetGameMode(GameMode::FreePaint);
  manager->TriggerExperience("CreateDoneNoIdle");
  // The wait would also expose a celebration that starts late.
  Advance(1.5);
  EXPECT_FALSE(manager->WasActivatedInFrame);
  EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(CreateDoneTest, ReadyPanelHidesItselfOnTheFirstFrameAfterTwoSeconds) {
  auto& ready = *GameUtils::DeepChild<CreateReadyPanel>(area->GetObject(), "CreateReadyPanel");
  ready.SetIsActive(true);
  // A frame of 1/64 second is exact in binary, so 128 frames add up to two seconds without
  // rounding; the next frame is the first one past the limit.
  Advance(CreateReadyPanel::ShowSeconds);
  EXPECT_TRUE(ready.IsActive()) << "two seconds exactly";
  Frame();
  EXPECT_FALSE(ready.IsActive());
  ready.SetIsActive(true);
  Advance(1);
  EXPECT_TRUE(ready.IsActive()) << "showing again starts the two seconds over";
}

}  // namespace
}  // namespace Tessary::Testing
