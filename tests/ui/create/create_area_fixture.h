#pragma once

#include <string>

#include "data/catalogue/plonket_create_data.h"
#include "engine/assets/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/type_registry.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/tessary_manager.h"
#include "support/source_tree.h"
#include "tools/registry/every_component.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/create/create_header_panel.h"
#include "ui/screen_fixture.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::Testing {

/// The shipped create area and colour catalogue under a main canvas whose `TessaryUI` leads to it, in the mode
/// each test sets.
class CreateAreaTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterEveryComponent(Engine::TypeRegistry::Instance());
    Engine::Assets::SetRoot(SourceTree() / "content");
    ColorPalette::Color = nullptr;
    catalogue = Engine::SceneReader::ReadTemplate("templates/catalogue", nullptr).GetComponent<PlonketCreateData>();
    Engine::Object& canvas = MakeScaledCanvas().GetObject();
    ui = &canvas.AddComponent<TessaryUI>();
    area = Engine::SceneReader::ReadTemplate("templates/create/create_area", &canvas.GetTransform())
               .GetComponent<CreateArea>();
    ui->Create = area;
    header = area->CreateHeaderPanel.Get();
    palette = area->ColorPalette.Get();
  }
  void TearDown() override {
    ColorPalette::Color = nullptr;
    TessaryManager::SetGameMode(GameMode::PaintByNumbers);
    Engine::Assets::Reset();
    ScreenTest::TearDown();
  }

  Engine::Object& Child(const std::string& name) const {
    Engine::Object* node = GameUtils::DeepChild(area->GetObject(), name);
    if (!node) throw Engine::NullError("the create area has no " + name);
    return *node;
  }
  bool Shown(const std::string& name) const { return Child(name).ActiveInHierarchy(); }

  PlonketCreateData* catalogue = nullptr;
  TessaryUI* ui = nullptr;
  CreateArea* area = nullptr;
  CreateHeaderPanel* header = nullptr;
  ColorPalette* palette = nullptr;
};

}  // namespace Tessary::Testing
