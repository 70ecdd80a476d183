/*
 * Writes a scene file into a temporary content root, reads it through the scene reader, and checks
 * that it brings both data singletons to life with their fields filled in. Types are registered
 * first because the scene names them by string, and the asset root is set before reading because
 * the scene and its assets are given as relative paths.
 */
#include "data/data_registration.h"

#include <gmock/gmock.h>

#include <fstream>

#include "data/catalogue/plonket_create_data.h"
#include "data/data_fixture.h"
#include "data/library/plonket_library.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/type_registry.h"

namespace Tessary::Testing {
namespace {

class DataRegistrationTest : public DataTest {};

TEST_F(DataRegistrationTest, SceneDataBuildsTheCatalogueAndTheLibraryByName) {
  RegisterDataComponents(Engine::TypeRegistry::Instance());
  const auto root = folder / "content";
  std::filesystem::create_directories(root / "data");
  std::filesystem::create_directories(root / "scenes");
  for (const char* asset : {"data/color_catalogue.json", "data/patterns.json"})
    std::filesystem::copy_file(ShippedContent() / asset, root / asset);
  // The scene supplies just the group "extra", so a found "basic2" must come from the catalogue
  // file. The palette painting is named "ignored" here, yet the component must end up with
  // "DailyPalette".
  std::ofstream(root / "scenes/main.json") << R"({"objects": [
    {"name": "Data", "components": [
      {"type": "PlonketLibrary"},
      {"type": "PlonketCreateData", "Catalogue": "data/color_catalogue.json", "patternsAtlas": "data/patterns.json",
       "emptySprite": "empty", "palettePlonket": {"name": "ignored"},
       "colorGroups": [{"name": "extra", "colors": [{"name": "extra1", "color": "#102030", "pattern": "dots"}]}]}
    ]}]})";
  Engine::Assets::SetRoot(root);

  Engine::SceneReader::ReadScene("scenes/main.json");
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  ASSERT_NE(catalogue, nullptr);
  EXPECT_EQ(catalogue->colorGroups.front()->Name(), "extra");
  EXPECT_EQ(catalogue->GetColorByName("extra1")->pattern->Name, "dots");
  EXPECT_NE(catalogue->GetColorByName("basic2"), nullptr);
  EXPECT_EQ(catalogue->palettePlonket->Name(), "DailyPalette");
  EXPECT_NE(PlonketLibrary::Instance(), nullptr);
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace Tessary::Testing
