/*
 * Drives the app manager's start-up, and the loading screen that waits for it, frame by frame.
 * Start-up ends when remote configuration is in and, on runs after the first, when the standard
 * ads are loaded or about six seconds have gone by. The stored FirstRunTime decides which kind of
 * run a test sees, so it is set before the app manager is created. Other tests cover remote
 * settings, the social client's activation, sharing and the locale log line. The service hub, the
 * ready flag and the device services are static state, which outlasts the objects a test creates.
 */
#include "game/app/app_manager.h"
#include "game/app/game_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/ad_manager.h"
#include "data/data_hooks.h"
#include "engine/time/time.h"
#include "foundation/hooks/device_services.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/game_hooks.h"
#include "game/session_fixture.h"
#include "services/clients/social_client.h"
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
    // The base set-up goes first because the service folders are placed below its `folder`.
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
  // Two days back makes this a later run, the kind that waits for ads.
  GameUtils::SetPrefsDate("FirstRunTime", Kelvorin::DateTime::UtcNow() - Kelvorin::TimeSpan::FromDays(2));
  const double seconds = SecondsUntilReady(20);
  EXPECT_GT(seconds, 6.0);
  // The 0.2 s of slack is twelve frames of 1/60 s.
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
  // Written before start-up, which reads it. The values differ from the fallbacks passed below (3
  // against 5), so a fallback cannot make the checks pass.
  std::ofstream(folder.Path() / "services/config/remote-config.json")
      << R"({"LockedRockLocation": 3, "CollectionsOrder": "Ocean,Forest"})";
  InstallGameHooks::Perform();
  ASSERT_GE(SecondsUntilReady(20), 0);
  EXPECT_EQ(DataHooks::RemoteIntOr("LockedRockLocation", 5), 3);
  EXPECT_EQ(DataHooks::RemoteStringOr("CollectionsOrder", ""), "Ocean,Forest");
  EXPECT_EQ(DataHooks::RemoteIntOr("Missing", 5), 5);
}

TEST_F(StartUpTest, TheSocialNetworkIsActivatedOnceItsSdkIsUpAndAFailureIsOnlyLogged) {
  struct Social : ::Services::SocialClient {
    bool up = false, succeeds = true;
    int activations = 0;
    // Holds the completion callback, so the test chooses when the SDK answers and with what
    // result.
    std::function<void(bool)> pending;
    bool IsInitialized() const override { return up; }
    void Initialize(std::function<void(bool)> done) override { pending = std::move(done); }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(std::string_view, std::optional<float>, const ::Services::AnalyticsData&) override {}
  };
  for (const bool succeeds : {true, false}) {
    auto owned = std::make_unique<Social>();
    // Taken before the pointer is moved away: the hub owns the client from then on, and the test
    // still needs to look at it.
    Social& social = *owned;
    ::Services::ServiceHub::Current().Install(std::move(owned));
    Engine::Object& app = Engine::Object::Create("App");
    app.AddComponent<AppManager>();
    ASSERT_TRUE(social.pending) << "the SDK is started when it is not up";
    EXPECT_EQ(social.activations, 0) << "not before it answers";
    social.pending(succeeds);
    EXPECT_EQ(social.activations, succeeds ? 1 : 0);
    EXPECT_EQ(Logged("Failed to Initialize the social SDK"), !succeeds);
    // Ends this round's app manager, and the frame lets the destruction finish, before the next
    // round creates another.
    Engine::Object::Destroy(app);
    Frame();
  }
  // Already up: activated at once.
  auto owned = std::make_unique<Social>();
  owned->up = true;
  Social& social = *owned;
  ::Services::ServiceHub::Current().Install(std::move(owned));
  Engine::Object::Create("App").AddComponent<AppManager>();
  EXPECT_FALSE(social.pending);
  EXPECT_EQ(social.activations, 1);
}

TEST_F(StartUpTest, ASharePutsTheTargetsTextOnTheClipboardOpensThePictureAndCountsAtOnce) {
  struct Sheet : Kelvorin::DeviceServices {
    std::vector<std::pair<std::string, std::filesystem::path>> opened;
    bool OpenShareSheet(std::string_view text, const std::filesystem::path& image) override {
      // Copies both arguments, since the text arrives as a view that may not outlive the call.
      opened.emplace_back(text, image);
      return true;
    }
  } sheet;
  Kelvorin::DeviceServices::Install(&sheet);
  auto& app = Engine::Object::Create("App").AddComponent<AppManager>();
  // InitShare sets up the share and OnShareRecording carries it out for a named target. The set-up
  // stays in force, so the second one below serves two targets.
  app.InitShare("share.png", "ShareImage", "Paint with me", "");
  app.OnShareRecording("WhatsApp");
  app.InitShare("", "ShareGift", "https://tessary.example/g/Xy12", "Click here to receive my gift: link");
  app.OnShareRecording("FBMessenger");
  // Same set-up as the call before, but this target gets the general text in place of the
  // messenger's.
  app.OnShareRecording("Other");
  ASSERT_EQ(sheet.opened.size(), 3U);
  EXPECT_EQ(sheet.opened[0].first, "Paint with me") << "this desktop is no iPhone: the text goes with the picture";
  EXPECT_EQ(sheet.opened[0].second.filename(), "share.png");
  EXPECT_EQ(sheet.opened[1].first, "Click here to receive my gift: link") << "the messenger gets its own text";
  EXPECT_TRUE(sheet.opened[1].second.empty());
  EXPECT_EQ(sheet.opened[2].first, "https://tessary.example/g/Xy12");
  EXPECT_TRUE(Logged("Record share finished: AndroidGuess.FBMessenger"));
  EXPECT_EQ(Kelvorin::SDK::KelvorinPrefs::Store().GetInt("ShareCount", 0), 3);

  // The content tool shares nothing; it records a debug share.
  Kelvorin::EditorMode::SetInsideEditor(true);
  // Counts as a share although no sheet opens: the count goes from 3 to 4 while `opened` stays at
  // three.
  app.OnShareRecording("Other");
  Kelvorin::EditorMode::SetInsideEditor(false);
  Kelvorin::DeviceServices::Install(nullptr);
  EXPECT_EQ(sheet.opened.size(), 3U);
  EXPECT_TRUE(Logged("Sending a debug share message..."));
  EXPECT_TRUE(Logged("Record share finished: EditorDebug"));
  EXPECT_EQ(Kelvorin::SDK::KelvorinPrefs::Store().GetInt("ShareCount", 0), 4);
}

TEST_F(StartUpTest, TheLanguageLineNamesTheDesktopsLocale) {
  const char* saved = std::getenv("LC_ALL");
  // Copied, because setenv may invalidate the pointer getenv returned.
  const std::string before = saved ? saved : "";
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  auto& app = Engine::Object::Create("App").AddComponent<AppManager>();
  app.InitializeLocalization();
  EXPECT_TRUE(Logged("systemLanguage: <German> /  CurrentCulture: <de-DE> /  CurrentUICulture: <de-DE>"));
  // The C locale names no culture, so both culture fields are empty and the language is given as
  // English.
  setenv("LC_ALL", "C", 1);
  app.InitializeLocalization();
  EXPECT_TRUE(Logged("systemLanguage: <English> /  CurrentCulture: <> /  CurrentUICulture: <>"));
  // Unset and empty are different states of the variable, so the null pointer, not the empty
  // string, decides how it is restored.
  if (saved)
    setenv("LC_ALL", before.c_str(), 1);
  else
    unsetenv("LC_ALL");
}

TEST_F(StartUpTest, TheFirstRunWaitsForNoAds) {
  // No FirstRunTime is stored here, which is what makes this the first run.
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
  // Ready at 1 s must still wait for the 3 s minimum; ready at 5 s is past it, so the screen goes
  // almost at once.
  const struct {
    double readyAt, goneAfter;
  } cases[] = {{1.0, 3.0}, {5.0, 5.0}};
  for (const auto& c : cases) {
    // The flag is static and still true from the round before; left so, the screen would not wait
    // for `readyAt`.
    AppManager::SetIsReady(false);
    Engine::Object& screen = Engine::Object::Create("LoadingCanvas");
    auto& loader = screen.AddComponent<GameLoader>();
    loader.NextSceneName = "NoSuchScene";
    // The handle turns false once the object is destroyed, which the plain reference cannot tell.
    const Engine::Handle<Engine::Object> handle(&screen);
    const double start = Engine::Time::RealTime();
    double goneAt = -1;
    while (goneAt < 0 && Engine::Time::RealTime() - start < 10) {
      if (Engine::Time::RealTime() - start >= c.readyAt) AppManager::SetIsReady(true);
      Frame();
      if (!handle) goneAt = Engine::Time::RealTime() - start;
    }
    // Also fails when the screen never went: `goneAt` is then still -1.
    EXPECT_GT(goneAt, c.goneAfter + 0.01) << "ready at " << c.readyAt << ": a last hundredth of a second";
    EXPECT_LT(goneAt, c.goneAfter + 0.1) << "ready at " << c.readyAt;
  }
}

}  // namespace
}  // namespace Tessary::Testing
