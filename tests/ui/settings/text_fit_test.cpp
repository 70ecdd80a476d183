#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/localization/localization.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_reader.h"
#include "engine/text/typesetter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "game/app/app_manager.h"
#include "support/source_tree.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

/// Every "template" that a document places inside itself.
void CollectParts(const Json& node, std::set<std::string>& into) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if (key == "template" && value.is_string())
        into.insert(value.get<std::string>());
      else
        CollectParts(value, into);
    }
  } else if (node.is_array()) {
    for (const Json& value : node) CollectParts(value, into);
  }
}

/// The game's templates and the services' panels under a 540x960 canvas, with the game's fonts and languages.
class TextFitTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    UseShippedContent();
    static Engine::Typesetter typesetter(Engine::FontLibrary::Standard());
    Engine::Text::SetTypesetter(&typesetter);
    Engine::Text::SetLocalization(&AppManager::Localization());
  }
  void TearDown() override {
    AppManager::Localization().SetLanguage("English");
    Engine::Text::SetLocalization(nullptr);
    Engine::Text::SetTypesetter(nullptr);
    ScreenTest::TearDown();
  }

  /// The panels and widgets a player meets, as the scene reader names them. A template that another template
  /// places inside itself takes its size from there, so it is read there. The ad views are the ad network's own
  /// creatives, which arrive made.
  static std::vector<std::string> PlayerTemplates() {
    const fs::path content = SourceTree() / "content";
    std::vector<std::string> names;
    std::set<std::string> parts;
    for (const char* folder : {"templates", "services"})
      for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = fs::relative(entry.path(), content).replace_extension().generic_string();
        CollectParts(Json::parse(std::ifstream(entry.path())), parts);
        // The testers' debug tools are no player's screens, and their texts stay in English.
        static const char* const unshown[] = {"templates/ads/", "templates/stage/", "templates/audio/",
                                              "templates/backgrounds/", "templates/debug/"};
        if (std::ranges::none_of(unshown, [&](const char* prefix) { return name.starts_with(prefix); }))
          names.push_back(name);
      }
    std::erase_if(names, [&](const std::string& name) { return parts.contains(name); });
    std::ranges::sort(names);
    return names;
  }

  /// Shows every part below `root` that the template keeps hidden until the game needs it.
  static void ShowAll(Engine::Transform& root) {
    for (Engine::Transform* child : root.Children()) {
      child->GetObject().SetActive(true);
      ShowAll(*child);
    }
  }

  /// The texts below `root` that are shown and whose lines, laid out at the size they are drawn, leave their box.
  static void CollectOverflows(Engine::Object& root, const std::string& where, std::vector<std::string>& into) {
    for (Engine::Text* text : root.GetComponentsInChildren<Engine::Text>(false)) {
      const float scale = text->GetObject().GetTransform().LossyScale().x;
      if (scale <= 0) continue;
      text->Mesh({.PixelsPerUnit = scale});
      if (!text->Layout().Fits) into.push_back(where + ": \"" + text->Shown() + "\" in " + text->GetObject().Name());
    }
  }
};

TEST_F(TextFitTest, EveryTextOfTheTemplatesFitsItsBoxInEachLanguageOnEachScreen) {
  const std::vector<std::string> templates = PlayerTemplates();
  ASSERT_TRUE(std::ranges::find(templates, "templates/settings/about_panel") != templates.end());
  ASSERT_TRUE(std::ranges::find(templates, "templates/create/create_area") != templates.end());
  ASSERT_TRUE(std::ranges::find(templates, "services/gdpr_panel") != templates.end());
  struct ScreenSize {
    int width, height;
  };
  std::vector<std::string> overflows;
  for (const ScreenSize size : {ScreenSize{540, 960}, ScreenSize{540, 1170}, ScreenSize{768, 1024}}) {
    SetScreen(size.width, size.height);
    for (const char* language : {"English", "German", "Spanish", "French"}) {
      AppManager::Localization().SetLanguage(language);
      for (const std::string& name : templates) {
        // Scaled as the game's canvas is, halfway between its reference width and height.
        Engine::Canvas& canvas = MakeScaledCanvas(name);
        canvas.GetObject().GetComponent<Engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5F);
        Engine::Object& root = Engine::SceneReader::ReadTemplate(name, &canvas.GetRectTransform());
        Frame();
        ShowAll(root.GetTransform());
        Frame();
        Engine::LayoutRebuilder::RebuildDirty();
        CollectOverflows(root, fmt::format("{}x{} {} {}", size.width, size.height, language, name), overflows);
        Engine::Object::Destroy(canvas.GetObject());
        Frame();
      }
    }
  }
  for (const std::string& overflow : overflows) ADD_FAILURE() << overflow;
}

}  // namespace
}  // namespace Tessary::Testing
