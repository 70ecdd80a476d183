/*
 * Runs fills on a small painted rock from finger taps, direct requests, undo and redo, and the
 * burst that replays a whole painting. An accepted fill starts at once or waits in the queue; when
 * it starts, its colour goes into the painting, and the layer then shows it over the fill's
 * duration as frames pass. The tests therefore read the painting's entries, the layer's texels and
 * the painter's events separately, because an entry is complete at the start of a fill while the
 * texels lag behind it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "data/catalogue/plonket_create_data.h"
#include "data/paintings/plonket_color_saver.h"
#include "data/settings/game_settings.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/tessary_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/painter/painted_rock_fixture.h"
#include "ui/create/color_palette.h"

namespace Tessary {
namespace {

using Testing::PaintedRockTest;

class PainterFillTest : public PaintedRockTest {
 protected:
  void SetUp() override {
    PaintedRockTest::SetUp();
    // Some tests call TearDown and SetUp by hand on the same fixture object, so the counters have
    // to start over here.
    hits = 0;
    fillDurations.clear();
    painter->PaintHitProcessed.AddListener([this](PaintHit) { ++hits; });
    painter->FillingColor.AddListener([this] { fillDurations.push_back(painter->FillDurationActual()); });
  }

  std::string ColorIdOf(int area) { return painter->GetPlonketData()->GetColorID(1, area); }
  PaintHit HitOf(int area, const std::string& color) {
    PaintHit hit;
    hit.valFrom = area;
    hit.plonketColor = Color(color);
    return hit;
  }
  /// Frames until the burst has ended; the seconds that took.
  double RunBurst() {
    double elapsed = 0;
    // The limit of ten seconds ends the loop if a burst hangs; time is counted as 1/60 s a frame.
    for (; painter->IsBursting() && elapsed < 10; elapsed += 1.0 / 60) Frame();
    return elapsed;
  }

  int hits = 0;
  std::vector<float> fillDurations;
};

TEST_F(PainterFillTest, FreePaintTapFillsTheAreaUnderTheFinger) {
  Bind(NewPainting("Pebble", {}));
  const std::vector<Engine::Color32> unpainted = LayerTexels(1);
  ColorPalette::Color = Color("basic1");
  Tap(3, 12);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(ColorIdOf(1), "basic1");
  EXPECT_TRUE(painter->IsColoring());
  Run(0.5);
  EXPECT_FALSE(painter->IsColoring());
  const std::vector<Engine::Color32> painted = LayerTexels(1);
  EXPECT_TRUE(std::all_of(painted.begin(), painted.end(), [&](auto texel) { return texel == painted.front(); }));
  EXPECT_NE(painted, unpainted);
  EXPECT_EQ(LayerTexels(3), unpainted) << "only the tapped area";
  EXPECT_TRUE(palette->Painted) << "the palette hears of every fill";
  EXPECT_TRUE(Color("basic1")->Used());
  EXPECT_TRUE(Color("basic1")->Group()->Used()) << "its group too";
}

TEST_F(PainterFillTest, FreePaintTapDoesNothingWithoutSomethingToPaint) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"on the background", [this] { Tap(12, 1); }},
      {"with the area's own colour",
       [this] {
         painter->GetPlonketData()->SetColor(1, 1, "basic1", {});
         Tap(3, 12);
       }},
      {"while painting is off",
       [this] {
         painter->SetIsActive(false);
         Tap(3, 12);
       }},
      {"started over the interface",
       [this] {
         Engine::Input::SetOverUiTest([](Engine::Vector2) { return true; });
         Tap(3, 12);
       }},
  };
  for (const auto& [what, tap] : cases) {
    // gtest has already called SetUp, so TearDown comes first; the last SetUp is matched by
    // gtest's own TearDown.
    TearDown();
    SetUp();
    Bind(NewPainting("Pebble", {}));
    ColorPalette::Color = Color("basic1");
    tap();
    EXPECT_EQ(hits, 0) << what;
    EXPECT_FALSE(painter->IsColoring()) << what;
  }
}

TEST_F(PainterFillTest, PaintByNumbersTapFillsTheFirstUnpaintedAreaOfTheNumberOnTheSpiral) {
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  Bind(NewPainting("Pebble", {}, true));
  PaintByNumbersManager::SelectedColorIndex = 2;
  PaintByNumbersManager::SelectedColor = Color("basic3");
  const std::pair<int, int> tap{11, 3};  // area 0; area 4 lies up and right, area 5 straight below
  // Within a ring the spiral visits (1, 1) before (0, -1), so the upper right comes ahead of
  // straight below.
  Tap(tap.first, tap.second);
  EXPECT_EQ(ColorIdOf(4), "basic3") << "first on the spiral, though not the nearest";
  EXPECT_EQ(ColorIdOf(5), "");
  Run(0.5);
  Tap(tap.first, tap.second);
  EXPECT_EQ(ColorIdOf(5), "basic3") << "the painted area no longer counts";
  Run(0.5);
  Tap(tap.first, tap.second);
  EXPECT_EQ(hits, 2) << "no unpainted area of the number is left";

  TearDown();
  SetUp();
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  Bind(NewPainting("Pebble", {}, true));
  PaintByNumbersManager::SelectedColorIndex = 2;
  PaintByNumbersManager::SelectedColor = Color("basic3");
  Tap(2, 12);
  EXPECT_EQ(hits, 0) << "more than five texels from the number's areas, the edges wrapping";
  Settings().MeshPainting.TouchSpiralSize = 0;
  remoteInts["TouchForgiveness"] = 8;
  // The same tap missed with the configured radius, so a hit now shows that the 8 from the remote
  // value is in use.
  Tap(2, 12);
  EXPECT_EQ(hits, 1) << "radius 0 takes the remote radius";
}

TEST_F(PainterFillTest, AdmissionQueuesFourBehindTheRunningFillRefusesDuplicatesAndHurriesTheFill) {
  Bind(NewPainting("Pebble", {}));
  ASSERT_TRUE(painter->FillOrCache(HitOf(1, "basic1")));
  Run(0.2);
  EXPECT_NEAR(painter->FillTimer(), 0.2F, 1e-4F);

  // Only an equal pair of area and colour is a duplicate, so area 2 may wait twice with different
  // colours; the last request fails because four already wait.
  const std::tuple<int, const char*, bool, std::size_t> taps[] = {{2, "basic1", true, 1}, {2, "basic1", false, 1},
                                                                  {3, "basic1", true, 2}, {2, "basic2", true, 3},
                                                                  {4, "basic1", true, 4}, {5, "basic1", false, 4}};
  for (auto [area, color, accepted, waiting] : taps) {
    EXPECT_EQ(painter->FillOrCache(HitOf(area, color)), accepted) << area << " " << color;
    EXPECT_EQ(painter->QueuedCount(), waiting) << area << " " << color;
    // This also holds for the refused duplicate in the second row, so a refused request must not
    // shorten the fill again. Progress is kept: 0.2 / 0.5 = 0.4, and 0.4 * 0.025 = 0.01.
    if (area == 2 && waiting == 1) {
      EXPECT_NEAR(painter->FillTimer(), 0.01F, 1e-4F) << "40 % of the quicker fill, as 0.2 s was of 0.5 s";
      EXPECT_FLOAT_EQ(painter->FillDurationActual(), 0.025F);
    }
  }
  // The hurried fill has 0.015 s left and ends here. The shortening comes with a newly accepted
  // request, so the next fill runs its 0.5 s although three more wait.
  Run(0.1);
  EXPECT_EQ(painter->QueuedCount(), 3U);
  EXPECT_FLOAT_EQ(painter->FillDurationActual(), 0.5F) << "the next waiting fill runs at full length";
}

TEST_F(PainterFillTest, UndoRestoresThePreviousColourAndRedoPaintsAgain) {
  Bind(NewPainting("Pebble", {}));
  int steps = 0;
  painter->UndoRedoStepCompleted.AddListener([&] { ++steps; });
  ColorPalette::Color = Color("basic1");
  TapArea(1);
  Run(0.6);
  ColorPalette::Color = Color("basic2");
  TapArea(2);
  Run(0.6);
  TapArea(1);
  Run(0.6);
  EXPECT_EQ(painter->GetColoredAreaCount(), 2);

  // The fills were area 1 basic1, area 2 basic2, area 1 basic2, so the first undo gives area 1 its
  // basic1 back and the second leaves area 2 unpainted; the redos then repeat the last two fills
  // in their first order.
  const std::tuple<bool (MeshPainter::*)(), const char*, const char*, int> script[] = {
      {&MeshPainter::Undo, "basic1", "basic2", 2},
      {&MeshPainter::Undo, "basic1", "UNPAINTED", 1},
      {&MeshPainter::Redo, "basic1", "basic2", 2},
      {&MeshPainter::Redo, "basic2", "basic2", 2}};
  int step = 0;
  for (auto [action, area1, area2, colored] : script) {
    EXPECT_TRUE((painter->*action)()) << step;
    Run(0.6);
    EXPECT_EQ(ColorIdOf(1), area1) << step;
    EXPECT_EQ(ColorIdOf(2), area2) << step;
    EXPECT_EQ(painter->GetColoredAreaCount(), colored) << step;
    ++step;
  }
  EXPECT_EQ(steps, 4);
  EXPECT_FALSE(painter->Redo());

  EXPECT_TRUE(painter->Undo());
  Run(0.6);
  EXPECT_TRUE(painter->CanRedo());
  ColorPalette::Color = Color("basic3");
  TapArea(3);
  EXPECT_FALSE(painter->CanRedo()) << "a fresh fill empties the redo stack";
  for (int area = 4; area <= 5; ++area) painter->FillOrCache(HitOf(area, "basic4"));
  for (int area = 1; area <= 2; ++area) painter->FillOrCache(HitOf(area, "basic4"));
  EXPECT_EQ(painter->QueuedCount(), 4U);
  // An undo needs a place in the queue like a tap: area 3 is being filled while areas 4, 5, 1 and
  // 2 wait. The refused undo completes no step, so the count stays at 5.
  EXPECT_FALSE(painter->Undo()) << "a full queue refuses the undo";
  EXPECT_EQ(steps, 5);
}

TEST_F(PainterFillTest, UndoingAFirstPaintShowsTheUnpaintedLookAgain) {
  Bind(NewPainting("Pebble", {}));
  const std::vector<Engine::Color32> unpainted = LayerTexels(1);
  ColorPalette::Color = Color("basic1");
  TapArea(1);
  Run(0.6);
  EXPECT_NE(LayerTexels(1), unpainted);
  ASSERT_TRUE(painter->Undo());
  Run(0.6);
  EXPECT_EQ(LayerTexels(1), unpainted);
  // The entry is kept with the placeholder's id rather than removed, and the coloured count leaves
  // it out.
  EXPECT_EQ(painter->ColoredAreas().at(1), "UNPAINTED");
  EXPECT_EQ(painter->GetColoredAreaCount(), 0);
}

TEST_F(PainterFillTest, BurstRefillsEveryAreaOnceFromTheUnpaintedRockInAboutTwoSeconds) {
  auto painting = NewPainting("Pebble", {{1, "basic1"}, {2, "basic2"}, {3, "basic3"}, {4, "basic4"}, {5, "dotted1"}});
  Bind(painting);
  const std::vector<Engine::Color32> whole = LayerTexels(2);
  Bind(painting, true);
  EXPECT_TRUE(painter->IsBursting());
  // Two areas with different colours in the painting look the same here, so the layer was reset
  // before the first fill.
  EXPECT_EQ(LayerTexels(2), LayerTexels(3)) << "the burst starts from the unpainted rock";
  EXPECT_NEAR(RunBurst(), 2.0, 3.0 / 60);
  ASSERT_EQ(fillDurations.size(), 5U);
  // Sorting frees the check from the order of the replay. A fill lasts 2 s times its texels over
  // 194: 1 texel takes about 0.01 s, 64 take about 0.66 s.
  std::sort(fillDurations.begin(), fillDurations.end());
  EXPECT_NEAR(fillDurations[0], 2.0F / 194, 1e-4F) << "a one-texel area";
  EXPECT_NEAR(fillDurations[4], 2.0F * 64 / 194, 1e-4F) << "a quarter of the map";
  EXPECT_EQ(LayerTexels(2), whole);
  EXPECT_FALSE(painter->CanUndo()) << "a burst records nothing for undo";
  EXPECT_FALSE(Color("basic2")->Used()) << "nor marks its colours used";
}

TEST_F(PainterFillTest, BurstKeepsTheColourIdAndCopyOfAColourGoneFromTheCatalogue) {
  auto painting = NewPainting("Pebble", {{1, "basic1"}});
  painting->SetColor(1, 2, "retired7", {0.75F, 0.75F});
  (*painting->GetPaintDic(1).Find(2))->colorData = std::make_shared<PlonketColorSaver>(*Color("dotted2"));
  Bind(painting);
  const std::vector<Engine::Color32> drawn = LayerTexels(2);
  ASSERT_NE(drawn, LayerTexels(3)) << "the fast paint draws the saved copy";

  Bind(painting, true);
  RunBurst();
  // The burst must neither rename the entry it replays nor drop its copy: without the copy, a
  // later fast paint has no look for an id the catalogue lacks.
  const std::shared_ptr<PaintData> entry = *painting->GetPaintDic(1).Find(2);
  EXPECT_EQ(entry->colorID, "retired7");
  EXPECT_NE(entry->colorData, nullptr);
  EXPECT_EQ(painter->ColoredAreas().at(2), "retired7");
  EXPECT_EQ(LayerTexels(2), drawn);
  painter->PerformFastPaint();
  EXPECT_EQ(LayerTexels(2), drawn) << "the area does not go blank at the next fast paint";
  EXPECT_TRUE(painting->Save(false, true, false));
}

TEST_F(PainterFillTest, BurstDuringAFillEndsThatFill) {
  auto painting = NewPainting("Pebble", {{2, "basic2"}});
  Bind(painting);
  ColorPalette::Color = Color("basic1");
  TapArea(1);
  Run(0.1);
  // The tap has already written area 1 into the painting, so the burst replays it together with
  // area 2.
  painter->PaintBurst(true);
  EXPECT_FALSE(painter->IsColoring());
  fillDurations.clear();
  Frame();
  const std::vector<Engine::Color32> early = LayerTexels(1);
  EXPECT_TRUE(std::isfinite(painter->FillTimer()));
  RunBurst();
  EXPECT_EQ(fillDurations.size(), 2U) << "both areas, the interrupted one included, are replayed";
  EXPECT_NE(early, LayerTexels(1)) << "the interrupted fill was not finished on the cleared layer";
}

TEST_F(PainterFillTest, CancellingABurstShowsTheWholePaintingAndForgetsTheRest) {
  auto painting = NewPainting("Pebble", {{1, "basic1"}, {2, "basic2"}, {3, "basic3"}});
  Bind(painting);
  const std::vector<Engine::Color32> whole = LayerTexels(3);
  ColorPalette::Color = Color("basic4");
  TapArea(5);
  Run(0.6);
  // Without a burst the call must not touch the undo stack, which still holds the fill of area 5.
  painter->CancelBurstPaint(true);
  EXPECT_TRUE(painter->CanUndo()) << "nothing happens while no burst runs";

  Bind(painting, true);
  Frame();
  // After one frame the burst has fills left; cancelling draws the whole painting at once and
  // empties the queue and the undo stack.
  painter->CancelBurstPaint(true);
  EXPECT_FALSE(painter->IsBursting());
  EXPECT_FALSE(painter->IsColoring());
  EXPECT_EQ(painter->QueuedCount(), 0U);
  EXPECT_FALSE(painter->CanUndo());
  EXPECT_EQ(LayerTexels(3), whole);
  const std::size_t fills = fillDurations.size();
  Run(1);
  EXPECT_EQ(fillDurations.size(), fills) << "the rest of the burst is dropped";
}

TEST_F(PainterFillTest, PauseOrResumeFinishesTheBurstOrTheFillAtOnceAndDropsWaitingTaps) {
  // Both the pause and the resume signal must finish the work, so each value is sent twice: once
  // during a burst and once during a fill.
  for (const bool paused : {true, false}) {
    TearDown();
    SetUp();
    auto painting = NewPainting("Pebble", {{1, "basic1"}, {2, "basic2"}, {3, "basic3"}});
    Bind(painting);
    const std::vector<Engine::Color32> whole = LayerTexels(1);
    Bind(painting, true);
    Frame();
    Engine::SceneManager::BroadcastPause(paused);
    EXPECT_FALSE(painter->IsBursting()) << paused;
    EXPECT_FALSE(painter->IsColoring()) << paused;
    EXPECT_EQ(LayerTexels(1), whole) << paused;

    ColorPalette::Color = Color("basic4");
    TapArea(1);
    // Area 1 is being filled, so this tap waits; the pause drops it before its fill starts, and
    // the painting keeps basic2.
    TapArea(2);
    EXPECT_EQ(painter->QueuedCount(), 1U);
    Engine::SceneManager::BroadcastPause(paused);
    EXPECT_FALSE(painter->IsColoring()) << paused;
    EXPECT_EQ(painter->QueuedCount(), 0U) << paused;
    EXPECT_EQ(ColorIdOf(2), "basic2") << "a waiting tap was never written";
    const std::vector<Engine::Color32> finished = LayerTexels(1);
    // More frames must change nothing, or the fill would still have been running.
    Run(0.6);
    EXPECT_EQ(LayerTexels(1), finished) << "the fill showed its final look at once";
  }
}

TEST_F(PainterFillTest, BindingWithoutAWayToShowThePaintingFails) {
  try {
    // With None there is no option that says how to show the painting, so Init has to throw; FAIL
    // catches a silent return.
    painter->Init(NewPainting("Pebble", {}), RockRebuildOptions::None);
    FAIL();
  } catch (const Engine::NotImplementedError& error) {
    EXPECT_STREQ(error.what(), "unknown options requested: None");
  }
}

}  // namespace
}  // namespace Tessary
