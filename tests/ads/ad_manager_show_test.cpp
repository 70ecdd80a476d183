/*
 * Drives an ad from request to outcome through the manager and checks what reaches the caller, the
 * network and the policy. Standard().Ready lists the kinds the fake network can show,
 * ShowIfAvailable or TryShowAd starts one, and Standard().Finish reports its outcome. The outcome
 * runs one callback, sends "AdDone" and ends IsPlayingAd. A second Start within a test replaces
 * the manager and its fakes, so the recorded lists begin empty again.
 */
#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "engine/core/failure.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/object.h"

namespace Tessary::Testing {
namespace {

TEST_F(AdsTest, NothingIsShownOrHiddenBeforeInit) {
  Start(false);
  // The network has ads ready, so the refusals below come from the missing Init and not from a
  // lack of ads.
  Standard().Ready = {AdType::Interstitial, AdType::Rewarded, AdType::Banner};
  bool ran = false;
  EXPECT_FALSE(Manager().ShowIfAvailable(AdFlow::Hint, [&] { ran = true; }));
  EXPECT_FALSE(Manager().ShowIfAvailable(AdFlow::AppBanner));
  EXPECT_FALSE(Manager().IsAvailable(AdFlow::CreateDone, true));
  EXPECT_FALSE(Manager().IsStandardAdLoaded(AdType::Interstitial));
  // Both calls must pass without effect before Init: the network's hide count stays 0 and no event
  // is sent.
  Manager().Hide();
  Manager().OnModalPanelShowing(true);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(Standard().Shown.empty());
  EXPECT_EQ(Standard().Hides, 0);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(AdManager::BannerHeight(), 0);
}

TEST_F(AdsTest, CreationNeedsItsPolicyAndIsOnePerScene) {
  Start(false);
  Engine::Object& second = Engine::Object::Create("MoreAds");
  // The policy goes on before the manager, which looks for it on creation. This leaves the
  // duplicate manager as the only thing to complain about.
  second.AddComponent<FakeAdsHelper>();
  second.AddComponent<AdManager>();
  EXPECT_TRUE(Logged("Multiple AdManager objects found in: MoreAds"));
  EXPECT_EQ(AdManager::Instance(), &Manager()) << "the first stays";

  // Removes the first manager. Otherwise the next one would be reported as a duplicate and not for
  // its missing policy.
  ads.reset();
  AdManager& lonely = Engine::Object::Create("Ads").AddComponent<AdManager>();
  EXPECT_TRUE(Logged("expected entry not to be null: type="));
  lonely.Init(true);
  EXPECT_FALSE(lonely.IsInitialized()) << "nothing to decide with";
  EXPECT_FALSE(lonely.ShowIfAvailable(AdFlow::CreateDone));
}

TEST_F(AdsTest, EachOutcomeRunsItsCallbackOrFallsBackToCompletion) {
  struct Case {
    AdResult result;
    bool withError, withSkip;
    const char* ran;
  };
  // A failure or skip without its own callback runs the completion, so a caller that passes only a
  // completion still gets to go on. When the matching callback is given, it runs in place of the
  // completion and not in addition to it.
  const Case cases[] = {{AdResult::Finished, true, true, "complete"},
                        {AdResult::Failed, true, true, "error"},
                        {AdResult::Failed, false, true, "complete"},
                        {AdResult::Skipped, true, true, "skip"},
                        {AdResult::Skipped, true, false, "complete"}};
  for (const Case& c : cases) {
    Start();
    Standard().Ready = {AdType::Rewarded};
    std::vector<std::string> ran;
    // The returned action keeps a reference to this pass's list and a pointer to a string literal,
    // so it must not be run after the pass ends.
    const auto record = [&ran](const char* what) -> AdManager::Action { return [&ran, what] { ran.push_back(what); }; };
    ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::Hint, record("complete"), c.withError ? record("error") : nullptr,
                                          c.withSkip ? record("skip") : nullptr));
    EXPECT_TRUE(ran.empty()) << "nothing before the outcome";
    EXPECT_TRUE(Manager().IsPlayingAd());
    Standard().Finish(c.result);
    // Comparing the whole list also proves that the other callbacks stayed silent.
    EXPECT_EQ(ran, std::vector<std::string>{c.ran}) << Engine::EnumName(c.result);
    EXPECT_FALSE(Manager().IsPlayingAd());
    EXPECT_EQ(Policy().Param("AdDone", "result"), Engine::EnumName(c.result));
  }
}

TEST_F(AdsTest, AShownAdIsReportedAtItsStartAndAtItsEnd) {
  Start();
  Standard().Ready = {AdType::Rewarded};
  // The mediated name is the network's own and has to appear in both the start and the end report.
  Standard().Mediated = "Meadow";
  ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::Hint));
  Standard().Finish(AdResult::Skipped);
  EXPECT_EQ(Events(), (std::vector<std::string>{"AdShowRewarded", "AdDone"}));
  const FakeAdsHelper::Event& show = *Policy().Sent("AdShowRewarded")[0];
  EXPECT_EQ(show.Data, (Services::AnalyticsData{{"flow", "Hint"},
                                                {"network", "Standard"},
                                                {"segment", "General"},
                                                {"secondary", 0},
                                                {"mediated", "Meadow"},
                                                {"mtr", 1},
                                                {"class", "Primary"}}));
  EXPECT_TRUE(show.CountEvent);
  EXPECT_EQ(Policy().Sent("AdDone")[0]->Data, (Services::AnalyticsData{{"result", "Skipped"},
                                                                       {"placement", "Rewarded"},
                                                                       {"flow", "Hint"},
                                                                       {"network", "Standard"},
                                                                       {"segment", "General"},
                                                                       {"mediated", "Meadow"}}));
  EXPECT_EQ(Policy().CrashLines, std::vector<std::string>{"[CLT/AdManager]: About to show ad ~ Hint"});
  // One switch off and one switch on: heavy graphics come back after a skipped ad too.
  EXPECT_EQ(Policy().HeavyGraphicsOff, 1);
  EXPECT_EQ(Policy().HeavyGraphicsOn, 1);
  EXPECT_EQ(Policy().PostAdResults, std::vector{AdResult::Skipped});
}

TEST_F(AdsTest, TheMusicIsSilencedOnlyWhileTheAdStillPlays) {
  Start();
  Standard().Ready = {AdType::Interstitial};
  // The fake network now reports the failure from inside its show call, before ShowIfAvailable
  // returns. The request still counts as started, so the result is true.
  Standard().ShowAnswers = AdResult::Failed;
  bool failed = false;
  ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::CreateDone, {}, [&] { failed = true; }));
  EXPECT_TRUE(failed);
  EXPECT_FALSE(Manager().IsPlayingAd());
  // The single entry gives the music back. If the manager silenced it after the show call without
  // asking whether the ad still plays, a second entry would follow and the menu would stay silent.
  EXPECT_EQ(Policy().MusicFades, std::vector<std::string>{"MenuTrack"}) << "given back and never silenced after";
  EXPECT_FALSE(Policy().BusyAction) << "the overlay's tap is cleared";

  Start();
  Standard().Ready = {AdType::Rewarded};
  ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::Hint));
  EXPECT_EQ(Policy().MusicFades, std::vector<std::string>{""});
  Standard().Finish(AdResult::Finished);
  EXPECT_EQ(Policy().MusicFades, (std::vector<std::string>{"", "MenuTrack"}));
}

TEST_F(AdsTest, ATapOnTheBusyOverlayEndsAStuckAdOnceAndDoesNothingAfterItsOutcome) {
  Start();
  Standard().Ready = {AdType::Rewarded};
  int completed = 0;
  ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::Hint, [&] { ++completed; }));
  // Copied because the manager clears BusyAction at the outcome, and the test taps again after
  // that.
  const std::function<void()> tap = Policy().BusyAction;
  ASSERT_TRUE(tap);
  // At the default step 120 frames make 2 seconds, the secondsSinceAdPlay expected below.
  Frames(120);
  // The tap forces the network to finish and runs the completion before it returns, with no frame
  // in between.
  tap();
  EXPECT_EQ(Standard().ForcedFinishes, std::vector{AdType::Rewarded});
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Manager().IsPlayingAd());
  EXPECT_EQ(Policy().Param("AdBusyTap", "placement"), "Rewarded");
  EXPECT_EQ(Policy().Param("AdBusyTap", "secondsSinceAdPlay"), "2");

  // Plays the network's own late close. The outcome is already settled, so neither this nor the
  // second tap may complete, report or force anything again.
  Standard().LastCompletion(AdResult::Skipped);
  tap();
  EXPECT_EQ(completed, 1) << "a close reported after the forced finish completes nothing";
  EXPECT_EQ(CountOf("AdDone"), 1);
  EXPECT_EQ(CountOf("AdBusyTap"), 1) << "a tap after the outcome does nothing";

  // Without the release the tap is reported and the ad goes on.
  Start(false);
  // Set before Init, which is why this manager is started without it.
  ads->Remote("AdBusyRelease", "false");
  Manager().Init(true);
  Standard().Ready = {AdType::Interstitial};
  ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::CreateDone));
  Policy().BusyAction();
  EXPECT_EQ(CountOf("AdBusyTap"), 1);
  EXPECT_TRUE(Manager().IsPlayingAd());
  EXPECT_TRUE(Standard().ForcedFinishes.empty());
}

TEST_F(AdsTest, TheWaitingRequestShowsAnAdOrRunsItsUnavailableAction) {
  Start();
  std::vector<std::string> ran;
  // With nothing ready the last action runs during the call itself, and the completion does not
  // run.
  Manager().TryShowAd(AdFlow::Hint, [&] { ran.push_back("complete"); }, {}, {}, [&] { ran.push_back("unavailable"); });
  EXPECT_EQ(ran, std::vector<std::string>{"unavailable"});
  // A completion is required: an empty one throws, even though no ad is ready to show.
  EXPECT_THROW(Manager().TryShowAd(AdFlow::Hint, {}), Engine::ArgumentError);

  Standard().Ready = {AdType::Rewarded};
  Manager().TryShowAd(AdFlow::Hint, [&] { ran.push_back("complete"); });
  Standard().Finish(AdResult::Finished);
  EXPECT_EQ(ran, (std::vector<std::string>{"unavailable", "complete"}));
}

}  // namespace
}  // namespace Tessary::Testing
