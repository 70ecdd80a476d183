/*
 * Sets up the collection menu with everything around it, so that a test only describes its
 * collections, paintings and remote numbers. Tests fill `catalogue` and `library` first and then
 * call `Initialize`, which builds the buttons from them. The remote numbers live in one map that
 * both the hooks and the remote configuration read at the time of the call, so a test may change
 * them at any point. Much of what is set up is static, which is why tear-down has to undo it step
 * by step.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/data_hooks.h"
#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/paintings/plonket_data.h"
#include "data/rocks/collections_ordering.h"
#include "data/rocks/themed_rock_collection.h"
#include "data/settings/game_settings.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_reader.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/collections/rock_collection_manager.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "services/clients/remote_config_client.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "support/scratch_folder.h"
#include "support/source_tree.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/menu/rock_collection_panel.h"
#include "ui/notifications/notification_panel.h"
#include "ui/screen_fixture.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::Testing {

/// Remote configuration that answers from a test's table of numbers.
class MenuRemoteConfig : public Services::RemoteConfigClient {
 public:
  // Keeps a reference and not a copy: numbers the test adds later are seen by the next `GetValue`,
  // and the map has to outlive this object.
  explicit MenuRemoteConfig(const std::map<std::string, int>& values) : values_(values) {}

  // Neither this nor the activation calls back. The values can be read without a fetch, but code
  // that waits for one of the callbacks would wait forever.
  void FetchAsync(std::chrono::seconds, std::function<void(Services::FetchTaskResult)>) override {}
  void ActivateAsync(std::function<void(bool)>) override {}
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
  }
  // A key missing from the table gives a default value, not a remote zero. A number that is there
  // is handed over as text, 3 as "3", and marked as remote.
  Services::ConfigValue GetValue(std::string_view key) const override {
    const auto found = values_.find(std::string(key));
    return found == values_.end()
               ? Services::ConfigValue()
               : Services::ConfigValue(std::to_string(found->second), Services::ConfigValue::Source::Remote);
  }
  Services::FetchInfo Info() const override { return {}; }

 private:
  const std::map<std::string, int>& values_;
};

/// The shipped collection menu under a main interface, a collection manager over made-up collections, an empty
/// painting library, stored settings of their own, remote numbers from `remote` (through the remote configuration
/// and the data hooks alike), and the events sent in `events`.
class MenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    UseShippedContent();
    // No GL here: pictures do not load, and the images keep their colour.
    Engine::Assets::SetLoader<Engine::Texture>([](const std::string&) { return std::shared_ptr<Engine::Texture>(); });
    // The preferences get a plain pointer to this store, which the fixture owns. Tear-down has to
    // take it back before the member is destroyed.
    settings = std::make_unique<Platform::SettingsStore>(files, folder / "settings.json",
                                                         Platform::SettingsStoreOptions{.WriteAtOnce = true});
    Kelvorin::SDK::KelvorinPrefs::UseStore(settings.get());
    // Reset first, so that hooks left by an earlier test are gone before the new ones go in.
    DataHooks::Reset();
    DataHooks& hooks = DataHooks::Installed();
    // The hooks capture `this` and look the key up on each call. They must not outlive the
    // fixture, so tear-down resets them.
    hooks.RemoteInt = [this](std::string_view key, int fallback) {
      const auto found = remote.find(std::string(key));
      return found == remote.end() ? fallback : found->second;
    };
    // Only the ordering key can be answered from the test, and only when `order` is set. Any other
    // string gets the caller's fallback.
    hooks.RemoteString = [this](std::string_view key, std::string_view fallback) {
      return key == CollectionsOrdering::RemoteOrderingNewKey && !order.empty() ? order : std::string(fallback);
    };
    // Flags share the table of numbers: 0 is false, any other number is true, and a missing key
    // gives the fallback.
    hooks.RemoteBool = [this](std::string_view key, bool fallback) {
      const auto found = remote.find(std::string(key));
      return found == remote.end() ? fallback : found->second != 0;
    };
    Services::ServiceHub::Install(Services::ServiceFolders::Below(folder.Path()))
        .Install(std::make_unique<MenuRemoteConfig>(remote));
    for (const char* key : {"MenuStartFocusType", "ModeSelectionActive", "MenuCategoriesMode"})
      Kelvorin::SDK::RemoteConfigHelper::remoteConfigKeys.insert(key);
    // Keeps only the name of each event and drops its parameters.
    hooks.AnalyticsEvent = [this](std::string_view name, const DataHooks::Parameters&) { events.emplace_back(name); };
    GameSettings::SetCurrent(std::make_shared<GameSettings>());
    TessaryManager::SetGameMode(GameMode::PaintByNumbers);

    Engine::Transform& canvas = MakeScaledCanvas().GetTransform();
    library = &Engine::Object::Create("Library").AddComponent<PlonketLibrary>();
    game = &Engine::Object::Create("Game").AddComponent<TessaryManager>();
    create = &game->GetObject().AddComponent<PlonketCreate>();
    Engine::Object& toastObject = Node("NotificationPanel", canvas);
    // The message text is created before the panel is initialised, and `Toast` later finds it as
    // the panel's child.
    MakeRect("Message", toastObject.GetTransform()).GetObject().AddComponent<Engine::Text>();
    toastObject.AddComponent<NotificationPanel>().Init();
    ui = &Engine::Object::Create("Interface").AddComponent<TessaryUI>();
    menu = Engine::SceneReader::ReadTemplate("templates/menu/rock_collection_menu", &canvas)
               .GetComponent<RockCollectionMenu>();
    ui->RockCollectionMenu = menu;
    manager = &Engine::Object::Create("Collections").AddComponent<RockCollectionManager>();
    catalogue = std::make_shared<GameRockCollections>();
    // The manager shares the catalogue with the fixture. It is still empty here; collections added
    // later reach the menu when `Initialize` runs.
    manager->_main = catalogue;
    // The pictures that did not load without GL.
    logged.clear();
  }

  // The scene is reset while the service hub and the settings store are still in place. The store
  // is then detached before the fixture's members go, so the preferences aren't left with a
  // dangling pointer.
  void TearDown() override {
    RockCollectionManager::SetCurrentSelection(std::nullopt);
    TessaryManager::SetGameMode(GameMode::PaintByNumbers);
    NotificationPanel::panel = nullptr;
    GameSettings::SetCurrent(nullptr);
    DataHooks::Reset();
    Kelvorin::SDK::RemoteConfigHelper::remoteConfigKeys.clear();
    Engine::SceneManager::Reset();
    Services::ServiceHub::Reset();
    Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
    Engine::Assets::Reset();
    ScreenTest::TearDown();
  }

  /// A collection named `key` of `rocks` rocks "<key>0", "<key>1", ..., added to the catalogue.
  std::shared_ptr<ThemedRockCollection> AddCollection(const std::string& key, int rocks) {
    auto collection = std::make_shared<ThemedRockCollection>();
    collection->OrderKey = key;
    collection->DisplayName = key;
    // `AddCollection("Forest", 4)` gives Forest0 to Forest3. With 0 rocks the collection is added
    // empty.
    for (int i = 0; i < rocks; ++i) {
      auto rock = std::make_shared<RockData>();
      rock->_prefabId = key + std::to_string(i);
      collection->_rocks.push_back(rock);
    }
    // The returned pointer is the same collection as the one in the catalogue, so a test can still
    // hide it after the menu is built.
    catalogue->_themedCollections.push_back(collection);
    return collection;
  }

  /// A saved painting of `rock` in the library, finished (and every area painted) when asked.
  std::shared_ptr<PlonketData> AddPainting(const std::string& rock, bool pbn, bool done = false,
                                           bool fullyPainted = false) {
    auto painting = PlonketData::New(true);
    painting->proto = rock;
    painting->isPBN = pbn;
    // The id has to exist before the state is stored, because the key below is made from it.
    painting->CreateUniqueId();
    library->Add(painting);
    // Finishing writes two records: one for the rock, that it was created once, and one for this
    // painting, how far it is painted. `fullyPainted` has no effect unless `done` is set as well.
    if (done) {
      RockCreateState::SetCreatedOnce(rock);
      Kelvorin::SDK::KelvorinPrefs::Set<int>(
          RockCreateState::GetCurrentStateKey(painting->uuid),
          fullyPainted ? RockCreateState::_fullyPainted : RockCreateState::_partiallyPainted);
    }
    return painting;
  }

  /// Builds the menu and lays it out.
  void Initialize() {
    manager->Initialize();
    // Forces the layout at once, so positions can be read without running a frame first.
    Engine::ForceRebuildLayoutImmediate(menu->ScrollPanel.Content.Required());
  }

  CollectionRockButton& Button(const std::string& rock) const {
    for (CollectionRockButton* button : menu->AllButtons())
      if (button->Rock->PrefabId() == rock) return *button;
    // Throws with the rock's name, so a wrong id in a test is reported as such and doesn't end in
    // a null pointer.
    throw std::runtime_error("no button of " + rock);
  }

  // A missing part counts as not shown, and so does one whose parent is switched off.
  static bool Shown(const Engine::Component* part) { return part && part->GetObject().ActiveInHierarchy(); }

  std::string Toast() const {
    // The search includes inactive objects, so it finds the text while the panel is hidden. A
    // hidden panel gives an empty string, whatever message it last held.
    auto* text = NotificationPanel::panel->GetComponentInChildren<Engine::Text>(true);
    return NotificationPanel::panel->ActiveSelf() ? text->Content() : "";
  }

  // Declared before the store that writes into it. Members are destroyed in reverse, so the store
  // goes first and the folder after it.
  Testing::ScratchFolder folder;
  Platform::FileSystem files;
  std::unique_ptr<Platform::SettingsStore> settings;
  std::map<std::string, int> remote;
  /// The remote collection order; empty for the default.
  std::string order;
  std::vector<std::string> events;
  // This and the pointers below point into the scene and own nothing. They are invalid once
  // tear-down has reset it.
  PlonketLibrary* library = nullptr;
  TessaryManager* game = nullptr;
  PlonketCreate* create = nullptr;
  TessaryUI* ui = nullptr;
  RockCollectionMenu* menu = nullptr;
  RockCollectionManager* manager = nullptr;
  std::shared_ptr<GameRockCollections> catalogue;
};

}  // namespace Tessary::Testing
