/*
 * Pins how an area's weight is computed: Initialize sorts the entries and rejects a repeated area,
 * and the lookup then divides by the surface left without the background, area 0. The fallback
 * comes from the current game settings, which the fixture installs before each test and removes
 * after it.
 */
#include "painting/painter/color_weight_map.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/settings/game_settings.h"
#include "engine/core/failure.h"

namespace Tessary {
namespace {

class ColorWeightMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSettings::SetCurrent(std::make_shared<GameSettings>());
    GameSettings::Current()->MeshPainting.FallbackColorWeight = 0.25F;
  }
  void TearDown() override { GameSettings::SetCurrent(nullptr); }
};

TEST_F(ColorWeightMapTest, WeightIsTheShareOfThePaintableSurfaceOrTheFallback) {
  ColorWeightMap map(std::map<int, float>{{3, 0.05F}, {0, 0.5F}, {1, 0.45F}});
  map.Initialize();
  EXPECT_EQ(map.Weights().front().Id, 0) << "sorted by area";
  EXPECT_EQ(map.GetAreasCount(false), 2);
  // With the background at 0.5 the paintable share is 1 - 0.5, so area 3 gets 0.05 / 0.5 = 0.1.
  EXPECT_FLOAT_EQ(map.GetColorWeight(3), 0.1F);
  EXPECT_FLOAT_EQ(map.GetColorWeight(1), 0.9F);
  EXPECT_FLOAT_EQ(map.GetColorWeight(7), 0.25F) << "an area the map does not list";
}

TEST_F(ColorWeightMapTest, MissingBackgroundOrDuplicateAreaFailsAsOurOwn) {
  ColorWeightMap noBackground(std::vector<ColorWeight>{{2, 0.5F}, {1, 0.5F}});
  noBackground.Initialize();
  // Initialize accepts a list without area 0; it is the lookup of a listed area that needs it.
  EXPECT_THROW(noBackground.GetColorWeight(2), Engine::InvalidOperationError);
  EXPECT_FLOAT_EQ(noBackground.GetColorWeight(9), 0.25F) << "the fallback needs no background";

  ColorWeightMap duplicate(std::vector<ColorWeight>{{0, 0.5F}, {1, 0.25F}, {1, 0.25F}});
  EXPECT_THROW(duplicate.Initialize(), Engine::ArgumentError);
}

}  // namespace
}  // namespace Tessary
