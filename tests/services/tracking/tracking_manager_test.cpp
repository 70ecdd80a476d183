/*
 * Runs the tracking manager on top of the app services and reads its effects from the attribution
 * journal and the log. The fixture already calls Init once, so each test starts with a manager
 * that is set up and has one extra event name on its allow list. Analytics events are raised
 * through AppManagerAnalytics, and the journal shows which of them the manager passed on.
 */
#include "services/tracking/tracking_manager.h"

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "services/app_services_test.h"
#include "services/remote_config/remote_config_helper.h"

namespace Services::Testing {
namespace {

using Kelvorin::SDK::Tracking::TrackingManager;
using Tessary::Components::Managers::AppManagerAnalytics;

class TrackingManagerTest : public AppServicesTest {
 protected:
  TrackingManagerTest() {
    StartServices();
    manager = &Engine::Object::Create("TrackingManager").AddComponent<TrackingManager>();
    // Adds the counted name rather than the plain one, so CreateDone is let through at its tenth
    // occurrence.
    const std::vector<std::string> extra{"CreateDone10"};
    manager->Init(true, &extra);
  }
  /// The attribution events in the journal, as "name {params}".
  std::vector<std::string> Forwarded() const {
    std::vector<std::string> events;
    // Other calls to the service, such as the one that sets the currency, are journalled as well
    // and have to be passed over.
    for (const auto& line : Journal("attribution"))
      if (line["call"] == "event") events.push_back(line["name"].get<std::string>() + " " + line["params"].dump());
    return events;
  }

  TrackingManager* manager = nullptr;
};

TEST_F(TrackingManagerTest, OnlyTheAllowListReachesTheServiceAndNeverItsKeys) {
  AppManagerAnalytics::AnalyticsEvent("AdShowInterstitial");
  // With the count at 9, the next counted event becomes number 10 and goes out as CreateDone10.
  // The plain CreateDone is not forwarded.
  AppManagerAnalytics::SetEventCount("CreateDone", 9);
  AppManagerAnalytics::AnalyticsEvent("CreateDone", nullptr, true);
  const TrackingManager::ExtraData format{{"ad_format", "BANNER"}};
  // The amount is written as text with five decimals, so 0.0123 becomes "0.01230", and the extra
  // data follows revenue and quantity.
  TrackingManager::TrackEvent("ad_revenue", "", 0.0123, "USD", &format);
  EXPECT_EQ(Forwarded(),
            (std::vector<std::string>{"AdShowInterstitial {}", "CreateDone10 {}",
                                      R"(ad_revenue {"revenue":"0.01230","quantity":"1","ad_format":"BANNER"})"}));
  EXPECT_EQ(Journal("attribution")[Journal("attribution").size() - 2]["name"], "USD") << "the currency code first";
  // The journal has to be flushed before its file is read back, or the search for the keys could
  // miss entries not yet written.
  ASSERT_TRUE(hub->GetJournal().Flush());
  const std::string file = hub->Files().ReadFile(hub->GetJournal().Path()).Value;
  EXPECT_EQ(file.find(manager->AndroidDevKey), std::string::npos);
  EXPECT_EQ(file.find(manager->IOSAppId), std::string::npos);
}

TEST_F(TrackingManagerTest, StartsOnceAndRefusesASecondInit) {
  manager->StartMMP();
  int starts = 0;
  // Each comparison adds 0 or 1, and the log reaches back to the fixture's Init, so a start by
  // Init and another by StartMMP would give 2.
  for (const auto& line : log) starts += line == "Starting attribution mtr: True";
  EXPECT_EQ(starts, 1);
  EXPECT_THROW(manager->Init(true, nullptr), Engine::InvalidOperationError);
}

TEST_F(TrackingManagerTest, TheRequestStageComesFromRemoteConfiguration) {
  // An empty configuration can be fetched without counting as loaded; that takes the stage value
  // set further down.
  RemoteConfig(nlohmann::json::object());
  Kelvorin::SDK::RemoteConfigHelper::Instance().StartRemoteConfigFetch();
  Frames(3);
  EXPECT_FALSE(TrackingManager::IsTrackingRemoteConfigLoaded());
  RemoteConfig({{"TrackingRequestStage", "Mars"}});
  Kelvorin::SDK::RemoteConfigHelper::Instance().StartRemoteConfigFetch();
  Frames(3);
  // An unknown stage name refuses the request and is logged, yet the configuration still counts as
  // loaded.
  EXPECT_FALSE(manager->RequestTrackingForStage(RequestStage::GateClose));
  EXPECT_TRUE(Logged("Unsupported NotificationRequestStage: Mars"));
  EXPECT_TRUE(TrackingManager::IsTrackingRemoteConfigLoaded());
  EXPECT_EQ(TrackingManager::GetTrackingAuthStatus(), TrackingManager::Status::Authorized);
}

}  // namespace
}  // namespace Services::Testing
