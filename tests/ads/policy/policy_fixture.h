#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/policy/tessary_ads_helper.h"
#include "engine/scene/object.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "services/clients/remote_config_client.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "support/fake_remote_config.h"
#include "support/scratch_folder.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {

/// The game's ad policy on an object of its own, over stored settings in a scratch folder and remote values a test
/// sets, with onboarding finished: a fresh install whose player has made one painting.
class PolicyTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    store = std::make_unique<Platform::SettingsStore>(files, folder / "settings.json");
    Kelvorin::SDK::KelvorinPrefs::UseStore(store.get());
    Services::ServiceHub& hub = Services::ServiceHub::Install(Services::ServiceFolders::Below(folder.Path()));
    remote = &FakeRemoteConfig::InstallIn(hub);
    Kelvorin::SDK::KelvorinPrefs::Set<int>("TotalRocksCreated", 1);
    helper = &Engine::Object::Create("Ads").AddComponent<TessaryAdsHelper>();
    // As the ad manager does when it is created.
    helper->Initialize();
  }
  void TearDown() override {
    Kelvorin::SDK::RemoteConfigHelper::remoteConfigKeys.clear();
    Services::ServiceHub::Reset();
    Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
    ScreenTest::TearDown();
  }

  void Remote(const std::string& key, const std::string& value) { remote->Set(key, value); }
  /// Whether a warning or error containing `text` was written.
  bool Logged(const std::string& text) const {
    for (const std::string& line : logged)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  /// The last pause or quit, `hours` ago.
  static void LastSessionHoursAgo(double hours) {
    GameUtils::SetPrefsDate("lastSessionTime", Kelvorin::DateTime::UtcNow() - Kelvorin::TimeSpan::FromHours(hours));
  }

  ScratchFolder folder;
  Platform::FileSystem files;
  std::unique_ptr<Platform::SettingsStore> store;
  FakeRemoteConfig* remote = nullptr;
  TessaryAdsHelper* helper = nullptr;
};

}  // namespace Tessary::Testing
