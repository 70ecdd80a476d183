/*
 * Assembles the menu and play screens for the play menu tests: storage and services first, then
 * the managers, then the interface read from the shipped templates, and last the listeners that
 * record what the panel asks for. Tests set remote values and a selected rock, show a layout,
 * raise button events and read the counters and the list of game states. Much of what is installed
 * is static and outlives a test, so TearDown has to undo it before the fixture's members are
 * destroyed.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/data_hooks.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_reader.h"
#include "engine/ui/controls/button.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/collections/rock_collection_manager.h"
#include "game/tessary_manager.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "services/clients/remote_config_client.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "support/fake_remote_config.h"
#include "support/scratch_folder.h"
#include "support/source_tree.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/menu/select_mode_popup.h"
#include "ui/play/locked_rock_progress_panel.h"
#include "ui/play/play_area.h"
#include "ui/play/play_menu_panel.h"
#include "ui/screen_fixture.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::Testing {

/// The shipped menu and play screen under one main interface, with the collection logic initialised over the
/// shipped catalogue, a game controller, stored settings in a scratch folder and remote values a test sets.
class PlayMenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    UseShippedContent();
    // No GL here: pictures read as missing, which the screens draw as blocks of colour.
    Engine::Assets::SetLoader<Engine::Texture>([](const std::string&) { return std::shared_ptr<Engine::Texture>(); });
    store = std::make_unique<Platform::SettingsStore>(files, folder / "settings.json");
    Kelvorin::SDK::KelvorinPrefs::UseStore(store.get());
    Services::ServiceHub& hub = Services::ServiceHub::Install(Services::ServiceFolders::Below(folder.Path()));
    remote = &FakeRemoteConfig::InstallIn(hub);
    // As start-up does: the lower folders read remote values through the same helper.
    using Kelvorin::SDK::RemoteConfigHelper;
    // The hooks capture nothing and pass the key and the caller's fallback on at each read, so
    // they hold no pointer into the fixture.
    DataHooks::Installed().RemoteBool = [](std::string_view key, bool fallback) {
      return RemoteConfigHelper::GetBool(key, fallback);
    };
    DataHooks::Installed().RemoteInt = [](std::string_view key, int fallback) {
      return RemoteConfigHelper::GetInt(key, fallback);
    };

    Engine::Object& managers = Engine::Object::Create("Managers");
    game = &managers.AddComponent<TessaryManager>();
    collections = &managers.AddComponent<RockCollectionManager>();
    // The catalogue has to be in place before collections->Initialize() below, which works from
    // it.
    collections->_main = Engine::Assets::Load<GameRockCollections>(std::string(GameRockCollections::AssetPath));
    Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
    Engine::Object& main = Node("MainUI", canvas);
    Engine::SceneReader::ReadTemplate("templates/menu/rock_collection_menu", &main.GetTransform());
    Engine::SceneReader::ReadTemplate("templates/play/play_area", &main.GetTransform()).SetName("Play");
    Engine::Object& popups = Node("Popups", main.GetTransform());
    repaint = &Engine::SceneReader::ReadTemplate("templates/play/repaint_popup", &popups.GetTransform());
    modePopup = &Node("SelectModePopup", popups.GetTransform(), false).AddComponent<SelectModePopup>();
    Node("LockedRockProgressPanel", main.GetTransform()).AddComponent<LockedRockProgressPanel>();
    // Added after the templates and popups, and initialised before its Play area is used: ui->Play
    // is not assigned here, so the interface has to find its screens among the children of this
    // node.
    ui = &main.AddComponent<TessaryUI>();
    ui->Initialize();
    collections->Initialize();
    menu = ui->Play->PlayMenuPanel.Get();
    // These only record. A test that checks one step of several clears the counters and states
    // itself first.
    menu->ContinueRequested.AddListener([this] { ++continues; });
    menu->RepaintRequested.AddListener([this] { ++repaints; });
    game->StateChanged.AddListener([this](GameState state) { states.push_back(state); });
  }
  // The selection is cleared before the scene is reset, because Select makes it from a button of
  // that scene. The preferences let go of the store here, since they were given a raw pointer to a
  // member that is destroyed after TearDown.
  void TearDown() override {
    Kelvorin::SDK::RemoteConfigHelper::remoteConfigKeys.clear();
    DataHooks::Reset();
    RockCollectionManager::SetCurrentSelection(std::nullopt);
    TessaryManager::SetGameMode(GameMode::PaintByNumbers);
    Engine::SceneManager::Reset();
    Services::ServiceHub::Reset();
    Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
    Engine::Assets::Reset();
    ScreenTest::TearDown();
  }

  void Remote(const std::string& key, const std::string& value) { remote->Set(key, value); }
  /// Chooses the rock as the menu's tap would have, without opening it.
  void Select(const std::string& rockId) {
    RockCollectionMenu& rocks = ui->RockCollectionMenu.Required();
    CollectionRockButton* button = rocks.FindButton(*collections->GetRockFromPrefabId(rockId));
    ASSERT_NE(button, nullptr) << rockId;
    RockCollectionManager::SetCurrentSelection(RockSelection(*button));
  }
  // Looks at the whole hierarchy: a button that is switched on inside a hidden layout or group
  // does not count as shown. An empty handle counts as not shown either.
  static bool Shown(const Engine::Handle<Engine::Button>& button) {
    return button && button->GetObject().ActiveInHierarchy();
  }
  // Raises the click event itself, without a pointer passing through the screen.
  static void Click(const Engine::Handle<Engine::Button>& button) { button->OnClick.Invoke(); }

  ScratchFolder folder;
  Platform::FileSystem files;
  // Declared after the folder and the file system it is built on, so it is destroyed before both.
  std::unique_ptr<Platform::SettingsStore> store;
  FakeRemoteConfig* remote = nullptr;
  TessaryManager* game = nullptr;
  RockCollectionManager* collections = nullptr;
  TessaryUI* ui = nullptr;
  PlayMenuPanel* menu = nullptr;
  Engine::Object* repaint = nullptr;
  SelectModePopup* modePopup = nullptr;
  int continues = 0;
  int repaints = 0;
  std::vector<GameState> states;
};

}  // namespace Tessary::Testing
