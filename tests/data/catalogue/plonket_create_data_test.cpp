/*
 * Tests PlonketCreateData, which turns lists of colours, groups and categories into lookup tables,
 * adds built-in colours once the game mode is known, and hides elements named by remote
 * configuration. Some tests load the shipped catalogue template and judge its content; others use
 * a small synthetic catalogue or one assembled by hand with mistakes in it. Events arrive through
 * the DataHooks actions, and messages are read back from the log that DataTest records. A
 * catalogue builds its tables when it becomes active, so its lists must be filled before that.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/catalogue/plonket_create_data.h"
#include "data/data_fixture.h"
#include "data/data_registration.h"
#include "data/settings/game_settings.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"

namespace Tessary::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class ColorCatalogueTest : public DataTest {
 protected:
  // The component types must be registered before the template is instantiated, since the loader
  // creates components by type. The returned catalogue belongs to the scene.
  PlonketCreateData& Shipped() {
    RegisterDataComponents(Engine::TypeRegistry::Instance());
    return *Engine::SceneLoader::InstantiateTemplate("templates/catalogue").GetComponent<PlonketCreateData>();
  }

  // Answers the ElementsToHide key with this text and any other key with its fallback, then
  // announces an update so that the catalogue asks again. The text is captured by value because
  // the hook outlives this call.
  void Remote(std::string hidden) {
    DataHooks::Installed().RemoteString = [hidden](std::string_view key, std::string_view fallback) {
      return key == "ElementsToHide" ? hidden : std::string(fallback);
    };
    DataHooks::RemoteConfigUpdateAction().Invoke();
  }
};

TEST_F(ColorCatalogueTest, ShippedCatalogueHasEqualRowsInTabsAnIllustratorWants) {
  PlonketCreateData& catalogue = Shipped();
  EXPECT_THAT(Problems(), IsEmpty());

  std::set<std::string> shown;
  for (const auto& category : catalogue.colorCategories) {
    int visible = 0;
    for (const std::string& groupName : category->colorGroups) {
      const auto group = *catalogue.allColorGroups.Find(groupName);
      // Guide groups are exempt from the row rules and do not count towards the three visible
      // groups a tab needs.
      if (group->isGuide) continue;
      ++visible;
      shown.insert(groupName);
      EXPECT_EQ(group->colors.size(), 8U) << groupName;
      // The link must hold in both directions: the category lists the group by name, and the group
      // finds its way back to the category.
      EXPECT_EQ(group->Category(), category) << groupName;
    }
    EXPECT_GE(visible, 3) << category->Name();
  }
  EXPECT_GE(catalogue.colorCategories.size(), 4U);
  EXPECT_GE(shown.size(), 16U);
  for (const char* family : {"basic", "basic-glossy", "earth", "skin", "fur", "greens", "blues", "pastels", "metallic",
                             "glitter", "patterns"})
    EXPECT_THAT(shown, Contains(family));

  EXPECT_NE(catalogue.GetColorByName("basic2"), nullptr);
  // Smoothness 0.1 is the border between the matte and the glossy basic colours;
  // ClosestBasicColorName chooses between the two groups by the same value.
  for (const auto& color : (*catalogue.allColorGroups.Find("basic"))->colors) EXPECT_LE(color->smoothness, 0.1F);
  for (const auto& color : (*catalogue.allColorGroups.Find("basic-glossy"))->colors) EXPECT_GT(color->smoothness, 0.1F);
  int patterned = 0;
  for (const auto& [name, color] : catalogue.allPlonketColors) {
    if (!color->pattern) continue;
    ++patterned;
    // A set atlas shows that the pattern's name was resolved to a sprite and not merely read from
    // the content.
    EXPECT_NE(color->pattern->Atlas, nullptr) << name;
  }
  EXPECT_GE(patterned, 24);
  EXPECT_EQ(catalogue.EmptySprite()->Name, "empty");

  // The guide group leads the first tab, and the palette never shows it.
  EXPECT_EQ(catalogue.colorCategories.front()->colorGroups.front(), "guide");
  EXPECT_TRUE((*catalogue.allColorGroups.Find("guide"))->isGuide);
  EXPECT_EQ(catalogue.colorGroupsCategorized.front()->Name(), "guide");
}

TEST_F(ColorCatalogueTest, ShippedSettingsGiveTheSelectedPlaceholdersTheGrid) {
  // The settings have to be current before the mode is announced, because the built-in colours are
  // taken from them at that moment.
  GameSettings::SetCurrent(GameSettings::LoadShipped());
  PlonketCreateData& catalogue = Shipped();
  DataHooks::GameModeDetermined().Invoke(GameModeDetermination(GameMode::PaintByNumbers));
  for (const char* name : {"UNPAINTED_SELECTED", "UNPAINTED_DARK_SELECTED", "UNPAINTED_SPECIAL_SELECTED"}) {
    const auto color = catalogue.GetColorByName(name);
    // These two stop the test at once, as the lines after them dereference the colour and its
    // pattern.
    ASSERT_NE(color, nullptr) << name;
    ASSERT_NE(color->pattern, nullptr) << name;
    EXPECT_EQ(color->pattern->Name, "grid") << name;
    EXPECT_NE(color->pattern->Atlas, nullptr) << name;
    EXPECT_EQ(color->smoothnessMode, ColorSmoothnessMode::Transparency) << name;
  }
  EXPECT_THAT(Problems(), IsEmpty());
}

TEST_F(ColorCatalogueTest, BuiltInColoursJoinOnceForTheModeFirstDetermined) {
  GameSettings::SetCurrent(std::make_shared<GameSettings>());
  struct Case {
    GameMode Mode;
    bool Selected;
  };
  for (const Case c : {Case{GameMode::PaintByNumbers, true}, Case{GameMode::FreePaint, false}}) {
    // Each case needs a catalogue that has not yet heard of a mode, so the scene is built anew.
    Engine::SceneManager::Reset();
    Engine::SceneManager::CreateScene("Main");
    PlonketCreateData& catalogue = MakeCatalogue({"basic"}, 2);
    const std::size_t before = catalogue.elements.size();
    DataHooks::GameModeDetermined().Invoke(GameModeDetermination(c.Mode));
    // The second announcement must change nothing. After FreePaint it would otherwise bring in
    // UNPAINTED_SELECTED, and in either case it could add the built-in colours twice.
    DataHooks::GameModeDetermined().Invoke(GameModeDetermination(GameMode::PaintByNumbers));
    EXPECT_EQ(catalogue.GetColorByName("UNPAINTED_SELECTED") != nullptr, c.Selected);
    for (const char* name : {"EMPTY", "UNPAINTED", "UNPAINTED_SPECIAL", "UNPAINTED_DARK"})
      EXPECT_NE(catalogue.GetColorByName(name), nullptr) << name;
    // The element list grows by two in both modes, although at least four built-in names can be
    // looked up afterwards.
    EXPECT_EQ(catalogue.elements.size(), before + 2);
    EXPECT_EQ(catalogue.GetColorByName("EMPTY"), GameSettings::Current()->GetEmptyColor(c.Mode));
  }
}

TEST_F(ColorCatalogueTest, RemoteKeysHideElementsUntilTheNextUpdate) {
  PlonketCreateData& catalogue = MakeCatalogue({"basic", "fur"}, 2);
  const auto fur = *catalogue.allColorGroups.Find("fur");
  const auto basic2 = catalogue.GetColorByName("basic2");
  const auto all = *catalogue.allColorCategories.Find("all");

  // Keys are separated by commas, and the blank after a comma is ignored.
  Remote("colorgroup.fur, plonketcolor.basic2");
  EXPECT_TRUE(fur->isHidden);
  EXPECT_TRUE(basic2->isHidden);
  EXPECT_TRUE(Logged("ElementsToHide: colorgroup.fur, plonketcolor.basic2"));
  // An update replaces the former list as a whole, so an empty text shows both elements again.
  Remote("");
  EXPECT_FALSE(fur->isHidden);
  EXPECT_FALSE(basic2->isHidden);

  // The kind is case-sensitive, a key has exactly two parts, and the element must exist. A key
  // that breaks one of these rules hides nothing but still leaves a null entry, so code that walks
  // remotelyHiddenElements has to expect nulls.
  const char* ignored[] = {"ColorGroup.fur", "colorgroup.fur.x", "colorgroup", "plonketproto.fur", "colorgroup.bear"};
  for (const char* key : ignored) {
    Remote(key);
    EXPECT_FALSE(fur->isHidden) << key;
    EXPECT_EQ(catalogue.remotelyHiddenElements.size(), 1U) << key;
    EXPECT_EQ(catalogue.remotelyHiddenElements[0], nullptr) << key;
  }
  Remote("colorcategory.all,,plonketcolor.fur1");
  EXPECT_TRUE(all->isHidden);
  EXPECT_TRUE(catalogue.GetColorByName("fur1")->isHidden);
  // The empty part between the two commas takes a place in the list as well, which makes three
  // entries.
  EXPECT_EQ(catalogue.remotelyHiddenElements.size(), 3U);
}

TEST_F(ColorCatalogueTest, ClosestBasicColourSkipsTheGroupsFirstAndPrefersTheEarlier) {
  PlonketCreateData& catalogue = MakeCatalogue({"basic", "basic-glossy", "fur"}, 4);
  auto set = [&](const std::string& name, Engine::Color color, float smoothness = 0) {
    auto element = catalogue.GetColorByName(name);
    element->color = color;
    element->smoothness = smoothness;
  };
  set("basic1", {1, 1, 1, 1});
  set("basic2", {1, 0, 0, 1});
  set("basic3", {0, 0, 1, 1});
  set("basic4", {0, 0, 1, 0});
  set("basic-glossy1", {0, 1, 0, 1});
  set("basic-glossy2", {1, 0.2F, 0.2F, 1});
  set("basic-glossy3", {0, 0, 0, 1});
  set("basic-glossy4", {0, 0, 0, 1});
  struct Case {
    Engine::Color Color;
    float Smoothness;
    const char* Closest;
  };
  // Smoothness up to 0.1 searches basic, 0.11 already basic-glossy. White equals basic1, but a
  // group's first colour is skipped; basic2 and basic3 each miss two channels by 1, and the
  // earlier wins. Blue with alpha 0.2 is nearer to basic4 in alpha, yet basic3 wins because alpha
  // is not counted. Green skips basic-glossy1 and takes basic-glossy3, which is off in green
  // alone, ahead of its equal basic-glossy4.
  const Case cases[] = {
      {{0.9F, 0.1F, 0.1F, 1}, 0.1F, "basic2"},
      {{0.9F, 0.1F, 0.1F, 1}, 0.11F, "basic-glossy2"},
      {{1, 1, 1, 1}, 0, "basic2"},
      {{0, 0, 1, 0.2F}, 0, "basic3"},
      {{0, 1, 0, 1}, 0.5F, "basic-glossy3"},
  };
  for (const Case& c : cases) {
    set("fur1", c.Color, c.Smoothness);
    EXPECT_EQ(catalogue.ClosestBasicColorName("fur1"), c.Closest) << c.Closest;
  }
  // An unknown name throws instead of returning some default colour.
  EXPECT_THROW(catalogue.ClosestBasicColorName("nothing"), Engine::ArgumentError);
}

TEST_F(ColorCatalogueTest, ContentMistakesAreLoggedAndTheLaterElementWins) {
  Engine::Object& object = Engine::Object::Create("Catalogue");
  // While the object is inactive, adding the component does not build the tables, so the faulty
  // lists can be filled in first. SetActive(true) below then builds them from the finished lists.
  object.SetActive(false);
  auto& catalogue = object.AddComponent<PlonketCreateData>();
  auto group = std::make_shared<CreateElementColorGroup>();
  group->name = "g";
  // Two colours share a name, one has an empty name and one has no name at all; the different
  // costs show which of them are counted.
  for (const auto& [name, cost] :
       std::vector<std::pair<std::optional<std::string>, int>>{{"a", 1}, {"a", 12}, {"", 3}, {std::nullopt, 40}}) {
    auto color = std::make_shared<CreateElementPlonketColor>();
    color->name = name;
    color->cost = cost;
    group->colors.push_back(color);
  }
  catalogue.colorGroups = {group};
  auto category = std::make_shared<CreateElementColorCategory>();
  category->name = "c";
  category->colorGroups = {"g", "missing"};
  catalogue.colorCategories = {category};
  object.SetActive(true);

  EXPECT_TRUE(Logged("Duplicate CreateElementPlonketColor : a"));
  EXPECT_TRUE(Logged("Missing name for element CreateElementPlonketColor."));
  EXPECT_TRUE(Logged("attempting to initialize element without a name"));
  EXPECT_TRUE(Logged("Missing Guide Colors."));
  EXPECT_TRUE(Logged("Missing Palette Plonket (for daily gift)."));
  // The later of two equal names replaces the earlier in the lookup, and the name is listed once.
  EXPECT_EQ(catalogue.GetColorByName("a"), group->colors[1]);
  EXPECT_NE(catalogue.GetColorByName(""), nullptr);
  // The nameless colour costs 40 but is left out, so the largest cost is the 12 of the second "a".
  // The empty name is logged as missing and still works as a key.
  EXPECT_EQ(CreateElement::MaxCost, 12);
  EXPECT_THAT(PlonketCreateData::GetPlonketColorNames(), ElementsAre("a", ""));
  EXPECT_THAT(PlonketCreateData::GetColorGroupNames(), ElementsAre("g"));
  // The category also lists "missing", which matches no group and leaves no entry here.
  EXPECT_EQ(catalogue.colorGroupsCategorized.size(), 1U);
}

TEST_F(ColorCatalogueTest, ElementKeysNameKindAndElement) {
  PlonketCreateData& catalogue = MakeCatalogue({"basic"}, 1);
  EXPECT_EQ(PlonketCreateData::ElementToStringKey(catalogue.GetColorByName("basic1").get()), "plonketcolor.basic1");
  EXPECT_EQ(PlonketCreateData::ElementToStringKey(catalogue.allColorGroups.Find("basic")->get()), "colorgroup.basic");
  EXPECT_EQ(PlonketCreateData::ElementToStringKey(nullptr), "");
  // Blanks around a key are trimmed before the lookup.
  EXPECT_EQ(PlonketCreateData::StringKeyToElement("  colorgroup.basic "), *catalogue.allColorGroups.Find("basic"));
  EXPECT_EQ(PlonketCreateData::StringKeyToElement("colorcategory.all"), *catalogue.allColorCategories.Find("all"));
  // The palette's own plonket is reachable through its field but is not one of the listed
  // elements.
  EXPECT_THAT(catalogue.elements, Not(Contains(catalogue.palettePlonket)));
}

}  // namespace
}  // namespace Tessary::Testing
