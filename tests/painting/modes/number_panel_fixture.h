#pragma once

#include <string>
#include <vector>

#include "data/library/plonket_library.h"
#include "data/rocks/rock_data.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/collections/rock_collection_manager.h"
#include "game/collections/rock_selection.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/painter/painted_rock_fixture.h"
#include "tools/registry/every_component.h"
#include "ui/create/create_area.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_color_button.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/create/indexed_coloring_progress_bar.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::Testing {

/// The painted rock in paint-by-numbers, on screen as the current rock, with the shipped number panel (and its
/// progress bar) in the create area, a header with its home buttons, the game state controller, the painting
/// session and the paint-by-numbers manager.
///
/// The rock's numbers: 1 is basic1 on areas 1 and 3, 2 is basic2 on area 2, 3 is basic3 on areas 4 and 5.
class NumberPanelTest : public PaintedRockTest {
 protected:
  void SetUp() override {
    PaintedRockTest::SetUp();
    library = nullptr;
    RegisterEveryComponent(Engine::TypeRegistry::Instance());
    TessaryManager::SetGameMode(GameMode::PaintByNumbers);
    Engine::Object& canvas = Engine::Object::Create("Canvas", nullptr, true);
    canvas.AddComponent<Engine::Canvas>();
    panel = Engine::SceneReader::ReadTemplate("templates/create/indexed_coloring_panel", &canvas.GetTransform())
                .GetComponent<IndexedColoringCreatePanel>();
    bar = panel->GetObject().GetComponentInChildren<IndexedColoringProgressBar>(true);
    Engine::Object& headerObject = Engine::Object::Create("CreateHeaderPanel", &canvas.GetTransform(), true);
    headerObject.SetActive(false);
    for (const char* name : {"HomeButton", "HomeButtonGray", "NextButton"})
      Engine::Object::Create(name, &headerObject.GetTransform(), true);
    for (const char* name : {"V-Image", "V-Image-Green"})
      Engine::Object::Create(name, &GameUtils::DeepChild(headerObject, "NextButton")->GetTransform(), true);
    header = &headerObject.AddComponent<CreateHeaderPanel>();
    headerObject.SetActive(true);
    PlonketUI::CreateHeaderPanel = header;
    CreateArea& create = *TessaryUI::Instance()->Create;
    create.IndexedColoringCreatePanel = panel;
    create.IndexedColoringProgressBar = bar;
    create.CreateHeaderPanel = header;
    controller = &Engine::Object::Create("TessaryManager").AddComponent<TessaryManager>();
    session = &Engine::Object::Create("PlonketCreate").AddComponent<PlonketCreate>();
    manager = &Engine::Object::Create("PaintByNumbersManager").AddComponent<PaintByNumbersManager>();
    manager->Initialize();
  }
  void TearDown() override {
    RockCollectionManager::SetCurrentSelection(std::nullopt);
    PlonketUI::CreateHeaderPanel = nullptr;
    PaintByNumbersManager::SelectedColor = nullptr;
    PaintByNumbersManager::SelectedColorIndex = -1;
    PaintedRockTest::TearDown();
  }

  /// Opens `painting` on the rock and builds the panel for it.
  void Open(std::shared_ptr<PlonketData> painting) {
    TessaryManager::SetCurrentRock(&painter->GetObject(), painting);
    Bind(painting);
    panel->Refresh();
  }
  /// A tap on the first texel of `area`, then time for the fill to end.
  void TapOn(int area) {
    for (int y = 0; y < MapSize; ++y)
      for (int x = 0; x < MapSize; ++x)
        if (AreaOf(x, y) == area) {
          Tap(x, y);
          Run(1.0);
          return;
        }
  }
  /// A choice of the rock "Pebble" in the menu, with a library to find its paintings in.
  RockSelection Choose() {
    if (!library) {
      library = &Engine::Object::Create("PlonketLibrary").AddComponent<PlonketLibrary>();
      library->Initialize();
    }
    auto rock = std::make_shared<RockData>();
    rock->_prefabId = "Pebble";
    auto& button = Engine::Object::Create("PebbleButton", nullptr, true).AddComponent<CollectionRockButton>();
    button.Rock = rock;
    RockSelection selection(button);
    RockCollectionManager::SetCurrentSelection(selection);
    return selection;
  }
  /// Runs a rock choice. The made-up rock has no template, so a road that builds a new rock for it ends there.
  template <class Choice>
  static void Pick(Choice choice) {
    try {
      choice();
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find("Cant rebuild rock"), std::string::npos) << error.what();
    }
  }
  /// `painting` in the library and on the rock on screen, as a build for it would leave them.
  void Keep(const std::shared_ptr<PlonketData>& painting) {
    ASSERT_TRUE(painting->Save(false, true, false));
    library->Add(painting);
    TessaryManager::SetCurrentRock(&painter->GetObject(), painting);
    Bind(painting);
  }
  static int LastOpen() { return Kelvorin::SDK::KelvorinPrefs::Get<int>("LastOpenPebble", -1); }

  std::string ColorIdOf(int area) const { return painter->GetPlonketData()->GetColorID(1, area); }
  IndexedColorButton& Button(int index) const { return *panel->Buttons().at(static_cast<std::size_t>(index)); }
  static std::string NumberOn(const IndexedColorButton& button) { return button.Number->Content(); }

  PlonketLibrary* library = nullptr;
  IndexedColoringCreatePanel* panel = nullptr;
  IndexedColoringProgressBar* bar = nullptr;
  CreateHeaderPanel* header = nullptr;
  TessaryManager* controller = nullptr;
  PlonketCreate* session = nullptr;
  PaintByNumbersManager* manager = nullptr;
};

}  // namespace Tessary::Testing
