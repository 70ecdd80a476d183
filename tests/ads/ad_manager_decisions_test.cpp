/*
 * Checks when the ad manager allows an ad, which reason it gives for refusing, and which events
 * and callbacks follow. Many tests walk a table whose rows sit just inside and just outside a
 * limit, starting the fixture again for each row. Remote values are set between Start(false) and
 * Init. Wait moves the clock behind the gaps and the rewarded allowance, while Play moves the game
 * time behind the lock after a failed ad. The last group asks for the rewarded allowance directly,
 * without showing an ad.
 */
#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "foundation/prefs/prefs_utils.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::DateTime;
using Kelvorin::TimeSpan;

TEST_F(AdsTest, TheFirstInterstitialWaitsTwentySecondsAfterInitForANewUserOnly) {
  struct Case {
    const char* what;
    double firstRunHoursAgo, secondsAfterInit;
    const char* reason;
  };
  // 10 s and 21 s lie on either side of the twenty-second wait. The third row has no wait at all,
  // as nine hours after the first run the user is no longer new.
  const Case cases[] = {{"new user, 10 s", 2, 10, "limit_interstitial"},
                        {"new user, 21 s", 2, 21, ""},
                        {"user of 9 hours, at once", 9, 0, ""}};
  for (const Case& c : cases) {
    Start(false);
    Policy().FirstRunAt = DateTime::UtcNow() - TimeSpan::FromHours(c.firstRunHoursAgo);
    Standard().Ready = {AdType::Interstitial};
    Manager().Init(true);
    Wait(c.secondsAfterInit);
    EXPECT_EQ(Manager().GetAdNotAllowedReason(AdFlow::CreateDone, false), c.reason) << c.what;
    // A reason whose first character is the terminator is empty, meaning allowed, so both
    // questions must agree.
    EXPECT_EQ(Manager().IsAvailable(AdFlow::CreateDone, false), *c.reason == 0) << c.what;
  }
}

TEST_F(AdsTest, TheStartGapAfterAnAdDependsOnItsKind) {
  struct Case {
    const char* what;
    AdFlow first;
    double secondsLater;
    const char* reason;
  };
  // The rows sit one second on either side of gaps of 50 s after an interstitial, 20 s after a
  // rewarded ad and 5 s after a secondary one.
  const Case cases[] = {{"interstitial, 49 s", AdFlow::CreateDone, 49, "limit_interstitial"},
                        {"interstitial, 51 s", AdFlow::CreateDone, 51, ""},
                        {"rewarded, 19 s", AdFlow::Hint, 19, "limit_interstitial"},
                        {"rewarded, 21 s", AdFlow::Hint, 21, ""},
                        {"secondary, 4 s", AdFlow::CreateMid, 4, "limit_interstitial"},
                        {"secondary, 6 s", AdFlow::CreateMid, 6, ""}};
  for (const Case& c : cases) {
    Start();
    // Sends CreateMid to the secondary network, which is why that case finishes its ad on
    // Secondary below.
    Policy().SecondaryFlows = {AdFlow::CreateMid};
    Standard().Ready = Secondary().Ready = {AdType::Interstitial, AdType::Rewarded};
    ASSERT_TRUE(Manager().ShowIfAvailable(c.first)) << c.what;
    (c.first == AdFlow::CreateMid ? Secondary() : Standard()).Finish(AdResult::Finished);
    // No wait separates the show from its finish, so the seconds here count from the ad's start as
    // well as from its end.
    Wait(c.secondsLater);
    // Drops the steps recorded for the first ad, leaving the single step of the EditDone request
    // to be checked.
    Policy().CounterSteps.clear();
    EXPECT_EQ(Manager().ShowIfAvailable(AdFlow::EditDone), *c.reason == 0) << c.what;
    EXPECT_EQ(Policy().Param("AdNotAllowed", "reason"), c.reason) << c.what;
    // A refused request still takes its counter step.
    ASSERT_EQ(Policy().CounterSteps.size(), 1u) << c.what;
    EXPECT_EQ(Policy().CounterSteps[0], std::make_pair(AdFlow::EditDone, true)) << c.what;
  }
}

TEST_F(AdsTest, RefusalReasonsComeInTheirOrder) {
  struct Case {
    const char* what;
    bool online;
    bool justShown;
    AdFlow flow;
    const char* reason;
  };
  // The offline interstitial rows fix the order: inside its gap the gap is named, outside it the
  // connection, so the gap is judged first. The last row shows that a rewarded ad is not held back
  // by the interstitial gap.
  const Case cases[] = {
      {"the policy's own reason first", true, true, AdFlow::Hint, "onboaring_not_done"},
      {"rewarded, offline", false, false, AdFlow::TripleHint, "no_internet"},
      {"banner, offline", false, false, AdFlow::AppBanner, "no_internet"},
      {"interstitial, offline, inside its gap", false, true, AdFlow::CreateDone, "limit_interstitial"},
      {"interstitial, offline, outside the gaps", false, false, AdFlow::CreateDone, "no_internet"},
      {"rewarded, inside the interstitial gap", true, true, AdFlow::TripleHint, ""},
  };
  for (const Case& c : cases) {
    // Online again before each row, because the row before may have gone offline and the ad that
    // opens the gap has to be shown.
    Configure({{"online", true}});
    Start();
    Policy().Reasons[AdFlow::Hint] = "onboaring_not_done";
    Standard().Ready = {AdType::Interstitial};
    // An interstitial shown and finished at once leaves the row inside the gap. The connection is
    // cut only afterwards.
    if (c.justShown) {
      ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::OpenGallery)) << c.what;
      Standard().Finish(AdResult::Finished);
    }
    Configure({{"online", c.online}});
    EXPECT_EQ(Manager().GetAdNotAllowedReason(c.flow, false), c.reason) << c.what;
  }
  Configure({{"online", true}});
  // The connection is back on, so the refusal comes from the switch alone.
  AdManager::DEBUG_ADS_NO_INTERNET = true;
  EXPECT_EQ(Manager().GetAdNotAllowedReason(AdFlow::TripleHint, false), "no_internet");
  // Stronger than both the no-internet switch, still on here, and the policy's reason set for Hint
  // in the loop.
  AdManager::DEBUG_ADS_FORCE_SHOW = true;
  EXPECT_EQ(Manager().GetAdNotAllowedReason(AdFlow::Hint, false), "") << "the debug switch skips every refusal";
}

TEST_F(AdsTest, TheEndGapCountsFromTheEndOfTheLastAd) {
  Start(false);
  // Removes the gap counted from the start, leaving the one counted from the end to decide.
  ads->Remote("AdDelaySeconds", "0");
  Manager().Init(true);
  Standard().Ready = {AdType::Interstitial};
  ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::CreateDone));
  // The ad runs for 60 s. A refusal 24 s after its end, 84 s after its start, shows which moment
  // is counted; at 26 s the flow is free again.
  Wait(60);
  Standard().Finish(AdResult::Finished);
  Wait(24);
  EXPECT_EQ(Manager().GetAdNotAllowedReason(AdFlow::EditDone, false), "limit_interstitial_end");
  Wait(2);
  EXPECT_EQ(Manager().GetAdNotAllowedReason(AdFlow::EditDone, false), "");
}

TEST_F(AdsTest, ARefusedFlowContinuesAsItsBackupWithItsOwnEventsOnly) {
  Start();
  Policy().CounterReasons[AdFlow::CreateDone] = "counter_CreateDone";
  // The backup is tied to this one reason: CreateDone refused with it goes on as CreateDoneBackup,
  // which the next line gives to the secondary network.
  Policy().Backups[AdFlow::CreateDone] = {"counter_CreateDone", AdFlow::CreateDoneBackup};
  Policy().SecondaryFlows = {AdFlow::CreateDoneBackup};
  Secondary().Ready = {AdType::Interstitial};
  int completed = 0;
  ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::CreateDone, [&] { ++completed; }));
  EXPECT_EQ(Secondary().Shown, std::vector{AdType::Interstitial});
  EXPECT_TRUE(Standard().Shown.empty());
  EXPECT_EQ(CountOf("AdNotAllowed"), 0) << "the first flow reports no refusal";
  EXPECT_EQ(Policy().Param("AdShowInterstitial", "flow"), "CreateDone") << "shown for the flow the game asked for";
  EXPECT_EQ(Policy().Param("AdShowInterstitial", "class"), "Secondary");
  EXPECT_EQ(CountOf("AdShowInterstitialSecondary"), 1);
  Secondary().Finish(AdResult::Finished);
  EXPECT_EQ(completed, 1);

  // A backup that is refused in its turn reports its own refusal, and the caller goes on by itself.
  Wait(60);
  Policy().CounterReasons[AdFlow::CreateDoneBackup] = "counter_CreateDoneBackup";
  EXPECT_FALSE(Manager().ShowIfAvailable(AdFlow::CreateDone, [&] { ++completed; }));
  EXPECT_EQ(Policy().Param("AdNotAllowed", "flow"), "CreateDoneBackup");
  EXPECT_EQ(Policy().Param("AdNotAllowed", "reason"), "counter_CreateDoneBackup");
  // Still 1: a refused request does not run the callback it was given.
  EXPECT_EQ(completed, 1);
}

TEST_F(AdsTest, AnAllowedFlowWithNothingLoadedReportsNotReadyOnceUntilAnotherEventOfTheFlow) {
  Start();
  bool ran = false;
  EXPECT_FALSE(Manager().ShowIfAvailable(AdFlow::Hint, [&] { ran = true; }));
  EXPECT_FALSE(Manager().ShowIfAvailable(AdFlow::Hint, [&] { ran = true; }));
  EXPECT_FALSE(ran);
  EXPECT_EQ(CountOf("AdNotReady"), 1) << "the repeat is dropped";
  EXPECT_EQ(Policy().Param("AdNotReady", "placement"), "Rewarded");
  EXPECT_EQ(Policy().Param("AdNotReady", "flow"), "Hint");
  EXPECT_FALSE(Manager().IsAvailable(AdFlow::Hint, false)) << "asked without failure events";
  EXPECT_EQ(CountOf("AdNotReady"), 1);

  // A real show of Hint comes between the failures, so the next failure is no longer a repeat and
  // is reported.
  Standard().Ready = {AdType::Rewarded};
  ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::Hint));
  Standard().Finish(AdResult::Finished);
  Standard().Ready.clear();
  EXPECT_FALSE(Manager().ShowIfAvailable(AdFlow::Hint));
  EXPECT_EQ(CountOf("AdNotReady"), 2) << "sent again after the show of the same flow";
}

TEST_F(AdsTest, AbsurdRemoteNumbersLeaveTheGameGoing) {
  // Whether an ad is allowed under such values is left open. What must hold is that a shown ad
  // runs its callback and that the manager is not left believing an ad is playing.
  for (const char* value : {"nan", "inf", "-inf", "1e300", "-1e30"}) {
    Start(false);
    for (const char* key :
         {"AdDelaySeconds", "AdDelayFromEndSeconds", "AdDelayAppOpenFromEndSeconds", "AdDelayByRewarded",
          "AdDelayBySecondary", "AdDelayFromEndByRewarded", "AdRewardedPeriodMinutes"})
      ads->Remote(key, value);
    ads->Remote("AdRewardedPerPeriod", "-5");
    Manager().Init(true);
    Standard().Ready = {AdType::Interstitial, AdType::Rewarded};
    for (AdFlow flow : {AdFlow::Hint, AdFlow::CreateDone, AdFlow::Hint, AdFlow::EditDone}) {
      bool done = false;
      if (Manager().ShowIfAvailable(flow, [&] { done = true; })) {
        Standard().Finish(AdResult::Finished);
        EXPECT_TRUE(done) << value;
      }
      EXPECT_FALSE(Manager().IsPlayingAd()) << value;
      Wait(60);
    }
  }
}

/// The rewarded allowance as the request of a shown ad sees it.
class RewardedTest : public AdsTest {
 protected:
  // Returns the refusal reason, empty when the ad is granted. With modifyCounters a granted
  // request uses up part of the allowance; without it the request just asks.
  std::string Request(bool modifyCounters = true) { return Manager().RequestAdRewarded(modifyCounters, &Standard()); }
};

TEST_F(RewardedTest, TheDefaultAllowanceLendsNineteenAtOnceThenOneAMinute) {
  Start();
  int lent = 0;
  // Asks more often than the allowance permits, so that the count stops at the limit and not at
  // the end of the loop.
  for (int i = 0; i < 25; ++i) lent += Request().empty() ? 1 : 0;
  EXPECT_EQ(lent, 19);
  EXPECT_EQ(Request(), "limit_rewarded");
  Wait(1);
  EXPECT_EQ(Request(), "");
  EXPECT_EQ(Request(false), "limit_rewarded");
  // Counted from the first requests, the waits reach 1, 59 and 61 s. The grant at 1 s is followed
  // by a refusal at 59 s and a grant at 61 s, one minute on.
  Wait(58);
  EXPECT_EQ(Request(), "limit_rewarded");
  EXPECT_EQ(Request(false), "limit_rewarded") << "a request without changes uses nothing";
  Wait(2);
  EXPECT_EQ(Request(false), "");
  EXPECT_EQ(Request(), "");
  EXPECT_EQ(Request(), "limit_rewarded");
  EXPECT_EQ(Manager().RequestAdRewarded(true, nullptr), "") << "nothing loaded is no use of the allowance";
}

TEST_F(RewardedTest, OneAdPerPeriodIsLentWheneverTheAllowanceIsFull) {
  // "0" is raised to 1, so both values must behave alike.
  for (const char* perPeriod : {"1", "0"}) {
    Start(false);
    ads->Remote("AdRewardedPerPeriod", perPeriod);
    Manager().Init(true);
    EXPECT_EQ(Manager().AdRewardedPerPeriod, 1) << perPeriod;
    EXPECT_EQ(Request(), "") << perPeriod;
    EXPECT_EQ(Request(), "limit_rewarded") << perPeriod;
    // Refused at 1199 s and granted at 1201 s, on either side of a 20-minute period. The refused
    // request between them does not start the period again.
    Wait(20 * 60 - 1);
    EXPECT_EQ(Request(), "limit_rewarded") << perPeriod;
    Wait(2);
    EXPECT_EQ(Request(), "") << perPeriod << ": a period later";
  }
  EXPECT_TRUE(Logged("AdRewardedPerPeriod can't be 0; changing to 1."));
}

TEST_F(RewardedTest, AFailedAdLocksRewardedAdsForTenSecondsOfGameTime) {
  Start();
  Standard().Ready = {AdType::Rewarded};
  ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::Hint));
  Standard().Finish(AdResult::Failed);
  // 9.9 s is still locked and 10.1 s is free. One ad is far from using up the default allowance,
  // so the refusal comes from the lock.
  Play(9.9);
  EXPECT_EQ(Request(), "limit_rewarded");
  EXPECT_FALSE(Manager().ShowIfAvailable(AdFlow::Hint));
  EXPECT_EQ(Policy().Param("AdNotAllowed", "reason"), "limit_rewarded");
  Play(0.2);
  EXPECT_EQ(Request(), "");
}

TEST_F(RewardedTest, AStoredTimeInTheFutureIsJudgedFromThePeriodStart) {
  Start();
  // Writes to the key the allowance reads, as a clock set back by three hours would leave it. The
  // request must be granted and the stored time corrected, or rewarded ads would stay blocked
  // until the clock caught up.
  Kelvorin::SDK::Utilities::PrefsUtils::SetDateTime("AdRewardedLastTime", DateTime::UtcNow() + TimeSpan::FromHours(3));
  EXPECT_EQ(Request(), "");
  EXPECT_TRUE(Logged("Time travel detected: lastRewarded = 2024-01-01T03:00:00 > now = 2024-01-01T00:00:00"));
  EXPECT_LT(Kelvorin::SDK::Utilities::PrefsUtils::GetDateTime("AdRewardedLastTime"), DateTime::UtcNow())
      << "the stored time is back in the past";

  // Written as raw text, past the date helper, so that reading it back as a date fails.
  Kelvorin::SDK::KelvorinPrefs::Set("AdRewardedLastTime", "not a date");
  EXPECT_EQ(Request(), "") << "an unreadable time is judged as a full allowance";
}

}  // namespace
}  // namespace Tessary::Testing
