/*
 * Checks the rules that catalogue elements keep by themselves: weight from cost, smoothness packed
 * into alpha, flags kept in the stored preferences, change codes and name fallbacks. The tests
 * build elements directly, without a catalogue, and steer them through shared state: the static
 * CreateElement::MaxCost, the current GameSettings and KelvorinPrefs. DataTest sets that state up
 * afresh for each test.
 */
#include <gmock/gmock.h>

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/legacy_elements.h"
#include "data/data_fixture.h"
#include "data/settings/game_settings.h"
#include "foundation/prefs/kelvorin_prefs.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::SDK::KelvorinPrefs;

class CreateElementTest : public DataTest {};

TEST_F(CreateElementTest, WeightIsTheLargestCostOverTheOwnRoundedUp) {
  // Largest cost, own cost, weight. 10 over 3 is 3.33 and gives 4; a cost of 0 divides as 1 and
  // gives 10; a cost above the largest, 5 against 1, still gives 1.
  const std::tuple<int, int, int> cases[] = {{10, 3, 4}, {10, 0, 10}, {10, 10, 1}, {1, 5, 1}, {7, 2, 4}};
  for (auto [maxCost, cost, weight] : cases) {
    CreateElement::MaxCost = maxCost;
    CreateElementPlonketColor color;
    color.cost = cost;
    EXPECT_EQ(color.Weight(), weight) << maxCost << "/" << cost;
  }
}

TEST_F(CreateElementTest, SmoothnessBecomesAlphaByMode) {
  CreateElementPlonketColor color;
  color.color = {0.2F, 0.4F, 0.6F, 0.9F};
  color.smoothness = 0.5F;
  color.smoothness2 = 1;
  color.color2 = {1, 1, 1, 0};
  // Smoothness mode maps smoothness onto threshold..1, so 0.5 gives 0.1 + 0.9 * 0.5 = 0.55, or
  // 0.65 with a threshold of 0.3. Transparency mode maps it onto 0..threshold: 0.1 * 0.5 = 0.05.
  const std::tuple<ColorSmoothnessMode, float, float, float> cases[] = {
      {ColorSmoothnessMode::Smoothness, 0.1F, 0.55F, 1.0F},
      {ColorSmoothnessMode::Transparency, 0.1F, 0.05F, 0.1F},
      {ColorSmoothnessMode::Smoothness, 0.3F, 0.65F, 1.0F}};
  for (auto [mode, threshold, alpha, alpha2] : cases) {
    auto settings = std::make_shared<GameSettings>();
    settings->MeshPainting.SmoothnessToAlphaThreshold = threshold;
    GameSettings::SetCurrent(settings);
    color.smoothnessMode = mode;
    const Engine::Color painted = color.GetColorWithSmoothness();
    EXPECT_FLOAT_EQ(painted.a, alpha);
    // Red, green and blue pass through unchanged, while the colour's own alpha of 0.9 plays no
    // part in the result.
    EXPECT_EQ(painted.WithAlpha(0.9F), color.color);
    EXPECT_FLOAT_EQ(color.GetColor2WithSmoothness().a, alpha2);
  }
}

TEST_F(CreateElementTest, UsedFlagsLiveInStoredSettingsUnderTheKindsKey) {
  CreateElementPlonketColor color;
  color.name = "basic2";
  CreateElementColorGroup group;
  group.name = "basic";
  CreateElementPlonketProto proto;
  proto.name = "Owl";
  EXPECT_FALSE(color.Used());
  // Asking whether an element is used must not create its key.
  EXPECT_FALSE(KelvorinPrefs::Contains("plonketcolor.Used.basic2"));
  color.SetUsed(true);
  group.SetUsed(true);
  proto.SetUsed(true);
  EXPECT_EQ(KelvorinPrefs::Get<int>("plonketcolor.Used.basic2"), 1);
  EXPECT_EQ(KelvorinPrefs::Get<int>("colorgroup.Used.basic"), 1);
  EXPECT_EQ(KelvorinPrefs::Get<int>("ProtoUsed.Owl"), 1);
  EXPECT_TRUE(color.Used());
  color.SetUsed(false);
  EXPECT_FALSE(color.Used());
  EXPECT_EQ(color.AlbumUnlockKey(), "AlbumUnlock.plonketcolor.basic2");
}

TEST_F(CreateElementTest, FirstTimeVisibleAnswersOnceWhileNew) {
  CreateElementPlonketColor color;
  color.name = "fresh";
  color.SetFirstTimeVisible();
  EXPECT_FALSE(color.IsFirstTimeVisible());
  // The call above had no effect because this value was not stored. With it in place the mark is
  // set, and the first query uses it up.
  KelvorinPrefs::Set<int>(color.AlbumUnlockKey(), CreateElement::CardUnusedValue);
  color.SetFirstTimeVisible();
  EXPECT_TRUE(color.IsFirstTimeVisible());
  EXPECT_FALSE(color.IsFirstTimeVisible());
  color.SetFirstTimeVisible();
  Engine::Time::BeginFrame(0.1);
  // A mark that nobody queries lapses too: 21 frames of 0.1 pass before the next question.
  for (int frame = 0; frame < 20; ++frame) Engine::Time::BeginFrame(0.1);
  EXPECT_FALSE(color.IsFirstTimeVisible());
}

TEST_F(CreateElementTest, DirtyCodeTellsAHolderOfAChange) {
  CreateElementColorGroup group;
  const int code = group.GetDirtyCode();
  EXPECT_FALSE(group.IsDirty(code));
  group.SetDirty();
  EXPECT_TRUE(group.IsDirty(code));
  EXPECT_FALSE(group.IsDirty(group.GetDirtyCode()));
  CreateElementPlonketProto proto;
  proto.name = "Owl";
  EXPECT_EQ(proto.PrefabFilename(), "Owl");
  EXPECT_EQ(proto.TextureName(), "Owl");
  proto.prefabFilename = "owl_prefab";
  // The texture name is forceTextureName if set, else prefabFilename, else the element's name.
  EXPECT_EQ(proto.TextureName(), "owl_prefab");
  proto.forceTextureName = "owl_texture";
  EXPECT_EQ(proto.TextureName(), "owl_texture");
  EXPECT_FALSE(proto.IsNone());
  proto.name = "None";
  EXPECT_TRUE(proto.IsNone());
}

TEST_F(CreateElementTest, PrototypeContentKeepsItsAreaWeights) {
  struct NoObjects : Engine::LoadContext {
    Engine::Object* FindObject(const std::string&) override { return nullptr; }
    std::string Where() const override { return "test"; }
  } context;
  CreateElementPlonketProto proto;
  Engine::Serializer<CreateElementPlonketProto>::Read(
      Engine::Json::parse(
          R"({"name":"Owl","colorMapData":{"name":"owl","zones":[{"valFrom":9,"layerInd":1,"weight":0.25}]}})"),
      proto, context);
  EXPECT_FLOAT_EQ(proto.colorMapData.GetWeight(1, 9), 0.25F);
  // The content gives a weight for area 9 of layer 1, so area 3 of the same layer falls back to
  // the default.
  EXPECT_FLOAT_EQ(proto.colorMapData.GetWeight(1, 3), ColorMapData::DefaultWeight);
}

}  // namespace
}  // namespace Tessary::Testing
