/*
 * Builds a small colour catalogue in code, so that tests need no catalogue asset. One lambda turns
 * each group description into colours, for the ordinary groups and the guide group alike, and the
 * category lists the ordinary groups by name.
 */
#include "synthetic_catalogue.h"

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/legacy_elements.h"
#include "data/catalogue/plonket_create_data.h"
#include "engine/scene/object.h"

namespace Tessary::Testing {

PlonketCreateData& MakeSyntheticCatalogue(const std::vector<SyntheticGroup>& groups, int guideColors,
                                          std::shared_ptr<PatternAtlas> atlas) {
  Engine::Object& object = Engine::Object::Create("Catalogue");
  // The object stays inactive until the fields are filled, so activation at the end meets a
  // finished catalogue.
  object.SetActive(false);
  auto& catalogue = object.AddComponent<PlonketCreateData>();
  if (!atlas) {
    atlas = std::make_shared<PatternAtlas>();
    atlas->Sprites = {{.Name = "dots", .Rect = {0, 0, 64, 64}}, {.Name = "empty", .Rect = {64, 0, 64, 64}}};
  }
  catalogue.patternsAtlas = atlas;
  catalogue.emptySprite = "empty";
  auto category = std::make_shared<CreateElementColorCategory>();
  category->name = "all";
  float shade = 0.1F;
  // `shade` is captured by reference and runs on across groups, which keeps the colours distinct:
  // the first is (0.1, 0.9, 0.5), the second (0.15, 0.85, 0.5), whichever groups they fall in.
  const auto makeGroup = [&shade](const SyntheticGroup& spec) {
    auto group = std::make_shared<CreateElementColorGroup>();
    group->name = spec.Name;
    for (int i = 1; i <= spec.Count; ++i) {
      auto color = std::make_shared<CreateElementPlonketColor>();
      color->name = spec.Name + std::to_string(i);
      color->color = color->color2 = {shade, 1 - shade, 0.5F, 1};
      if (!spec.Pattern.empty()) color->SetPatternName(spec.Pattern);
      shade += 0.05F;
      group->colors.push_back(color);
    }
    return group;
  };
  for (const SyntheticGroup& spec : groups) {
    catalogue.colorGroups.push_back(makeGroup(spec));
    category->colorGroups.push_back(spec.Name);
  }
  catalogue.colorCategories.push_back(category);
  // Made after the other groups, so its shades carry on from theirs. A count of 0 gives an empty
  // group, not a null one.
  catalogue.guideColors = makeGroup({.Name = "guide", .Count = guideColors});
  catalogue.guideColors->isGuide = true;
  catalogue.palettePlonket = std::make_shared<CreateElementPlonketProto>();
  object.SetActive(true);
  return catalogue;
}

}  // namespace Tessary::Testing
