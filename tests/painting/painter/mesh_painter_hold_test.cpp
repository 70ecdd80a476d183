/*
 * Simulated fingers press a small painted rock, stay down for a stretch of game time and lift, and
 * painter, magnifier and palette are checked at each stage. In free paint a hold past the
 * threshold should show the area's colour and hand it to the palette on release; in
 * paint-by-numbers the release should paint instead. Two tests follow the threshold itself, which
 * is global input state that an enabled painter overrides and has to give back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/settings/game_settings.h"
#include "engine/input/input.h"
#include "game/tessary_manager.h"
#include "painting/capture/capture_viewer.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/painter/painted_rock_fixture.h"
#include "ui/create/color_palette.h"
#include "ui/create/undo_redo_panel.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {
namespace {

using State = CaptureViewer::State;

/// Free paint over a painting with area 1 in basic1, area 2 in the guide colour, area 3 unpainted; holds begin after
/// 0.5 s.
class PainterHoldTest : public Testing::PaintedRockTest {
 protected:
  void SetUp() override {
    PaintedRockTest::SetUp();
    Bind(NewPainting("Pebble", {{1, "basic1"}, {2, "guide1"}}));
    // Differs from the colours on the rock, so a capture shows as a change to basic1 and a refused
    // one as basic4 staying in place.
    ColorPalette::Color = Color("basic4");
  }
  int Down(int x, int y) {
    const int finger = Engine::Input::AddSimulatedFinger(ScreenOf(x, y));
    // The frame lets the painter see the press before the caller moves or lifts the finger.
    Frame();
    return finger;
  }
  void Up(int finger) {
    Engine::Input::RemoveSimulatedFinger(finger);
    Frame();
  }
};

TEST_F(PainterHoldTest, HoldOverAPaintedAreaShowsItsColourAndHandsItToThePaletteOnRelease) {
  const int finger = Down(3, 12);
  Run(0.45);
  EXPECT_FALSE(painter->FingerHeld()) << "before the threshold";
  // 0.45 s plus 0.1 s passes the 0.5 s threshold; the 0.3 s after that let the magnifier finish
  // growing.
  Run(0.1);
  EXPECT_TRUE(painter->FingerHeld());
  EXPECT_EQ(magnifier->CurrentState(), State::GROW);
  Run(0.3);
  EXPECT_EQ(magnifier->CurrentState(), State::IDLE);
  EXPECT_EQ(ColorPalette::Color, Color("basic4")) << "nothing is handed over before the release";
  Up(finger);
  EXPECT_EQ(ColorPalette::Color, Color("basic1"));
  EXPECT_FALSE(painter->FingerHeld());
  EXPECT_EQ(magnifier->CurrentState(), State::HIDE);
  EXPECT_FALSE(painter->IsColoring()) << "a hold is no tap";
}

TEST_F(PainterHoldTest, HoldCapturesNothingWhereThereIsNoPaletteColour) {
  // The cases are functions because each finger must go down after its round's SetUp, which makes
  // the camera that ScreenOf reads.
  const std::pair<const char*, std::function<int()>> holds[] = {
      {"a guide colour", [this] { return Down(12, 12); }},
      {"an unpainted area", [this] { return Down(3, 3); }},
      {"over the interface",
       [this] {
         const int finger = Down(3, 12);
         Engine::Input::SetOverUiTest([](Engine::Vector2) { return true; });
         return finger;
       }},
      {"with a second finger down",
       [this] {
         const int finger = Down(3, 12);
         Run(0.6);
         // At 0.6 s the first finger is already past the threshold, so the second one has to end a
         // running hold, not just prevent one.
         Down(12, 12);
         return finger;
       }},
  };
  for (const auto& [what, hold] : holds) {
    TearDown();
    SetUp();
    const int finger = hold();
    Run(0.9);
    EXPECT_NE(magnifier->CurrentState(), State::IDLE) << what;
    EXPECT_NE(magnifier->CurrentState(), State::GROW) << what;
    Up(finger);
    EXPECT_EQ(ColorPalette::Color, Color("basic4")) << what;
    EXPECT_FALSE(painter->FingerHeld()) << what;
  }
}

TEST_F(PainterHoldTest, FingerThatTravelledThirtyCanvasUnitsStartsNoHold) {
  const std::pair<float, bool> scales[] = {{1, true}, {4, false}};
  for (auto [canvasScale, holds] : scales) {
    TearDown();
    SetUp();
    PlonketUI::canvasScaleFactor = canvasScale;
    const int finger = Down(3, 12);
    // The finger moves 10 pixels, which count as 10 units at scale 1 and 40 at scale 4, so only
    // the second passes the limit of 30. The 0.6 s wait is long enough in both rounds, leaving
    // distance to decide.
    Engine::Input::MoveSimulatedFinger(finger, ScreenOf(3, 12) + Engine::Vector2(10, 0));
    Run(0.6);
    EXPECT_EQ(painter->FingerHeld(), holds) << "10 pixels at canvas scale " << canvasScale;
    Up(finger);
  }
}

TEST_F(PainterHoldTest, EnabledPainterImposesItsHoldThresholdAndGivesBackTheOldOne) {
  painter->SetEnabled(false);
  // Set while the painter is disabled, so 0.8 s is the value it finds on enabling and must restore
  // later.
  Engine::Input::SetHoldSeconds(0.8F);
  Settings().MeshInteractions.PaintingFingerHeldThreshold = 0.2F;
  painter->SetEnabled(true);
  EXPECT_FLOAT_EQ(Engine::Input::HoldSeconds(), 0.2F);
  const int finger = Down(3, 12);
  // 0.25 s is past the painter's 0.2 s but far short of 0.8 s, so a hold here proves that the
  // imposed threshold is in force.
  Run(0.25);
  EXPECT_TRUE(painter->FingerHeld());
  Up(finger);
  painter->SetEnabled(false);
  EXPECT_FLOAT_EQ(Engine::Input::HoldSeconds(), 0.8F);
}

TEST_F(PainterHoldTest, RebuiltRockKeepsThePaintersHoldThresholdUntilTheLastPainterGoes) {
  painter->SetEnabled(false);
  Engine::Input::SetHoldSeconds(0.8F);
  Settings().MeshInteractions.PaintingFingerHeldThreshold = 0.2F;
  painter->SetEnabled(true);
  // A rebuild makes the new rock at once; the old one's hooks run at the end of the frame.
  Engine::Object& rebuilt = Engine::Object::Instantiate(painter->GetObject());
  // Old and new painter are both enabled until the frame ends, so the old one's late disabling
  // must not bring back 0.8 s while the copy still needs 0.2 s.
  Engine::Object::Destroy(painter->GetObject());
  Frame();
  EXPECT_FLOAT_EQ(Engine::Input::HoldSeconds(), 0.2F) << "while the new rock's painter is enabled";
  Engine::Object::Destroy(rebuilt);
  Frame();
  EXPECT_FLOAT_EQ(Engine::Input::HoldSeconds(), 0.8F) << "once no painter is enabled";
  // The component went with the original rock, so the pointer must not be used again.
  painter = nullptr;
}

TEST_F(PainterHoldTest, LiftEndsTheHoldAlsoWhilePaintingIsOff) {
  const int finger = Down(3, 12);
  Run(0.9);
  ASSERT_TRUE(painter->FingerHeld());
  painter->SetIsActive(false);
  EXPECT_EQ(magnifier->CurrentState(), State::HIDE) << "switching off hides the magnifier";
  EXPECT_FALSE(PlonketUI::UndoRedoPanel->IsActive()) << "and, in free paint, the undo and redo buttons";
  // The lift has to be noticed even while painting is off; otherwise the held state would stick
  // and spoil the next finger's hold.
  Up(finger);
  EXPECT_FALSE(painter->FingerHeld());
  EXPECT_EQ(ColorPalette::Color, Color("basic4")) << "nothing is captured while off";

  painter->SetIsActive(true);
  const int next = Down(3, 12);
  Run(0.6);
  EXPECT_TRUE(painter->FingerHeld()) << "the next finger can hold";
  Up(next);
  EXPECT_EQ(ColorPalette::Color, Color("basic1"));
}

TEST_F(PainterHoldTest, PaintByNumbersHoldPaintsOnReleaseLikeATap) {
  TearDown();
  SetUp();
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  Bind(NewPainting("Pebble", {}, true));
  PaintByNumbersManager::SelectedColorIndex = 2;
  PaintByNumbersManager::SelectedColor = Color("basic3");
  // Texel (11, 3) belongs to area 0, but it touches the one-texel areas 4 at (12, 4) and 5 at (11,
  // 2), both listed under basic3. The release must therefore reach a neighbouring area, as the
  // check on area 4 shows.
  const int finger = Down(11, 3);
  Run(0.9);
  EXPECT_TRUE(painter->FingerHeld());
  EXPECT_EQ(magnifier->CurrentState(), State::OFF) << "no magnifier in paint-by-numbers";
  EXPECT_FALSE(painter->IsColoring());
  Up(finger);
  EXPECT_TRUE(painter->IsColoring());
  EXPECT_EQ(painter->GetPlonketData()->GetColorID(1, 4), "basic3");
}

}  // namespace
}  // namespace Tessary
