/*
 * Builds a small colour catalogue in memory and makes colours, groups and an animator controller
 * on request. SetUp fills the atlas first and then hands it to a catalogue component. Paint makes
 * one colour, and Group calls it for each numbered member. What they return is not part of the
 * catalogue until a test adds it.
 */
#pragma once

#include <memory>
#include <string>

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/pattern_atlas.h"
#include "data/catalogue/plonket_create_data.h"
#include "engine/animation/animation_assets.h"
#include "engine/scene/object.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {

/// A colour catalogue whose atlas has an "empty" picture and a "dots" one, and a way to make its colours.
class PaletteTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    atlas->Sprites = {{"empty", {0, 0, 64, 64}}, {"dots", {64, 0, 64, 64}}};
    Engine::Object& holder = Engine::Object::Create("Catalogue");
    // Kept inactive while the fields are filled, so that the catalogue already has its atlas and
    // empty sprite when it becomes active.
    holder.SetActive(false);
    auto& catalogue = holder.AddComponent<PlonketCreateData>();
    catalogue.patternsAtlas = atlas;
    catalogue.emptySprite = "empty";
    holder.SetActive(true);
  }
  void TearDown() override {
    Engine::AnimationAssets::Clear();
    ScreenTest::TearDown();
  }

  std::shared_ptr<CreateElementPlonketColor> Paint(const std::string& name, Engine::Color first, Engine::Color second,
                                                   const std::string& pattern = "") {
    auto color = std::make_shared<CreateElementPlonketColor>();
    color->name = name;
    color->color = first;
    color->color2 = second;
    // Without a pattern name the field stays unset and the atlas is not asked.
    if (!pattern.empty()) color->pattern = atlas->Find(pattern);
    return color;
  }

  std::shared_ptr<CreateElementColorGroup> Group(const std::string& name, int colors) {
    auto group = std::make_shared<CreateElementColorGroup>();
    group->name = name;
    for (int i = 0; i < colors; ++i) {
      // Group("reds", 3) gives reds0, reds1 and reds2 with red parts of 0, 0.1 and 0.2, so members
      // differ in name and tint.
      group->colors.push_back(Paint(name + std::to_string(i), {0.1F * i, 0.5F, 0.5F, 1}, {1, 1, 1, 1}));
      group->colors.back()->group = group;
    }
    return group;
  }

  /// A controller with the bool "Selected", the trigger "Appear", and the states "Idle" (entry) and
  /// "AlmostStarted".
  static std::string WidgetController() {
    Engine::AnimatorController controller;
    controller.Parameters = {{.Name = "Selected", .Type = Engine::AnimatorParameterType::Bool},
                             {.Name = "Appear", .Type = Engine::AnimatorParameterType::Trigger}};
    controller.States = {{.Name = "Idle"}, {.Name = "AlmostStarted"}};
    // Registered under the path that is returned, so a caller can pass the result straight to
    // SetController. Teardown clears the registration.
    Engine::AnimationAssets::Add("test/widget.json", controller);
    return "test/widget.json";
  }

  std::shared_ptr<PatternAtlas> atlas = std::make_shared<PatternAtlas>();
};

}  // namespace Tessary::Testing
