// The per-flow countdowns: what a fresh install allows, how a request counts, and how a long absence re-arms them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/policy/policy_fixture.h"
#include "support/fake_ad_network.h"

namespace Tessary::Testing {
namespace {

// Counters are kept per flow through static calls rather than in this fixture, so a request
// changes what later requests of the same flow get within a test.
class PolicyCountersTest : public PolicyTest {
 protected:
  /// A request with changes, as the ad manager makes it when the game asks to show an ad.
  std::string Request(AdFlow flow, bool networkReady = true) {
    // No test in this class fills the fake's ready set, so the flag merely chooses between a
    // network and null, which is how a missing ad is expressed here.
    return helper->RequestAdByFlow(flow, true, networkReady ? &network : nullptr);
  }
  FakeAdNetwork network;
};

TEST_F(PolicyCountersTest, AFreshInstallAllowsTheFirstAdOfEachCappedFlowOnly) {
  // Initialising arms CreateDone to 1, and a request that finds a 1 is allowed.
  helper->InitializeAds(true);
  const std::pair<AdFlow, const char*> firstRequest[] = {{AdFlow::CreateDone, ""},
                                                         {AdFlow::OpenGallery, ""},
                                                         {AdFlow::EditDone, ""},
                                                         {AdFlow::ShareDone, "counter_ShareDone"},
                                                         {AdFlow::CreateMid, "counter_CreateMid"},
                                                         {AdFlow::CreateMidTimer, "counter_CreateMidTimer"},
                                                         {AdFlow::TryingSuggested, "counter_TryingSuggested"},
                                                         {AdFlow::Hint, ""},
                                                         {AdFlow::AppBanner, ""}};
  for (auto [flow, reason] : firstRequest) EXPECT_EQ(Request(flow), reason) << Engine::EnumName(flow);
  // With the default remote maximum of 0 the flow then stays refused.
  EXPECT_EQ(Request(AdFlow::CreateDone), "counter_CreateDone");
  // The allowed request restarted the counter from the maximum, 0, and the refused one did so
  // again, so no later request can find a 1.
  EXPECT_EQ(TessaryAdsHelper::GetCounter(AdFlow::CreateDone), 0);
}

TEST_F(PolicyCountersTest, ARemoteMaximumOfThreeShowsOnEveryThirdRequest) {
  Remote("AdShareDoneCounterMax", "3");
  helper->InitializeAds(true);
  std::string allowed;
  // The seven requests find the counter at 1, 3, 2, 1, 3, 2, 1: a 1 is allowed and restarts from
  // 3, while 3 and 2 are refused and count down.
  for (int request = 0; request < 7; ++request) allowed += Request(AdFlow::ShareDone).empty() ? 'A' : '-';
  EXPECT_EQ(allowed, "A--A--A");
}

TEST_F(PolicyCountersTest, EachRequestCountsUnlessTheChanceWouldBeLostToAnEmptyNetwork) {
  struct Case {
    int counter;
    bool networkReady;
    const char* reason;
    int counterAfter;
    bool playedAfter;
  };
  // The remote maximum of CreateDone is 2: the value a spent counter restarts from.
  const Case cases[] = {
      {1, false, "", 1, false},                   // kept for the next request that has an ad
      {1, true, "", 2, true},                     // spent: restarts from the maximum
      {0, true, "counter_CreateDone", 2, true},   // refused, restarts
      {2, false, "counter_CreateDone", 1, true},  // counts down although nothing could be shown
      {5, true, "counter_CreateDone", 4, true},
  };
  Remote("AdCreateDoneCounterMax", "2");
  for (const Case& step : cases) {
    // Setting the counter and removing the played mark in every row keeps the rows independent;
    // otherwise playedAfter could be true because of an earlier row.
    TessaryAdsHelper::SetCounter(AdFlow::CreateDone, step.counter);
    Kelvorin::SDK::KelvorinPrefs::DeleteValue("AdCreateDoneCounterPlayed");
    EXPECT_EQ(Request(AdFlow::CreateDone, step.networkReady), step.reason) << step.counter;
    EXPECT_EQ(TessaryAdsHelper::GetCounter(AdFlow::CreateDone), step.counterAfter) << step.counter;
    EXPECT_EQ(TessaryAdsHelper::GetPlayed(AdFlow::CreateDone), step.playedAfter) << step.counter;
  }
  // A look without changes counts nothing.
  TessaryAdsHelper::SetCounter(AdFlow::CreateDone, 2);
  // The second argument separates a look from a request: the reason comes out the same, but the
  // counter stays at 2 even with a network given.
  EXPECT_EQ(helper->RequestAdByFlow(AdFlow::CreateDone, false, &network), "counter_CreateDone");
  EXPECT_EQ(TessaryAdsHelper::GetCounter(AdFlow::CreateDone), 2);
}

TEST_F(PolicyCountersTest, OnlyInterstitialFlowsCountAndTheUncountedOneIsAlwaysAllowed) {
  // A counter of 0 would refuse CreateDone, yet these flows are allowed with it, and the request
  // leaves the stored value alone.
  for (AdFlow flow : {AdFlow::Hint, AdFlow::TripleHint, AdFlow::AppBanner, AdFlow::UnlockElementInter}) {
    TessaryAdsHelper::SetCounter(flow, 0);
    EXPECT_EQ(Request(flow), "") << Engine::EnumName(flow);
    EXPECT_EQ(TessaryAdsHelper::GetCounter(flow), 0) << Engine::EnumName(flow);
  }
}

TEST_F(PolicyCountersTest, AResumeAfterMoreThanAnHourReArmsEveryCappedFlow) {
  helper->InitializeAds(true);
  for (const auto& [flow, cap] : helper->FlowToMaxDef) {
    TessaryAdsHelper::SetCounter(flow, 0);
    // Marking the capped flows as played takes away the arming that unplayed flows get at
    // initialisation, so a 1 further down can come from the long absence alone.
    TessaryAdsHelper::SetPlayed(flow);
  }
  LastSessionHoursAgo(0.5);
  helper->InitializeAds(false);
  EXPECT_EQ(TessaryAdsHelper::GetCounter(AdFlow::CreateDone), 0) << "half an hour away re-arms nothing";

  LastSessionHoursAgo(1.5);
  helper->InitializeAds(false);
  // Re-arming sets 1 and not the cap, so that the very next request is allowed; a flow whose
  // default cap is 0 stays at 0.
  for (const auto& [flow, cap] : helper->FlowToMaxDef)
    EXPECT_EQ(TessaryAdsHelper::GetCounter(flow), cap >= 1 ? 1 : 0) << Engine::EnumName(flow);
}

TEST_F(PolicyCountersTest, AbsurdRemoteNumbersKeepTheCountersWithinTheirCaps) {
  const std::vector<std::pair<const char*, const char*>> absurd[] = {
      {{"AdBeforeAd", "2147483647"}, {"AdBeforeAdResetHours", "NaN"}},
      {{"AdBeforeAd", "-40"}, {"AdBeforeAdResetHours", "-1e30"}},
      {{"AdBeforeAd", "3"}, {"AdBeforeAdResetHours", "1e38"}, {"AdQuestCounterMax", "-7"}},
  };
  for (const auto& values : absurd) {
    for (const auto& [key, value] : values) Remote(key, value);
    // The past session gives the helper an absence to weigh against the remote hours, where NaN, a
    // negative and a huge number must all end in counters no higher than the flow's maximum.
    LastSessionHoursAgo(2);
    ASSERT_NO_THROW(helper->InitializeAds(false));
    for (const auto& [flow, cap] : helper->FlowToMaxDef)
      EXPECT_LE(TessaryAdsHelper::GetCounter(flow), TessaryAdsHelper::GetFlowMax(flow, cap)) << Engine::EnumName(flow);
    EXPECT_NO_THROW(Request(AdFlow::Quest));
  }
}

TEST_F(PolicyCountersTest, AnUnreadableLastSessionCountsAsNow) {
  Kelvorin::SDK::KelvorinPrefs::Set("lastSessionTime", "yesterday");
  helper->InitializeAds(true);
  // An absence of zero re-arms nothing, so this 1 comes from CreateDone not having been played
  // yet.
  EXPECT_EQ(TessaryAdsHelper::GetCounter(AdFlow::CreateDone), 1) << "the unplayed flows are armed all the same";
}

}  // namespace
}  // namespace Tessary::Testing
