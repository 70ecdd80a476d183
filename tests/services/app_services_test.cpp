/*
 * Gives each test the state of a freshly started process and lets it move on to later runs. The
 * constructor installs the hooks, links and settings store, clears the statics, then initializes
 * version and run. NextRun repeats the settings and statics steps over a new hub. StartServices
 * brings up the app manager, after which Events and EventNames read back what was journalled.
 */
#include "services/app_services_test.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/app/app_run.h"
#include "foundation/app/app_version.h"
#include "foundation/dispatch/main_thread_dispatcher.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/analytics/handle_duplicate_event.h"
#include "services/analytics/push_messaging_helper.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/service_components.h"
#include "services/tracking/tracking_manager.h"

namespace Services::Testing {

using Tessary::Components::Managers::AppManagerAnalytics;

AppServicesTest::AppServicesTest() {
  InstallServiceHooks();
  AdManagerLink::Install(&adManager);
  LegalPagesLink::Install(&pages);
  OpenSettings();
  // This also resets AppVersion and AppRun, so their Initialize calls have to come after it.
  ResetStatics();
  Kelvorin::SDK::AppVersion::Initialize();
  Kelvorin::SDK::AppRun::Initialize();
}

AppServicesTest::~AppServicesTest() {
  ResetStatics();
  AdManagerLink::Install(nullptr);
  LegalPagesLink::Install(nullptr);
  Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
}

void AppServicesTest::OpenSettings() {
  // The prefs hold a bare pointer, so they let go before the store is destroyed. The old store
  // goes before the new one opens; assigning alone would have both open at once.
  Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
  settings_.reset();
  settings_ = Platform::OpenSettings(hub->Files(), hub->Folders().Data);
  Kelvorin::SDK::KelvorinPrefs::UseStore(settings_.get());
}

void AppServicesTest::ResetStatics() {
  Kelvorin::SDK::RemoteConfigHelper::Reset();
  Kelvorin::SDK::AnalyticsServiceHelper::IsStarted = false;
  Kelvorin::SDK::PushMessagingHelper::_onMessage = {};
  Kelvorin::SDK::PushMessagingHelper::_onToken = {};
  Kelvorin::SDK::HandleDuplicateEvent::_duplicatedEvents.clear();
  Kelvorin::SDK::Tracking::TrackingManager::Reset();
  AppManagerAnalytics::Reset();
  Kelvorin::SDK::MainThreadDispatcher::Reset();
  Kelvorin::SDK::AppRun::Reset();
  Kelvorin::SDK::AppVersion::Reset();
}

AppManagerAnalytics& AppServicesTest::StartServices() {
  Kelvorin::SDK::MainThreadDispatcher::Load();
  auto& manager = Engine::Object::Create("AppManager").AddComponent<AppManagerAnalytics>();
  manager.StartAppServices();
  // Ten frames are the limit, so a config that never gets ready fails the expectation below
  // instead of hanging the test.
  for (int i = 0; i < 10 && !Kelvorin::SDK::RemoteConfigHelper::IsRemoteConfigReady; ++i) Frame();
  EXPECT_TRUE(Kelvorin::SDK::RemoteConfigHelper::IsRemoteConfigReady);
  return manager;
}

void AppServicesTest::NextRun(bool freshInstall) {
  Engine::SceneManager::Reset();
  Engine::SceneManager::CreateScene("Test");
  Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
  settings_.reset();
  // Copied, because the hub is gone before the next one is installed on the same folders. The data
  // folder is emptied between the two, when neither store nor hub has it open.
  const ServiceFolders folders = hub->Folders();
  ServiceHub::Reset();
  if (freshInstall) std::filesystem::remove_all(folders.Data);
  hub = &ServiceHub::Install(folders);
  OpenSettings();
  ResetStatics();
  Kelvorin::SDK::AppVersion::Initialize();
  Kelvorin::SDK::AppRun::Initialize();
}

void AppServicesTest::RemoteConfig(const nlohmann::json& values) {
  WriteConfigFile("remote-config.json", values.dump());
}

std::vector<nlohmann::ordered_json> AppServicesTest::Events(const std::string& name) const {
  std::vector<nlohmann::ordered_json> events;
  // An empty name matches every event; lines of other calls, such as collection, are left out.
  for (auto& line : Journal("analytics"))
    if (line["call"] == "event" && (name.empty() || line["name"] == name)) events.push_back(std::move(line));
  return events;
}

std::vector<std::string> AppServicesTest::EventNames() const {
  std::vector<std::string> names;
  for (const auto& event : Events()) names.push_back(event["name"]);
  return names;
}

}  // namespace Services::Testing
