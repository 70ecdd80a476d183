// The onboarding finger: when it points, where, and what puts it away.
#include "ui/onboarding/finger_panel.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_reader.h"
#include "engine/ui/rect_transform.h"
#include "ui/screen_fixture.h"
#include "ui/shell/modal_panel.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {
namespace {

using State = FingerPanel::State;
using Engine::Object;

/// The shipped finger over a canvas with a button and a closed modal panel that holds a button of its own.
class FingerPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    UseShippedContent();
    // No GL here: the hand reads as missing and draws as a block.
    Engine::Assets::SetLoader<Engine::Texture>([](const std::string&) { return std::shared_ptr<Engine::Texture>(); });
    Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
    // The canvas pointer is static, so it is set before the finger is read and initialised, and
    // cleared in teardown so that it does not outlive this scene.
    PlonketUI::canvas = dynamic_cast<Engine::RectTransform*>(&canvas);
    button = &Node("PlayButton", canvas);
    button->GetTransform().SetLocalPosition({120, -200, 0});
    // Created inactive, which makes the panel closed at start. Its child button is active itself
    // but not in the hierarchy until the panel opens.
    modal = &Node("SettingsPanel", canvas, false);
    modal->AddComponent<ModalPanel>();
    modalButton = &Node("CloseButton", modal->GetTransform());
    finger =
        Engine::SceneReader::ReadTemplate("templates/onboarding/finger_panel", &canvas).GetComponent<FingerPanel>();
    finger->Init();
  }
  void TearDown() override {
    PlonketUI::canvas = nullptr;
    Engine::Assets::Reset();
    ScreenTest::TearDown();
  }

  // The target must exist and be active together with all its parents, so a finger hidden through
  // a parent also counts as not shown.
  bool FingerShown() const { return finger->FingerTarget && finger->FingerTarget->GetObject().ActiveInHierarchy(); }
  std::string AnimatorState() const { return finger->FingerAnimator->CurrentStateInfo().Name; }

  Object* button = nullptr;
  Object* modal = nullptr;
  Object* modalButton = nullptr;
  FingerPanel* finger = nullptr;
};

TEST_F(FingerPanelTest, PointsAtTheButtonOnceTheDelayIsOverWithThePointingAskedFor) {
  ASSERT_EQ(FingerPanel::Instance.Get(), finger);
  EXPECT_EQ(finger->CurrentState(), State::OFF);
  EXPECT_FALSE(FingerShown());

  finger->Point(button, 0.5F, FingerPanel::PointType::PointUp, false);
  EXPECT_EQ(finger->CurrentState(), State::DELAY);
  // 0.45 seconds stop just short of the 0.5 second delay. The further 0.1 seconds bring the total
  // to 0.55, past its end.
  Advance(0.45);
  EXPECT_FALSE(FingerShown()) << "nothing shows during the delay";
  Advance(0.1);
  EXPECT_EQ(finger->CurrentState(), State::POINT_BUTTON);
  ASSERT_TRUE(FingerShown());
  EXPECT_EQ(finger->FingerTarget->Position(), button->GetTransform().Position()) << "a UI target: its world position";
  // The animator is read one frame after the panel's own state. It is then in the fade-in, and 0.4
  // seconds later it has moved on to the loop.
  Frame();
  EXPECT_EQ(AnimatorState(), "PointUpIn");
  Advance(0.4);
  EXPECT_EQ(AnimatorState(), "PointUp") << "the fade-in leads into the loop";
  for (const std::string& line : logged)
    EXPECT_TRUE(line.starts_with("cannot load Texture")) << "only the picture is missing: " << line;
}

TEST_F(FingerPanelTest, PointsAtTheTargetsFingerPosWhenItHasOne) {
  Object& spot = Node("FingerPos", button->GetTransform());
  // The offset of 30 keeps the spot apart from the button. Without it both would share one
  // position and the last check would pass whichever was used.
  spot.GetTransform().SetLocalPosition({0, 30, 0});
  finger->Point(button, 0, FingerPanel::PointType::PointDown, false);
  Frame();
  EXPECT_EQ(finger->pointTo.Get(), &spot.GetTransform());
  EXPECT_EQ(finger->FingerTarget->Position(), spot.GetTransform().Position());
}

TEST_F(FingerPanelTest, AnInactiveTargetLeavesTheFingerAsItWas) {
  finger->Point(button, 0, FingerPanel::PointType::Click, false);
  Frame();
  ASSERT_EQ(finger->CurrentState(), State::POINT_BUTTON);
  // This button sits below the closed modal panel, so it is inactive in the hierarchy. The call is
  // dropped whole: state and target both stay those of the first Point.
  finger->Point(modalButton, 0, FingerPanel::PointType::PointDown, false);
  Frame();
  EXPECT_EQ(finger->CurrentState(), State::POINT_BUTTON);
  EXPECT_EQ(finger->pointTo.Get(), &button->GetTransform());
}

TEST_F(FingerPanelTest, AnOpeningModalPanelPutsTheFingerAwayWhetherWaitingOrPointing) {
  // After one frame a delay of 5 leaves the finger still waiting, while a delay of 0 has it
  // already pointing, so the two rounds cover both states.
  for (float delay : {5.0F, 0.0F}) {
    finger->Point(button, delay, FingerPanel::PointType::PointUp, false);
    Frame();
    modal->SetActive(true);
    // No frame runs between opening the panel and this check, so the finger has to go off at once
    // and not on its next update.
    EXPECT_EQ(finger->CurrentState(), State::OFF) << delay;
    EXPECT_FALSE(FingerShown());
    // Runs past the end of the delay, 5.1 seconds in the first round, to show that the waiting
    // request was dropped and not just held back.
    Advance(delay + 0.1);
    EXPECT_EQ(finger->CurrentState(), State::OFF) << "the delay does not bring it back";
    // Closed again for the next round, because an open modal panel would refuse the button without
    // a bypass.
    modal->SetActive(false);
  }
}

TEST_F(FingerPanelTest, WhileAModalPanelIsOpenOnlyItsOwnButtonsOrABypassGetTheFinger) {
  modal->SetActive(true);
  struct Case {
    Object* target;
    bool bypass;
    bool points;
  };
  // The outside button is refused, the same button with the bypass is accepted, and the panel's
  // own button is accepted without one.
  for (const Case& c : {Case{button, false, false}, Case{button, true, true}, Case{modalButton, false, true}}) {
    // Clears what the case before left. Otherwise the third case would find the finger still
    // pointing from the second and pass even if its own request were refused.
    finger->Hide();
    finger->Point(c.target, 0, FingerPanel::PointType::PointUp, c.bypass);
    Frame();
    EXPECT_EQ(finger->CurrentState() == State::POINT_BUTTON, c.points) << c.target->Name() << " " << c.bypass;
  }
}

TEST_F(FingerPanelTest, ATargetDestroyedDuringTheDelayIsLoggedAndTheFingerGoesOff) {
  finger->Point(button, 0.2F, FingerPanel::PointType::PointUp, false);
  // The target goes while the 0.2 second delay is still running. Advancing 0.3 seconds carries the
  // finger past the moment when it would have pointed.
  Object::Destroy(*button);
  Advance(0.3);
  EXPECT_EQ(finger->CurrentState(), State::OFF);
  EXPECT_FALSE(FingerShown());
  ASSERT_FALSE(logged.empty());
  // Only the last line is compared, since missing pictures may have logged lines of their own
  // before it.
  EXPECT_EQ(logged.back(), "FingerPanel: Trying to point to a destroyed object");
}

TEST_F(FingerPanelTest, ABannerChangePlacesAPointingFingerAgainAndLeavesAnIdleOneOff) {
  finger->BannerUpdated();
  EXPECT_EQ(finger->CurrentState(), State::OFF);
  finger->Point(button, 0, FingerPanel::PointType::PointUp, false);
  Frame();
  button->GetTransform().SetLocalPosition({120, -150, 0});
  // The button has just moved up by 50 and no frame runs before the checks, so the new position
  // can only come from this call.
  finger->BannerUpdated();
  EXPECT_EQ(finger->CurrentState(), State::POINT_BUTTON);
  EXPECT_EQ(finger->FingerTarget->Position(), button->GetTransform().Position());
}

}  // namespace
}  // namespace Tessary::Testing
