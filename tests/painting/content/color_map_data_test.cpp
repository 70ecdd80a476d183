/*
 * Builds colour maps from small area images and checks each area's weight, which is its share of
 * the image's texels. A map keeps its weights twice: in the `zones` list, which is stored, and in
 * an index that `GetWeight` reads. Tiny areas are left out of the list, so a map fresh from an
 * image and its reloaded copy can answer differently. Building from an image works only inside the
 * editor, which the test class therefore switches on before each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalogue/color_map_data.h"
#include "engine/render/texture.h"
#include "engine/scene/type_info.h"
#include "foundation/hooks/device_services.h"
#include "platform/log.h"
#include "support/gl_test_context.h"

namespace Tessary {
namespace {

/// An area image: every texel's red byte is its area.
std::shared_ptr<Engine::Texture> AreaImage(int width, int height,
                                           const std::vector<std::pair<Engine::Vector2Int, uint8_t>>& spots,
                                           uint8_t background) {
  auto texture = Engine::Texture::Create(width, height, {.Filter = Engine::FilterMode::Point});
  // The other channels are the same everywhere, so areas differ by red alone.
  std::vector<Engine::Color32> texels(static_cast<size_t>(width) * height, {background, 40, 200, 255});
  // Texels lie row by row: in an image 100 wide, (50, 50) is index 5050.
  for (auto [at, area] : spots) texels[static_cast<size_t>(at.y) * width + at.x].r = area;
  texture->SetPixels(texels);
  return texture;
}

/// The record as stored and read back: only the name and the kept zones.
ColorMapData Reloaded(const ColorMapData& data) {
  // Reading a record needs a context that can look up scene objects; this one finds none.
  struct NoObjects : Engine::LoadContext {
    Engine::Object* FindObject(const std::string&) override { return nullptr; }
    std::string Where() const override { return "test"; }
  } context;
  ColorMapData copy;
  Engine::Serializer<ColorMapData>::Read(Engine::Serializer<ColorMapData>::Write(data), copy, context);
  return copy;
}

class ColorMapDataTest : public ::testing::Test {
 protected:
  void SetUp() override { Kelvorin::EditorMode::SetInsideEditor(true); }
  void TearDown() override {
    // The editor flag and the log sink are global, so both go back for the tests that follow.
    Kelvorin::EditorMode::SetInsideEditor(false);
    Platform::Log::SetSink({});
  }
  // Textures need a live GL context. As a member it exists before `SetUp` and outlasts the
  // textures made in a test body.
  TestSupport::GlTestContext context;
};

TEST_F(ColorMapDataTest, OneAreaCoversTheWholeImage) {
  ColorMapData data(*AreaImage(10, 10, {}, 7), "mushroom");
  EXPECT_EQ(data.name, "mushroom");
  // All 100 texels are area 7, so there is one zone, on layer 1, with weight 100 / 100.
  ASSERT_EQ(data.zones.size(), 1U);
  EXPECT_EQ(data.zones[0].valFrom, 7);
  EXPECT_EQ(data.zones[0].layerInd, 1);
  EXPECT_EQ(data.zones[0].weight, 1.0F);
  EXPECT_EQ(Reloaded(data).GetWeight(1, 7), 1.0F);
}

TEST_F(ColorMapDataTest, TinyAreaIsNotStoredAndReadsAsTheDefaultAfterReload) {
  // Area 200 spans 20 texels (0.002), area 9 one texel (0.0001); the rest is area 0.
  std::vector<std::pair<Engine::Vector2Int, uint8_t>> spots{{{50, 50}, 9}};
  // The strip covers x 0 to 19 in the last row. Area 200 is thus met at the end of column 0, after
  // area 0 and long before area 9 in column 50.
  for (int x = 0; x < 20; ++x) spots.push_back({{x, 99}, 200});
  ColorMapData data(*AreaImage(100, 100, spots, 0), "owl");

  std::vector<int> kept;
  for (const ColorZone& zone : data.zones) kept.push_back(zone.valFrom);
  // In the order each area was first met, column by column from the bottom.
  EXPECT_THAT(kept, ::testing::ElementsAre(0, 200));
  // Area 9 is missing from the list, yet the fresh map still knows its true weight of 1 / 10000.
  EXPECT_FLOAT_EQ(data.GetWeight(1, 9), 0.0001F);

  ColorMapData reloaded = Reloaded(data);
  // With no stored zone the lookup falls back to the default, so the tiny area now weighs far more
  // than its true share.
  EXPECT_EQ(reloaded.GetWeight(1, 9), ColorMapData::DefaultWeight);
  EXPECT_FLOAT_EQ(reloaded.GetWeight(1, 200), 0.002F);
  // 10000 texels less 20 and 1 leave 9979.
  EXPECT_FLOAT_EQ(reloaded.GetWeight(1, 0), 0.9979F);
}

TEST_F(ColorMapDataTest, UnlistedLayerOrAreaGivesTheDefault) {
  ColorMapData data;
  // Area 4 appears on two layers, and twice on layer 1: a weight belongs to the pair of layer and
  // area, not to the area alone.
  data.zones = {{.valFrom = 4, .layerInd = 3, .weight = 0.5F},
                {.valFrom = 4, .layerInd = 1, .weight = 0.25F},
                {.valFrom = 4, .layerInd = 1, .weight = 0.75F}};
  EXPECT_EQ(data.GetWeight(1, 4), 0.75F);  // the later entry replaces the earlier one
  EXPECT_EQ(data.GetWeight(3, 4), 0.5F);
  EXPECT_EQ(data.GetWeight(2, 4), ColorMapData::DefaultWeight);
  EXPECT_EQ(data.GetWeight(1, 5), ColorMapData::DefaultWeight);
  EXPECT_EQ(ColorMapData().GetWeight(3, 0), 0.1F);

  // The index is built once; later changes to the list are not seen.
  data.zones.clear();
  // The lookups above had already built the index, so the emptied list changes nothing.
  EXPECT_EQ(data.GetWeight(1, 4), 0.75F);
}

TEST_F(ColorMapDataTest, OutsideTheEditorItLogsAndStaysEmpty) {
  Kelvorin::EditorMode::SetInsideEditor(false);
  std::vector<std::string> errors;
  Platform::Log::SetSink([&](Platform::Log::Level level, std::string_view line) {
    // Other levels are dropped, so the exact match below counts errors only.
    if (level == Platform::Log::Level::Error) errors.emplace_back(line);
  });
  ColorMapData data(*AreaImage(4, 4, {}, 7), "mushroom");
  EXPECT_THAT(errors, ::testing::ElementsAre("This should not be used outside the editor."));
  // The name was passed in, but the refused build does not take it over.
  EXPECT_EQ(data.name, "");
  EXPECT_TRUE(data.zones.empty());
}

}  // namespace
}  // namespace Tessary
