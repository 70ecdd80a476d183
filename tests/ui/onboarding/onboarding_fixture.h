/*
 * Gives onboarding tests their own settings store and a fake remote config, so completion flags
 * and switches come from the test alone. SetUp points the static KelvorinPrefs at a store in the
 * scratch folder, then installs the service hub below that folder and puts the fake into it.
 * Remote hands values to that fake.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "support/scratch_folder.h"
#include "ui/play/play_menu_fixture.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {

/// Stored settings in a scratch folder and remote values that a test sets, for the onboarding flows.
class OnboardingTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    store = std::make_unique<Platform::SettingsStore>(files, folder / "settings.json");
    Kelvorin::SDK::KelvorinPrefs::UseStore(store.get());
    Services::ServiceHub& hub = Services::ServiceHub::Install(Services::ServiceFolders::Below(folder.Path()));
    remote = &FakeRemoteConfig::InstallIn(hub);
  }
  void TearDown() override {
    Kelvorin::SDK::RemoteConfigHelper::remoteConfigKeys.clear();
    Services::ServiceHub::Reset();
    // The settings were given a raw pointer to `store`, so they are detached here, before the
    // fixture's members are destroyed.
    Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
    ScreenTest::TearDown();
  }

  void Remote(const std::string& key, const std::string& value) { remote->Set(key, value); }

  ScratchFolder folder;
  Platform::FileSystem files;
  std::unique_ptr<Platform::SettingsStore> store;
  FakeRemoteConfig* remote = nullptr;
};

}  // namespace Tessary::Testing
