/*
 * Drives the remote config helper through whole runs: reading values, carrying them into the next
 * run, failing a fetch and failing the start-up check. Each test sets the configuration to be
 * served, starts the services and runs frames until the answers arrive. A new configuration counts
 * once a fetch has brought it, so values read before those frames are still the old ones.
 */
#include "services/remote_config/remote_config_helper.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "foundation/dispatch/main_thread_dispatcher.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/app_services_test.h"

namespace Services::Testing {
namespace {

using Kelvorin::SDK::RemoteConfigHelper;

using RemoteConfigHelperTest = AppServicesTest;

TEST_F(RemoteConfigHelperTest, GettersAnswerTheCallSiteDefaultForWhatTheyCannotRead) {
  // 4294967297 is 2^32 + 1, so its low 32 bits are 1. The quoted "12" and "true" show that text
  // converts as long as it reads as the type asked for.
  RemoteConfig({{"Big", 4294967297LL}, {"Word", "Day"}, {"Half", 0.5}, {"On", "true"}, {"Count", "12"}});
  StartServices();
  EXPECT_EQ(RemoteConfigHelper::GetInt("Big", 7), 1) << "the low 32 bits";
  EXPECT_EQ(RemoteConfigHelper::GetInt("Count", 7), 12);
  EXPECT_EQ(RemoteConfigHelper::GetInt("Word", 7), 7);
  // A fraction is not cut down to 0; it counts as unreadable and gives the default.
  EXPECT_EQ(RemoteConfigHelper::GetInt("Half", 7), 7);
  EXPECT_EQ(RemoteConfigHelper::GetFloat("Half", 2), 0.5f);
  EXPECT_EQ(RemoteConfigHelper::GetFloat("Word", 2), 2);
  EXPECT_TRUE(RemoteConfigHelper::GetBool("On", false));
  EXPECT_TRUE(RemoteConfigHelper::GetBool("Word", true)) << "a word is no bool";
  EXPECT_FALSE(RemoteConfigHelper::GetBool("Word", false));
  EXPECT_EQ(RemoteConfigHelper::GetString("Word", "x"), "Day");
  EXPECT_EQ(RemoteConfigHelper::GetString("Missing", "x"), "x");

  NextRun();
  RemoteConfig({{"Count", "13"}});
  Kelvorin::SDK::MainThreadDispatcher::Load();
  // Initialize is called directly and no frame runs before the next check, so the fetch cannot
  // have answered yet.
  RemoteConfigHelper::Instance().Initialize();
  EXPECT_EQ(RemoteConfigHelper::GetInt("Count", 7), 12) << "before the first fetch: the values active last run";
  Frames(5);
  EXPECT_EQ(RemoteConfigHelper::GetInt("Count", 7), 13);
}

TEST_F(RemoteConfigHelperTest, EveryFetchOutcomeRaisesOneUpdateAndAResumeNeverStartsASecondFetch) {
  RemoteConfig({{"Count", "12"}});
  StartServices();
  int updates = 0;
  Kelvorin::DateTime answeredAt;
  RemoteConfigHelper::RemoteConfigUpdateAction.AddListener([&] {
    ++updates;
    answeredAt = Kelvorin::DateTime::Now();
    // The fetch still counts as in progress while its listeners run, so a listener cannot start
    // the next one.
    EXPECT_FALSE(RemoteConfigHelper::Instance().StartRemoteConfigFetch()) << "from inside the notification";
  });
  Configure({{"remoteConfig", {{"result", "throttled"}}}});
  // 99 must not become active, since the throttled fetch does not bring it; the 12 from the start
  // stays.
  RemoteConfig({{"Count", "99"}});
  ASSERT_TRUE(RemoteConfigHelper::Instance().StartRemoteConfigFetch());
  EXPECT_FALSE(RemoteConfigHelper::Instance().StartRemoteConfigFetch()) << "one is in progress";
  // Moves the time on between start and answer, so the last check can tell the stored time of the
  // answer from that of the request.
  clock.Advance(30);
  Frames(3);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(Logged("RemoteConfig:  Fetch throttled until "));
  EXPECT_EQ(RemoteConfigHelper::GetInt("Count", 7), 12) << "the active values stay";
  EXPECT_EQ(RemoteConfigHelper::GetFetchTime(), answeredAt) << "a failed fetch stores its time too";
}

TEST_F(RemoteConfigHelperTest, AFailedDependencyCheckLeavesTheServicesUnstartedForTheRun) {
  Configure({{"remoteConfig", {{"dependencies", "missing"}}}});
  Kelvorin::SDK::MainThreadDispatcher::Load();
  auto& manager =
      Engine::Object::Create("AppManager").AddComponent<Tessary::Components::Managers::AppManagerAnalytics>();
  manager.StartAppServices();
  Frames(5);
  EXPECT_TRUE(Logged("Could not resolve all Cloud dependencies: UnavailableMissing"));
  EXPECT_FALSE(RemoteConfigHelper::IsInitialized);
  // Returning from a pause must not get round the failed check, and neither must a direct request
  // for a fetch.
  manager.OnApplicationPause(false);
  EXPECT_FALSE(RemoteConfigHelper::Instance().StartRemoteConfigFetch());
  Frames(5);
  EXPECT_FALSE(RemoteConfigHelper::IsRemoteConfigReady);
  Tessary::Components::Managers::AppManagerAnalytics::AnalyticsEvent("CreateStart");
  EXPECT_TRUE(Events().empty()) << "events pass the entry point but never reach the service";
  // The event is still counted locally although nothing was sent.
  EXPECT_EQ(Tessary::Components::Managers::AppManagerAnalytics::GetEventCount("CreateStart"), 1);
}

}  // namespace
}  // namespace Services::Testing
