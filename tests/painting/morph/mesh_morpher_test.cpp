/*
 * Drives the morpher of the baked rock with simulated fingers and observes the result through
 * vertex displacement, the audio log, the wrinkle list and the recorded Plonks. Finger positions
 * are chosen in world units and projected to the screen, and the rock responds to them when the
 * next frame is stepped. Tests that loop over rows reset the morpher for each one, so that a dent
 * left by one row does not enter the numbers of the next.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/components/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "rock_fixture.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {
namespace {

using Engine::AnimationCurve;
using Engine::Vector2;
using Engine::Vector3;

// A single key gives the same value at every distance, which takes the falloff out of the expected
// numbers.
AnimationCurve Flat(float value) { return AnimationCurve({{0, value}}); }

TEST_F(RockTest, AFingerThatStartsOnTheUiNeverDeforms) {
  // The press at y = 50 lies in the band that counts as UI. The ten steps then carry the finger to
  // the rock's centre, so a dent would mean that the UI test had been repeated along the way
  // instead of being settled when the touch began.
  Engine::Input::SetOverUiTest([](Vector2 screen) { return screen.y < 100; });
  const Vector2 centre = ScreenOf({0, 0, 0});
  const int finger = Press({centre.x, 50});
  Frame();
  // It slides onto the rock and stays there.
  for (int step = 1; step <= 10; ++step) {
    MoveTo(finger, {centre.x, 50 + (centre.y - 50) * static_cast<float>(step) / 10});
    Frame();
  }
  Frames(20);
  EXPECT_EQ(MaxDisplacement(), 0);
  EXPECT_TRUE(controller->Plonks.empty());
  EXPECT_TRUE(wrinkles->Wrinkles().empty());
}

TEST_F(RockTest, KeepMorphingOutsideHoldsAFingerThatSlidesOffTheRock) {
  // The rim is measured from the rest vertices in a thin band around y = 0, and the finger
  // positions below are relative to it, so the test does not depend on the exact size of the baked
  // rock.
  float edge = 0;
  for (Vector3 vertex : WorldRest())
    if (std::abs(vertex.y) < 0.05F) edge = std::max(edge, vertex.x);
  const Vector2 off = ScreenOf({edge + 0.15F, 0, 0});
  ASSERT_FALSE(Engine::Physics::Raycast(camera->ScreenPointToRay(off))) << "the finger ends off the rock";

  for (bool keep : {false, true}) {
    auto tuning = Tuning();
    tuning->keepMorphingOutside = keep;
    morpher->Configuration = tuning;
    morpher->Reset();
    const int finger = Press(ScreenOf({edge - 0.3F, 0, 0}));
    Frames(10);
    // The finger stops just inside the rim for a frame before it leaves, so it goes from the rock
    // to empty space in one short move.
    MoveTo(finger, ScreenOf({edge - 0.1F, 0, 0}));
    Frame();
    MoveTo(finger, off);
    // Sixty frames give a dent that was let go time to spring back, so the two thresholds separate
    // a held dent from a recovered one.
    Frames(60);
    if (keep) {
      EXPECT_GT(MaxDisplacement(), 0.02F) << "still pressing the rim";
    } else {
      EXPECT_LT(MaxDisplacement(), 0.003F) << "let go at the edge";
    }
    Lift(finger);
    Frame();
  }
}

TEST_F(RockTest, PaintMorphIsAFifthAsDeepSeventyPercentAsWideAndATenthInPullAndDrag) {
  // Flat curves and a full hold, so that one frame of a finger shows its working strengths unmixed with the spring.
  auto pressing = Tuning();
  pressing->fingerPressCurve = pressing->fingerAttractCurve = Flat(1);
  pressing->fingerSwipeCurve = Flat(0);
  pressing->fixedDuringSwipe = 1;
  pressing->fingerPressStrength = 0.5F;
  pressing->fingerPressLimit = 1;
  pressing->attractFactor = 50;
  pressing->maxSwipeDistance = 10;
  pressing->fingerRadius = 0.6F;
  // The copy keeps the flat press curve but zeroes the press strength and the pull, so the drag is
  // the only thing left that moves a vertex.
  auto dragging = std::make_shared<MeshMorpherConfiguration>(*pressing);
  dragging->fingerPressStrength = 0;
  dragging->attractFactor = 0;
  dragging->fingerSwipeCurve = Flat(1);
  const Vector3 centre(0.1F, 0.2F, 0);
  const Vector3 step(0.05F, 0, 0);
  const float effect = 1 - 0.05F / 3;  // the drag's distance from where the touch began

  // The second row is the first one scaled: press strength 0.5 / 5 = 0.1, pull 0.5 / 10 = 0.05,
  // radius 0.6 * 0.7 = 0.42, and a tenth of the drag.
  const struct {
    bool paint;
    float depthStep, pull, drag, reach;
  } rows[] = {{false, 0.5F * 0.13F, 0.5F, effect, 0.6F}, {true, 0.1F * 0.13F, 0.05F, 0.1F * effect, 0.42F}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.paint ? "paint morph" : "full");
    morpher->SetIsPaintMorph(row.paint);
    const std::vector<Vector3> rest = WorldRest();

    morpher->Configuration = pressing;
    morpher->Reset();
    int finger = Press(ScreenOf(centre));
    Frame();
    std::vector<Vector3> now = WorldVertices();
    int inside = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
      if (rest[i].z > -0.05F) continue;  // the front only: the back is pressed less
      const Vector2 toFinger = Vector2(centre) - Vector2(rest[i]);
      const float distance = glm::length(toFinger);
      const Vector3 moved = now[i] - rest[i];
      // Both radii cover a distance below 0.4, so depth and pull are exact there in both rows.
      // Between 0.44 and 0.58 a vertex is inside the full radius of 0.6 but outside the painting
      // radius of 0.42. Vertices close to either radius are left out, where rounding could decide
      // the result.
      if (distance < 0.4F) {
        ++inside;
        EXPECT_NEAR(moved.z, row.depthStep, 1e-4F) << i;
        EXPECT_NEAR(glm::distance(Vector2(moved), toFinger * row.pull), 0, 1e-4F) << i;
      } else if (distance > 0.44F && distance < 0.58F) {
        EXPECT_EQ(glm::length(moved) > 1e-4F, row.reach > distance) << i << " at " << distance;
      }
    }
    EXPECT_GT(inside, 50);
    Lift(finger);
    Frame();

    morpher->Configuration = dragging;
    morpher->Reset();
    finger = Press(ScreenOf(centre));
    // This frame registers where the touch starts. Without it the move would not be a step of 0.05
    // but simply a touch beginning elsewhere.
    Frame();
    MoveTo(finger, ScreenOf(centre + step));
    Frame();
    now = WorldVertices();
    for (size_t i = 0; i < rest.size(); ++i) {
      if (rest[i].z > -0.05F || glm::distance(Vector2(centre), Vector2(rest[i])) > 0.4F) continue;
      // In full mode the effect is 1 - 0.05 / 3 = 0.983, so a step of 0.05 drags a vertex by about
      // 0.049; in painting mode by about 0.0049.
      EXPECT_NEAR(glm::distance(now[i], rest[i] + step * row.drag), 0, 1e-4F) << i;
    }
    Lift(finger);
    Frame();
  }
}

TEST_F(RockTest, PaintMorphMakesNoSoundsAndNoWrinkles) {
  for (bool paint : {false, true}) {
    SCOPED_TRACE(paint ? "paint morph" : "full");
    morpher->SetIsPaintMorph(paint);
    morpher->Reset();
    audio->Log.clear();
    audio->Moves = audio->NoMoves = 0;
    const int finger = Press(ScreenOf({0, 0, 0}));
    // Forty frames is a long enough hold for the lift to sound as a release and not as a tap.
    Frames(40);
    // Counted while the finger is still down, so that a wrinkle already let go cannot be mistaken
    // for a pressing one.
    const size_t pressingWrinkles = wrinkles->Wrinkles().size();
    Lift(finger);
    Frames(2);
    const std::vector<std::string> sounds =
        paint ? std::vector<std::string>{} : std::vector<std::string>{"press", "release"};
    EXPECT_EQ(audio->Sounds(), sounds);
    EXPECT_EQ(audio->Moves > 0, !paint);
    EXPECT_EQ(pressingWrinkles, paint ? 0u : 1u);
    EXPECT_GT(MaxDisplacement(), 0) << "it still dents";
  }
}

TEST_F(RockTest, TouchingFeedsTheWrinkleAtTheHitAndReleasesItOnTheLift) {
  const int finger = Press(ScreenOf({0.3F, -0.2F, 0}));
  Frames(3);
  ASSERT_EQ(wrinkles->Wrinkles().size(), 1u);
  // This reference is read again after the lift. That relies on a release keeping the wrinkle in
  // the list and only ending its pressing.
  const WrinkleData& wrinkle = *wrinkles->Wrinkles().front();
  const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(ScreenOf({0.3F, -0.2F, 0})));
  ASSERT_TRUE(hit);
  EXPECT_EQ(wrinkle.pos, hit->TextureCoord);
  EXPECT_TRUE(wrinkle.pressing);
  Lift(finger);
  Frame();
  EXPECT_FALSE(wrinkle.pressing);
  EXPECT_EQ(wrinkles->PressingWrinkle(wrinkle.fingerIndex), nullptr);
  // One touch may add several entries to Plonks, but just one of them is true, and it is the last.
  EXPECT_EQ(controller->Plonks.back(), true) << "told of the lift";
  EXPECT_EQ(std::count(controller->Plonks.begin(), controller->Plonks.end(), true), 1);
}

TEST_F(RockTest, TheOnboardingFingerDentsAndSoundsButIsNotTheUsers) {
  Engine::Object& panelObject = Engine::Object::Create("FingerPanel");
  Engine::Object& pointer = Engine::Object::Create("FingerTarget", &panelObject.GetTransform());
  auto& panel = panelObject.AddComponent<FingerPanel>();
  panel.FingerTarget = &pointer.GetTransform();
  const Vector2 centre = ScreenOf({0, 0, 0});
  // The pointer's transform holds screen pixels here, not world units, so the projected centre
  // goes in unchanged with z = 0.
  pointer.GetTransform().SetPosition({centre, 0});
  PlonketUI::FingerPanel = &panel;

  panel.SetState(FingerPanel::State::PLONK);
  Frames(40);
  EXPECT_GT(MaxDisplacement(), 0.05F);
  EXPECT_EQ(audio->Sounds(), std::vector<std::string>{"press"});
  EXPECT_TRUE(controller->Plonks.empty());
  EXPECT_FALSE(morpher->IsFingerTouching());

  panel.SetState(FingerPanel::State::OFF);
  // Silence comes one frame after the release: the first frame after OFF still lists the finger
  // and plays its release, and the second finds no finger and calls NoMove.
  const int noMoves = audio->NoMoves;
  Frame();
  EXPECT_EQ(audio->Sounds(), (std::vector<std::string>{"press", "release"})) << "processed once as lifting";
  EXPECT_EQ(audio->NoMoves, noMoves) << "still in the frame's list";
  Frame();
  EXPECT_EQ(audio->NoMoves, noMoves + 1) << "gone from the list";
  Frames(60);
  EXPECT_EQ(audio->Sounds().size(), 2u);
  EXPECT_LT(MaxDisplacement(), 0.003F);
  EXPECT_TRUE(controller->Plonks.empty());
}

TEST_F(RockTest, AFrameStepCountsAsAtMostAFifthOfAUnit) {
  // The cap shows in the last row alone, where a step of 0.5 counts as 0.2. The finger is active
  // at 0.1 but not at 0.03, so the threshold lies somewhere between the two.
  const struct {
    float step, counted;
    bool active;
  } rows[] = {{0.03F, 0.03F, false}, {0.1F, 0.1F, true}, {0.5F, 0.2F, true}};
  for (const auto& row : rows) {
    morpher->Reset();
    const int finger = Press(ScreenOf({-0.3F, 0, 0}));
    Frame();
    MoveTo(finger, ScreenOf({-0.3F + row.step, 0, 0}));
    Frame();
    EXPECT_NEAR(audio->LastMoveSpeed, row.counted, 1e-4F) << row.step;
    EXPECT_EQ(morpher->IsFingerActive(), row.active) << row.step;
    Lift(finger);
    Frame();
  }
}

TEST_F(RockTest, TouchSoundsKeepTheirSpacing) {
  struct Touch {
    int down, up;
    float x;
  };
  // Times are frame numbers, and the rows bracket each limit. A lift after 6 frames taps, after 18
  // is silent and after 42 releases. A second press 18 frames after the first is dropped, while
  // one 36 frames after it sounds. A second release is dropped 10 frames after the first but
  // sounds 32 frames after it; in those two rows the second press, at frame 10, is itself too
  // early to sound.
  const struct {
    const char* name;
    std::vector<Touch> touches;
    std::vector<std::string> sounds;
  } rows[] = {
      {"a quick tap", {{0, 6, 0}}, {"press", "tap"}},
      {"a short touch", {{0, 18, 0}}, {"press"}},
      {"a held touch", {{0, 42, 0}}, {"press", "release"}},
      {"presses too close", {{0, 6, 0}, {18, 24, 0}}, {"press", "tap", "tap"}},
      {"presses far enough apart", {{0, 6, 0}, {36, 42, 0}}, {"press", "tap", "press", "tap"}},
      {"releases too close", {{0, 40, -0.3F}, {10, 50, 0.3F}}, {"press", "release"}},
      {"releases far enough apart", {{0, 40, -0.3F}, {10, 72, 0.3F}}, {"press", "release", "release"}},
  };
  for (const auto& row : rows) {
    morpher->Reset();
    // The idle frames put the sounds of the previous row further back than either spacing, so the
    // first press of this row is free to sound.
    Frames(60);
    audio->Log.clear();
    std::vector<int> fingers(row.touches.size());
    // The loop runs past the latest lift, at frame 72, so no finger stays down into the next row.
    for (int frame = 0; frame <= 80; ++frame) {
      for (size_t i = 0; i < row.touches.size(); ++i) {
        if (row.touches[i].down == frame) fingers[i] = Press(ScreenOf({row.touches[i].x, 0, 0}));
        if (row.touches[i].up == frame) Lift(fingers[i]);
      }
      Frame();
    }
    EXPECT_EQ(audio->Sounds(), row.sounds) << row.name;
  }
}

TEST_F(RockTest, ReleaseVolumeFallsWithTheDistanceFromTheTouchStart) {
  const int finger = Press(ScreenOf({-0.6F, 0, 0}));
  Frames(10);
  for (int step = 1; step <= 6; ++step) {
    MoveTo(finger, ScreenOf({-0.6F + 0.2F * static_cast<float>(step), 0, 0}));
    Frame();
  }
  Frames(30);
  Lift(finger);
  Frame();
  ASSERT_EQ(audio->Sounds().back(), "release");
  const float effect = 1 - 1.2F / 3;  // 1.2 units from the start, the effect fading to 0 at 3
  // The effect is 1 - 0.4 = 0.6, and the volume is its square, 0.36.
  EXPECT_NEAR(audio->Log.back().Value, effect * effect, 1e-3F);
}

TEST_F(RockTest, SwitchingOffRestsEveryVertexAtOnceAndKeepsItAtRest) {
  const int finger = Press(ScreenOf({0, 0, 0}));
  Frames(20);
  ASSERT_GT(MaxDisplacement(), 0.05F);
  const int noMoves = audio->NoMoves;
  morpher->SetIsActive(false);
  const auto rest = morpher->RestPositions();
  const auto vertices = [&] {
    return std::vector<Vector3>(morpher->Mesh()->Vertices().begin(), morpher->Mesh()->Vertices().end());
  };
  // Compared exactly and before another frame runs, so the spring has no chance to bring the
  // vertices back by itself.
  EXPECT_EQ(vertices(), std::vector<Vector3>(rest.begin(), rest.end()));
  EXPECT_EQ(audio->NoMoves, noMoves + 1) << "silenced";
  EXPECT_TRUE(wrinkles->Wrinkles().empty());
  Frames(10);  // the finger is still down
  EXPECT_EQ(vertices(), std::vector<Vector3>(rest.begin(), rest.end()));
  Lift(finger);
  Frame();
}

TEST_F(RockTest, TheMorphActionHearsTheDentGrow) {
  std::vector<float> growth;
  morpher->SetMorphAction([&](float value) { growth.push_back(value); });
  const int finger = Press(ScreenOf({0, 0, 0}));
  Frames(30);
  ASSERT_FALSE(growth.empty());
  // Growth of 0.01 or less must not reach the action, which keeps it quiet once the held dent has
  // nearly settled.
  for (float value : growth) EXPECT_GT(value, 0.01F);
  const size_t whilePressing = growth.size();
  Lift(finger);
  Frames(10);
  EXPECT_EQ(growth.size(), whilePressing) << "a shrinking dent calls nothing";
}

}  // namespace
}  // namespace Tessary::Testing
