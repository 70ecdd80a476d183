/*
 * The painter's bookkeeping is tested without drawing: which areas count as coloured, how far each
 * number has got, and when a fill leads to an ad. Entries are added directly, and Filled follows
 * each with the ad check, as a real fill does. A fake ad network records each request by flow, so
 * the tests can tell an ad that was asked for from one that was shown. The timed ad depends on
 * game time, which the tests move on with Run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/ad_manager.h"
#include "data/settings/game_settings.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painting_fixture.h"
#include "support/fake_ad_network.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {
namespace {

/// A painter without drawing (added without its creation hook), with three numbers over areas 1..7: basic1 on
/// 1-4, basic2 on 5, basic3 on 6-7; and an ad manager whose interstitials are ready once the test says so.
class PainterScoreTest : public Testing::PaintingTest {
 protected:
  void SetUp() override {
    PaintingTest::SetUp();
    Engine::Object& rock = Engine::Object::Create("Rock");
    painter = static_cast<MeshPainter*>(&rock.AddComponentQuietly(std::make_unique<MeshPainter>()));
    painter->SetIndexedData(std::make_shared<IndexedColoringData>(
        IndexedColoringData{{{"basic1", {1, 2, 3, 4}}, {"basic2", {5}}, {"basic3", {6, 7}}}}));
    // The eight weights of 0.125 add up to 1, with area 0 included although no number lists it.
    std::map<int, float> weights;
    for (int area = 0; area <= 7; ++area) weights[area] = 0.125F;
    painter->SetColorWeightData(ColorWeightMap(weights));
    painter->ColorWeightData().Initialize();
    ads = std::make_unique<Testing::FakeAds>();
  }
  void TearDown() override {
    // The fake ads are made last in SetUp and go first here, before the base fixture takes its
    // world down.
    ads.reset();
    PaintingTest::TearDown();
  }

  /// The last two steps of every fill.
  void Filled(int area, const std::string& color) {
    painter->AddColoredAreaEntry(area, color);
    painter->CheckForAdShow();
  }
  /// How often the ad manager was asked about the flow.
  int Count(AdFlow flow) const {
    const std::vector<AdFlow>& asked = ads->Helper().Asked;
    return static_cast<int>(std::count(asked.begin(), asked.end(), flow));
  }
  void SetAdsReady() { ads->Standard().Ready.insert(AdType::Interstitial); }

  MeshPainter* painter = nullptr;
  std::unique_ptr<Testing::FakeAds> ads;
};

TEST_F(PainterScoreTest, CountsAreasHoldingAUserColourByTheSlotsCurrentNames) {
  // The third step recolours area 2, so the count stays 2; UNPAINTED and EMPTY add nothing, and
  // the last step takes area 1 out again.
  const std::tuple<int, const char*, int> steps[] = {{1, "basic1", 1},    {2, "basic2", 2}, {2, "basic3", 2},
                                                     {3, "UNPAINTED", 2}, {4, "EMPTY", 2},  {1, "UNPAINTED", 1}};
  for (auto [area, color, count] : steps) {
    painter->AddColoredAreaEntry(area, color);
    EXPECT_EQ(painter->GetColoredAreaCount(), count) << area << " " << color;
  }
  // The count is worked out from the slot's name at the time of the call. After the renaming,
  // areas 1 and 3 hold a plain colour called UNPAINTED and join area 2, which makes 3; area 4 with
  // EMPTY stays out.
  Settings().FreeModeUnpaintedColor.Source->name = "BLANK";
  EXPECT_EQ(painter->GetColoredAreaCount(), 3) << "a renamed slot makes the old literal a colour like any other";
  Settings().FreeModeUnpaintedColor.Source->name = "UNPAINTED";

  for (int area = 1; area <= 7; ++area) painter->AddColoredAreaEntry(area, "basic4");
  EXPECT_EQ(painter->GetTotalColoredAreaCount(), 7);
  EXPECT_TRUE(painter->CheckAllAreasFilled());
  // Areas 1 to 7 weigh only 0.875 together, so area 0's share must not keep the percentage below
  // 1.
  EXPECT_FLOAT_EQ(painter->GetColoredAreaPercentage(), 1);
  EXPECT_TRUE(painter->IsFullyPainted(GameMode::FreePaint));
  EXPECT_FALSE(painter->IsFullyPainted(GameMode::PaintByNumbers)) << "free-paint fills fill no number";
}

TEST_F(PainterScoreTest, NumbersCountEachAreaOnceUnderTheColourItWasPaintedWith) {
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  int raised = 0;
  painter->IndexedColorPainted.AddListener([&] { ++raised; });
  // The lists of painted areas do not exist until an entry or a query creates them, and this check
  // does not create them itself.
  EXPECT_THROW(painter->CheckIsPainted(painter->IndexedColors()[0], 1), Engine::InvalidOperationError)
      << "nothing has asked about the number yet";

  for (auto [area, color] : {std::pair{1, "basic1"}, {1, "basic1"}, {2, "basic1"}, {5, "basic4"}})
    painter->AddColoredAreaEntry(area, color);
  // Area 1, area 2 and area 5 raise one event each, the last although basic4 is no number's
  // colour; the repeated area 1 raises none.
  EXPECT_EQ(raised, 3) << "an area already in its list raises nothing";
  // Two of basic1's four areas are done, which gives 2 / 4.
  EXPECT_FLOAT_EQ(painter->GetIndexedProgress(0), 0.5F);
  EXPECT_FALSE(painter->IsIndexedComplete(0));
  EXPECT_TRUE(painter->CheckIsPainted(painter->IndexedColors()[0], 2));
  EXPECT_FLOAT_EQ(painter->GetIndexedProgress(1), 0) << "area 5 was painted with basic4, not its number's colour";
  // There are three numbers, so 2 is the last valid index.
  EXPECT_THROW(painter->GetIndexedProgress(3), Engine::RangeError);

  for (auto [area, color] : {std::pair{3, "basic1"}, {4, "basic1"}, {5, "basic2"}, {6, "basic3"}}) {
    // Checked before each entry, so neither a finished basic1 nor a finished basic2 may pass for
    // the whole rock. Area 5 now counts, since it is painted again in its own number's colour.
    EXPECT_FALSE(painter->IsFullyPainted());
    painter->AddColoredAreaEntry(area, color);
  }
  painter->AddColoredAreaEntry(7, "basic3");
  EXPECT_TRUE(painter->IsFullyPainted());
}

TEST_F(PainterScoreTest, PaintByNumbersOffersOneMidAdAtHalfUnlessMoreThanHalfWasDoneAtTheStart) {
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> atStart;
    std::vector<int> adsAfterEachFill;
  };
  const Case cases[] = {
      // Progress 1, 0, 0.5: a mean of exactly one half does not skip; the next fill offers the ad, once.
      {"mean 0.5", {{1, "basic1"}, {2, "basic1"}, {3, "basic1"}, {4, "basic1"}, {6, "basic3"}}, {1, 1}},
      {"mean 0.67", {{1, "basic1"}, {2, "basic1"}, {3, "basic1"}, {4, "basic1"}, {6, "basic3"}, {7, "basic3"}}, {0}},
      // From nothing the means run 0.08, 0.17, 0.25, 0.42, then 0.75 once basic2 is complete.
      {"from the start", {}, {0, 0, 0, 0, 1, 1}}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    TessaryManager::SetGameMode(GameMode::PaintByNumbers);
    for (auto [area, color] : c.atStart) painter->AddColoredAreaEntry(area, color);
    // Takes the starting progress, so it must come after the initial entries and before the first
    // fill. Only a mean above one half rules the ad out: (1 + 0 + 1) / 3 = 0.67 does, 0.5 does
    // not.
    painter->CheckCurrentPRogress();
    // Area 6 comes before 5 so that the mean goes from (0.75 + 0 + 0.5) / 3 = 0.42 straight to
    // (0.75 + 1 + 0.5) / 3 = 0.75 and crosses one half in a single fill.
    const std::pair<int, const char*> fills[] = {{1, "basic1"}, {2, "basic1"}, {3, "basic1"},
                                                 {6, "basic3"}, {5, "basic2"}, {7, "basic3"}};
    std::size_t next = 0;
    for (const int ads : c.adsAfterEachFill) {
      while (next < std::size(fills) && painter->ColoredAreas().contains(fills[next].first)) ++next;
      // Stops a case that expects more fills than there are uncoloured areas left, before the
      // array is read past its end.
      ASSERT_LT(next, std::size(fills)) << c.what;
      Filled(fills[next].first, fills[next].second);
      // The count is a running total, so 1 after a later fill means no second request, even though
      // no ad was ready for the first.
      EXPECT_EQ(Count(AdFlow::CreateMid), ads) << c.what << ", fill " << next;
    }
    EXPECT_EQ(Count(AdFlow::CreateMidTimer), 0) << c.what;
  }
}

TEST_F(PainterScoreTest, FreePaintOffersTheTimedAdAfterTheIntervalUntilOneIsShown) {
  painter->timeSinceLastAd = 0;
  painter->intervalBetweenAds = 0;
  Run(50);
  Filled(1, "basic1");
  EXPECT_EQ(Count(AdFlow::CreateMidTimer), 0) << "an interval of 0 never offers it";

  // Despite its name the field holds the moment of the last ad, not the time passed since, so it
  // is set to the current game time.
  painter->timeSinceLastAd = static_cast<float>(Engine::Time::GameTime());
  painter->intervalBetweenAds = 45;
  Run(44);
  Filled(2, "basic1");
  EXPECT_EQ(Count(AdFlow::CreateMidTimer), 0);
  // 44 s and 2 s make 46 s, past the interval of 45 s.
  Run(2);
  Filled(3, "basic1");
  Filled(4, "basic1");
  EXPECT_EQ(Count(AdFlow::CreateMidTimer), 2) << "while none is ready, every fill asks again";
  EXPECT_FALSE(Logged("ShowingBusyPanel"));

  SetAdsReady();
  Filled(5, "basic1");
  EXPECT_TRUE(Logged("ShowingBusyPanel: isVisible=True"));
  const float askedAt = static_cast<float>(Engine::Time::GameTime());
  Run(1.1);
  // Two requests came while no ad was ready, the third from the fill of area 5 and the fourth at
  // the end of the one-second wait.
  EXPECT_EQ(Count(AdFlow::CreateMidTimer), 4) << "asked again when showing after the second's wait";
  EXPECT_GE(painter->timeSinceLastAd, askedAt + 1) << "the clock restarts when the ad was shown";
  // The clock has just restarted, so this fill is far within the interval and must not ask.
  Filled(6, "basic1");
  EXPECT_EQ(Count(AdFlow::CreateMidTimer), 4);
}

TEST_F(PainterScoreTest, PainterThatWasNeverSetUpRefusesABurstFromTheUnpaintedRock) {
  // Init looks up the painting's colours, and this fixture, unlike the one with a drawn rock,
  // makes no catalogue in SetUp.
  MakeCatalogue();
  EXPECT_THROW(painter->Init(NewPainting("Pebble", {{1, "basic1"}}), RockRebuildOptions::UseBurstPaint),
               Engine::InvalidOperationError);
  EXPECT_FALSE(painter->IsBursting());
}

TEST_F(PainterScoreTest, AdWaitCutShortByItsRockGoingAwayTakesTheBusyOverlayDown) {
  const std::pair<const char*, void (*)(Engine::Object&)> endings[] = {
      {"destroyed", [](Engine::Object& rock) { Engine::Object::Destroy(rock); }},
      {"put away", [](Engine::Object& rock) { rock.SetActive(false); }}};
  for (auto [what, end] : endings) {
    TearDown();
    SetUp();
    Engine::Object& busy = Engine::Object::Create("BusyPanel");
    busy.SetActive(false);
    PlonketUI::BusyPanel = &busy;
    SetAdsReady();
    painter->intervalBetweenAds = 45;
    Run(46);
    Filled(1, "basic1");
    ASSERT_TRUE(busy.ActiveSelf()) << what;
    // Half a second falls in the middle of the one-second wait, so the rock goes while the overlay
    // is still up; the next second runs past the point where the wait would have ended.
    Run(0.5);
    end(painter->GetObject());
    Run(1);
    EXPECT_FALSE(busy.ActiveSelf()) << what;
    // The pointer is static and would otherwise outlive the panel, which belongs to this round's
    // scene.
    PlonketUI::BusyPanel = nullptr;
  }
}

}  // namespace
}  // namespace Tessary
