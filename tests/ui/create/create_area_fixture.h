#pragma once

#include <memory>
#include <string>

#include "data/catalogue/plonket_create_data.h"
#include "engine/app/scene_step.h"
#include "engine/render/shader_library.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/tessary_manager.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "support/gl_test_context.h"
#include "support/scratch_folder.h"
#include "tools/registry/every_component.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/create/create_header_panel.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/screen_fixture.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::Testing {

/// The shipped create area and colour catalogue, with GL for their pictures, under a main canvas whose `TessaryUI`
/// leads to it, in the mode each test sets.
class CreateAreaTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    store = std::make_unique<Platform::SettingsStore>(files, folder.Path() / "settings.json",
                                                      Platform::SettingsStoreOptions{.WriteAtOnce = true});
    Kelvorin::SDK::KelvorinPrefs::UseStore(store.get());
    RegisterEveryComponent(Engine::TypeRegistry::Instance());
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
    Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
    ScreenTest::TearDown();
  }

  /// Frames as the loop runs them, layout included, so that the lists lay out and centre.
  static void Frame(double seconds = 1.0 / 64) {
    Engine::StepScene(seconds, Engine::NoStep{}, Engine::NoStep{}, [] { Engine::LayoutRebuilder::RebuildDirty(); });
  }
  static void Advance(double seconds) {
    for (double passed = 0; passed < seconds - 1e-9; passed += 1.0 / 64) Frame();
  }

  /// Free paint, the header shown, the palette open and laid out after `settle` seconds, and the onboarding finger
  /// ready under the interface.
  FingerPanel& OpenFreePaintWithFinger(double settle) {
    TessaryManager::SetGameMode(GameMode::FreePaint);
    auto& finger = *Engine::SceneReader::ReadTemplate("templates/onboarding/finger_panel", &ui->GetTransform())
                        .GetComponent<FingerPanel>();
    finger.Init();
    header->Show(true);
    palette->Refresh(false);
    palette->SetIsActive(true);
    Advance(settle);
    return finger;
  }

  Engine::Object& Child(const std::string& name) const {
    Engine::Object* node = GameUtils::DeepChild(area->GetObject(), name);
    if (!node) throw Engine::NullError("the create area has no " + name);
    return *node;
  }
  bool Shown(const std::string& name) const { return Child(name).ActiveInHierarchy(); }

  ScratchFolder folder;
  Platform::FileSystem files;
  std::unique_ptr<Platform::SettingsStore> store;
  // Texture loading needs GL: the header icons are pictures.
  TestSupport::GlTestContext context;
  Engine::ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  TestSupport::TestContent content{shaders};

  PlonketCreateData* catalogue = nullptr;
  TessaryUI* ui = nullptr;
  CreateArea* area = nullptr;
  CreateHeaderPanel* header = nullptr;
  ColorPalette* palette = nullptr;
};

}  // namespace Tessary::Testing
