#include "game/app/app_manager.h"
#include "game/app/game_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/ad_manager.h"
#include "data/data_hooks.h"
#include "engine/time/time.h"
#include "foundation/legacy/game_utils_dates.h"
#include "game/game_hooks.h"
#include "game/session_fixture.h"
#include "services/runtime/service_hub.h"
#include "support/fake_ad_network.h"
#include "support/source_tree.h"

namespace Tessary::Testing {
namespace {

/// The app manager in a scene of its own, its start-up wait stepped frame by frame on the test's clock, the outside
/// services' stand-ins kept in the test's folder.
class StartUpTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ::Services::ServiceHub::Install(
        ::Services::ServiceFolders::Below(folder.Path() / "services", SourceTree() / "content"));
  }
  void TearDown() override {
    SessionTest::TearDown();
    ::Services::ServiceHub::Reset();
  }

  /// Creates the app manager and steps frames of 1/60 s until it reports ready or `limit` seconds have passed;
  /// answers the game seconds it took, or a negative number when it did not get ready.
  double SecondsUntilReady(double limit) {
    auto& app = Engine::Object::Create("App").AddComponent<AppManager>();
    double readyAt = -1;
    app.OnReady.AddListener(app, [&readyAt] {
      EXPECT_FALSE(AppManager::IsReady()) << "ready handlers run before the flag is set";
      readyAt = Engine::Time::GameTime();
    });
    const double start = Engine::Time::GameTime();
    while (readyAt < 0 && Engine::Time::GameTime() - start < limit) Frame();
    return readyAt < 0 ? -1 : readyAt - start;
  }
};

TEST_F(StartUpTest, ALaterRunWithoutAdsGoesOnAfterSixSecondsAndReportsTheTimeOut) {
  GameUtils::SetPrefsDate("FirstRunTime", Kelvorin::DateTime::UtcNow() - Kelvorin::TimeSpan::FromDays(2));
  const double seconds = SecondsUntilReady(20);
  EXPECT_GT(seconds, 6.0);
  EXPECT_LT(seconds, 6.2);
  EXPECT_TRUE(AppManager::IsReady());
  EXPECT_TRUE(Sent("InitTimeout"));
}

TEST_F(StartUpTest, ALaterRunGoesOnOnceTheAdManagerHasItsStandardAds) {
  GameUtils::SetPrefsDate("FirstRunTime", Kelvorin::DateTime::UtcNow() - Kelvorin::TimeSpan::FromDays(2));
  FakeAds ads;
  ads.Standard().Ready = {AdType::Interstitial, AdType::Rewarded};
  const double seconds = SecondsUntilReady(20);
  EXPECT_LT(seconds, 1.0) << "both standard ads are loaded";
  EXPECT_FALSE(Sent("InitTimeout"));
}

TEST_F(StartUpTest, ALaterRunWaitsForTheStandardRewardedAdToo) {
  GameUtils::SetPrefsDate("FirstRunTime", Kelvorin::DateTime::UtcNow() - Kelvorin::TimeSpan::FromDays(2));
  FakeAds ads;
  ads.Standard().Ready = {AdType::Interstitial};
  const double seconds = SecondsUntilReady(20);
  EXPECT_GT(seconds, 6.0) << "the rewarded ad never loaded";
  EXPECT_TRUE(Sent("InitTimeout"));
}

TEST_F(StartUpTest, RemoteNumbersAndTextsReachTheSavedPaintingsAndCatalogues) {
  std::filesystem::create_directories(folder.Path() / "services/config");
  std::ofstream(folder.Path() / "services/config/remote-config.json")
      << R"({"LockedRockLocation": 3, "CollectionsOrder": "Ocean,Forest"})";
  InstallGameHooks::Perform();
  ASSERT_GE(SecondsUntilReady(20), 0);
  EXPECT_EQ(DataHooks::RemoteIntOr("LockedRockLocation", 5), 3);
  EXPECT_EQ(DataHooks::RemoteStringOr("CollectionsOrder", ""), "Ocean,Forest");
  EXPECT_EQ(DataHooks::RemoteIntOr("Missing", 5), 5);
}

TEST_F(StartUpTest, TheFirstRunWaitsForNoAds) {
  const double seconds = SecondsUntilReady(20);
  EXPECT_GT(seconds, 0.0);
  EXPECT_LT(seconds, 6.0) << "ready as soon as remote configuration is";
  EXPECT_FALSE(Sent("InitTimeout"));
}

}  // namespace
}  // namespace Tessary::Testing

namespace Tessary::Testing {
namespace {

TEST_F(StartUpTest, TheLoadingScreenStaysItsMinimumTimeAndUntilTheAppIsReady) {
  const struct {
    double readyAt, goneAfter;
  } cases[] = {{1.0, 3.0}, {5.0, 5.0}};
  for (const auto& c : cases) {
    AppManager::SetIsReady(false);
    Engine::Object& screen = Engine::Object::Create("LoadingCanvas");
    auto& loader = screen.AddComponent<GameLoader>();
    loader.NextSceneName = "NoSuchScene";
    const Engine::Handle<Engine::Object> handle(&screen);
    const double start = Engine::Time::RealTime();
    double goneAt = -1;
    while (goneAt < 0 && Engine::Time::RealTime() - start < 10) {
      if (Engine::Time::RealTime() - start >= c.readyAt) AppManager::SetIsReady(true);
      Frame();
      if (!handle) goneAt = Engine::Time::RealTime() - start;
    }
    EXPECT_GT(goneAt, c.goneAfter + 0.01) << "ready at " << c.readyAt << ": a last hundredth of a second";
    EXPECT_LT(goneAt, c.goneAfter + 0.1) << "ready at " << c.readyAt;
  }
}

}  // namespace
}  // namespace Tessary::Testing
