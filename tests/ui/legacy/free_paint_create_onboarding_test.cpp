/*
 * Runs the free-paint lesson frame by frame and checks its two stages: a finger that points at the
 * rock until an area is painted, and colour buttons that bounce in turns until a colour is picked.
 * The tests play the user by setting the palette's Painted and UserChangedColor flags directly.
 * SetUp gives the lesson short delays, and Bounces turns frames into bounce times that stay
 * comparable from one call to the next.
 */
#include "ui/legacy/free_paint_create_onboarding.h"

#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "engine/animation/animation_assets.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "ui/create/create_area_fixture.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/palette/create_element_button.h"

namespace Tessary::Testing {
namespace {

/// The shipped create area in free paint with its palette open, the finger, a rock on screen, and colour buttons
/// whose animators keep each "Bounce" until the test reads it.
class FreePaintLessonTest : public CreateAreaTest {
 protected:
  void SetUp() override {
    CreateAreaTest::SetUp();
    rock = &Engine::Object::Create("Rock");
    TessaryManager::SetCurrentRock(rock, nullptr);
    finger = &OpenFreePaintWithFinger(1);

    Engine::AnimatorController keeper;
    keeper.Parameters.push_back({.Name = "Bounce", .Type = Engine::AnimatorParameterType::Trigger});
    // The single state has no transitions, so nothing uses the trigger up and it stays set until
    // Bounces resets it.
    keeper.States.push_back({.Name = "Rest"});
    Engine::AnimationAssets::Add("test/bounce_keeper.json", keeper);
    for (const auto& button : palette->ColorButtons()) button->Animator()->SetController("test/bounce_keeper.json");
    ASSERT_GE(palette->ColorButtons().size(), 2U);

    lesson = &Engine::Object::Create("Lessons").AddComponent<FreePaintCreateOnboarding>();
    lesson->FingerClick = {.Delay = 0.5F, .Type = FingerPanel::PointType::Click};
    // Steps that frames of 1/64 s add up to exactly.
    lesson->FreePaintButtonsAnimation = {.InitialDelay = 0.5F, .InBetweenDelay = 0.25F, .RepeatedDelay = 1};
  }
  void TearDown() override {
    // The current rock is static state and would otherwise still refer to this test's rock in the
    // next one.
    TessaryManager::SetCurrentRock(nullptr, nullptr);
    Engine::AnimationAssets::Clear();
    CreateAreaTest::TearDown();
  }

  /// Runs `seconds` of frames and answers, per colour button, the times since the start at which it bounced.
  std::map<int, std::vector<double>> Bounces(double seconds) {
    std::map<int, std::vector<double>> bounced;
    // The tolerance keeps a rounding error in `seconds` from costing an extra frame.
    for (double passed = 0; passed < seconds - 1e-9;) {
      Frame();
      passed += 1.0 / 64;
      const auto& buttons = palette->ColorButtons();
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        Engine::Animator* animator = buttons[i]->Animator();
        if (!animator->GetBool("Bounce")) continue;
        bounced[static_cast<int>(i)].push_back(elapsed + passed);
        // Reset as soon as it is noted, so that the button's next bounce counts as a new one.
        animator->ResetTrigger("Bounce");
      }
    }
    elapsed += seconds;
    return bounced;
  }

  FingerPanel* finger = nullptr;
  Engine::Object* rock = nullptr;
  FreePaintCreateOnboarding* lesson = nullptr;
  double elapsed = 0;
};

TEST_F(FreePaintLessonTest, TheFingerPointsAtTheRockAndTheNextButtonsStayAwayUntilAnAreaIsPainted) {
  IndexedColoringCreatePanel& numbers = *area->IndexedColoringCreatePanel;
  const Engine::RoutineHandle running = lesson->StartOnboarding();
  EXPECT_FALSE(Shown("HomeButton"));
  Advance(0.6);
  EXPECT_EQ(finger->CurrentState(), FingerPanel::State::POINT_BUTTON);
  EXPECT_EQ(finger->pointTo.Get(), &rock->GetTransform());
  EXPECT_EQ(finger->pointType, FingerPanel::PointType::Click);

  // No frame runs between this call and the check, so the lesson has to hide the button within the
  // call itself.
  numbers.ShowNextButton(true);
  EXPECT_FALSE(numbers.NextButton->ActiveSelf()) << "hidden again at once";
  Advance(2);
  EXPECT_EQ(finger->CurrentState(), FingerPanel::State::POINT_BUTTON) << "it waits for a painted area";

  palette->Painted = true;
  Frame();
  EXPECT_EQ(finger->CurrentState(), FingerPanel::State::OFF);
  EXPECT_TRUE(Shown("HomeButton"));
  numbers.ShowNextButton(true);
  EXPECT_TRUE(numbers.NextButton->ActiveSelf()) << "the lesson no longer listens";
  Frame();
  EXPECT_FALSE(running.IsRunning()) << "with no painting session on, the lesson ends";
}

TEST_F(FreePaintLessonTest, ButtonsBounceInTurnsPassAfterPassUntilAColourIsPicked) {
  lesson->StartOnboarding();
  // Painted before the first frame, so the finger stage does not hold the bounces up and their
  // times count from about zero.
  palette->Painted = true;
  const int count = static_cast<int>(palette->ColorButtons().size());
  // One pass is the initial delay, a step for each button and the closing delay. With 4 buttons
  // that is 0.5 + 1 + 1 = 2.5 s: bounces at 0.5, 0.75, 1 and 1.25, and the next pass begins
  // bouncing at 3.
  const double pass = 0.5 + 0.25 * count + 1;
  auto bounced = Bounces(2 * pass);
  ASSERT_EQ(static_cast<int>(bounced.size()), count);
  for (int i = 0; i < count; ++i) {
    ASSERT_EQ(bounced[i].size(), 2U) << i;
    EXPECT_NEAR(bounced[i][0], 0.5 + 0.25 * i, 1.0 / 32) << i;
    EXPECT_NEAR(bounced[i][1] - bounced[i][0], pass, 1e-6) << i;
  }

  // Picked during the third pass, after its first bounce: that pass still ends, and no other starts.
  Bounces(0.5 + 0.125);
  palette->UserChangedColor = true;
  // Three passes' time leaves ample room for a fourth pass to show up, had one started.
  bounced = Bounces(3 * pass);
  EXPECT_EQ(static_cast<int>(bounced.size()), count - 1) << "the rest of the third pass";
  for (const auto& [button, times] : bounced) EXPECT_EQ(times.size(), 1U) << button;
}

}  // namespace
}  // namespace Tessary::Testing
