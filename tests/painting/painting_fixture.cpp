/*
 * Gives each painting test a clean set of process-wide state and helpers to build paintings and
 * run frames. SetUp points the engine, storage, preferences, hooks and log at objects the fixture
 * owns, and TearDown detaches them before those objects are destroyed. Derived fixtures call SetUp
 * first and then change what they need, such as the game mode.
 */
#include "painting/painting_fixture.h"

#include "data/catalogue/create_element_color_group.h"
#include "data/catalogue/legacy_elements.h"
#include "data/catalogue/plonket_create_data.h"
#include "data/data_hooks.h"
#include "data/settings/game_settings.h"
#include "data/storage/persistent_data.h"
#include "engine/app/scene_step.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui_components.h"
#include "foundation/app/app_version.h"
#include "foundation/hooks/app_hooks.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/tessary_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "platform/log.h"
#include "support/source_tree.h"
#include "support/synthetic_catalogue.h"
#include "ui/create/color_palette.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {

void PaintingTest::SetUp() {
  Engine::SceneManager::Reset();
  Engine::Time::Reset();
  Engine::Time::SetClock(&clock);
  Engine::Time::SetRandom(&random);
  Engine::Input::Reset();
  Engine::RegisterUiComponents(Engine::TypeRegistry::Instance());
  Engine::SceneManager::CreateScene("Main");
  // An empty root means no member has set up the assets yet. The answer is remembered so that
  // TearDown resets them only if they were set up here.
  ownsAssets_ = Engine::Assets::Root().empty();
  if (ownsAssets_) Engine::Assets::SetRoot(SourceTree() / "content");
  // The storage location must be in use before the data directories are created further down.
  GetPersistentDataFileInfo::Use(&files, folder.Path());
  store_ = std::make_unique<Platform::SettingsStore>(files, folder.Path() / "settings.json",
                                                     Platform::SettingsStoreOptions{.WriteAtOnce = true});
  Kelvorin::SDK::KelvorinPrefs::UseStore(store_.get());
  Kelvorin::SDK::AppVersion::SetApplicationVersionText("2.4.0");
  DataHooks::Reset();
  Kelvorin::AppHooks::Reset();
  // Installed after the reset above, which would otherwise clear it. The map is searched at each
  // call, so a test may add or change keys after SetUp.
  DataHooks::Installed().RemoteInt = [this](std::string_view key, int fallback) {
    const auto found = remoteInts.find(key);
    return found == remoteInts.end() ? fallback : found->second;
  };
  Platform::Log::SetSink([this](Platform::Log::Level, std::string_view line) { logLines.emplace_back(line); });
  InitializePersistentDataDirectories::Perform();
  settings_ = std::make_shared<GameSettings>();
  GameSettings::SetCurrent(settings_);
  TessaryManager::SetGameMode(GameMode::FreePaint);
  PaintByNumbersManager::SelectedColor = nullptr;
  PaintByNumbersManager::SelectedColorIndex = -1;
  ColorPalette::Color = nullptr;
  PlonketUI::canvasScaleFactor = 1;
  CreateElement::MaxCost = 1;
}

// The scene is torn down first, while the settings, preferences and hooks its objects may use are
// still there. The preferences let go of the store before it is destroyed, and the log sink is
// replaced because it captures this fixture.
void PaintingTest::TearDown() {
  Engine::SceneManager::Reset();
  Engine::Input::Reset();
  DataHooks::Reset();
  DataHooks::RemoteConfigUpdateAction().RemoveAllListeners();
  DataHooks::GameModeDetermined().RemoveAllListeners();
  GameSettings::SetCurrent(nullptr);
  PaintByNumbersManager::SelectedColor = nullptr;
  ColorPalette::Color = nullptr;
  Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
  Kelvorin::SDK::AppVersion::Reset();
  store_.reset();
  GetPersistentDataFileInfo::Use(nullptr, {});
  Platform::Log::SetSink({});
  Engine::Time::SetClock(nullptr);
  Engine::Time::SetRandom(nullptr);
  if (ownsAssets_) Engine::Assets::Reset();
}

PlonketCreateData& PaintingTest::MakeCatalogue(std::shared_ptr<PatternAtlas> atlas) {
  return MakeSyntheticCatalogue({{.Name = "basic", .Count = 4}, {.Name = "dotted", .Count = 2, .Pattern = "dots"}},
                                /*guideColors=*/1, std::move(atlas));
}

std::shared_ptr<PlonketData> PaintingTest::NewPainting(const std::string& rock,
                                                       std::vector<std::pair<int, std::string>> areas, bool pbn) {
  auto painting = PlonketData::New(true);
  painting->proto = rock;
  painting->isPBN = pbn;
  // Every area goes into slot 1 with the same pair of values, so entries differ by area and colour
  // alone.
  for (const auto& [area, color] : areas) painting->SetColor(1, area, color, {0.25F, 0.75F});
  return painting;
}

void PaintingTest::Frame(double seconds) {
  // The input update is handed over as a callback, so the scene step decides when in the frame it
  // runs.
  Engine::StepScene(seconds, [seconds] { Engine::Input::Update(static_cast<float>(seconds)); });
}

void PaintingTest::Run(double seconds) {
  // Whole frames are run, so 0.02 s takes two of them and 0 takes none. The small tolerance keeps
  // a rounding remainder from adding a frame.
  for (double left = seconds; left > 1e-9; left -= 1.0 / 60) Frame();
}

// Finds the text anywhere within a line, and lines of all levels are searched.
bool PaintingTest::Logged(std::string_view part) const {
  for (const std::string& line : logLines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace Tessary::Testing
