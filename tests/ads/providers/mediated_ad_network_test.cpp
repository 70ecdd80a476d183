/*
 * Drives MediatedAdNetwork against a simulated ad SDK and judges it by the journal of SDK calls
 * and by the outcomes it reports. The usual path is to make a network, let its first loads land,
 * show an ad, end it by its close button or by a forced finish, and then look for one outcome and
 * one reload. The SDK start is shared by all networks of the process, so loops that need a fresh
 * start call ResetProcessState between rounds. The journal keeps growing within a test, so many
 * checks compare with a count taken beforehand.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ads/providers/mediated_network_fixture.h"
#include "ads/stand_in/stand_in_ads.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "foundation/binding/entity_utils.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/links/ad_manager_link.h"
#include "services/runtime/service_hub.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::SDK::Utilities::EntityUtils::GetDeepChild;

/// Every outcome a show reported.
struct Outcomes {
  // A list and not just the last result, so that a show completed twice is noticed.
  std::vector<AdResult> results;
  std::function<void(AdResult)> Callback() {
    // The callback holds a pointer to this object, so the Outcomes must outlive the show it was
    // passed to.
    return [this](AdResult result) { results.push_back(result); };
  }
};

// Gives null when the view is not on screen or has no close button. The tests dereference the
// result directly, so the ad must be showing when they call this.
Engine::Object* CloseButtonOf(const char* viewName) {
  Engine::Object* view = Engine::SceneManager::FindObject(viewName);
  Engine::Transform* button = view ? GetDeepChild(view->GetTransform(), "AdCloseButton") : nullptr;
  return button ? &button->GetObject() : nullptr;
}

TEST_F(MediatedNetworkTest, TwoNetworksStartTheSdkOnceAndBothGetTheirFirstLoads) {
  // Both networks are made before time moves on, so their first loads wait for the same SDK start
  // and then go out in the order the networks were made.
  const auto standard = MakeStandard();
  const auto secondary =
      std::make_unique<MediatedAdNetwork>(true, 0, "app", "unit/secondary", "unit/secondary", "", "", "");
  UntilLoaded();
  EXPECT_EQ(AdsJournal("start").size(), 1u);
  EXPECT_EQ(LoadedUnits("Interstitial"), (std::vector<std::string>{"unit/interstitial", "unit/secondary"}));
  // The secondary network has no rewarded unit, and neither has an app-open one.
  EXPECT_EQ(LoadedUnits("Rewarded"), std::vector<std::string>{"unit/rewarded"});
  EXPECT_TRUE(LoadedUnits("AppOpen").empty());
  EXPECT_TRUE(standard->IsReady(AdType::Interstitial));
  EXPECT_TRUE(secondary->IsReady(AdType::Interstitial));
  EXPECT_FALSE(secondary->IsReady(AdType::Rewarded));

  // A network made after the start gets its loads without a second start.
  const auto later = MakeStandard();
  UntilLoaded();
  EXPECT_EQ(AdsJournal("start").size(), 1u);
  EXPECT_TRUE(later->IsReady(AdType::Rewarded));
}

TEST_F(MediatedNetworkTest, RequestsAreNonPersonalisedWithoutApproval) {
  for (const bool approved : {false, true}) {
    ads->Helper().Personalised = approved;
    const auto network = MakeStandard();
    UntilLoaded();
    // Banners are not loaded at the start; asking for readiness sets the load off. With the
    // interstitial and the rewarded ad that makes three loads per round.
    network->IsReady(AdType::Banner);
    Frame();
    const auto loads = AdsJournal("load");
    ASSERT_EQ(loads.size(), approved ? 6u : 3u);
    // The journal still holds the first round's three loads, so the approved round checks entries
    // 3 to 5 and leaves out entries 0 to 2, which do carry the flag.
    for (std::size_t i = approved ? 3 : 0; i < loads.size(); ++i)
      EXPECT_EQ(loads[i]["params"].contains("npa"), !approved) << loads[i].dump();
    if (!approved) EXPECT_EQ(loads[0]["params"]["npa"], "1");
    // Without this the second round's network would find the SDK already started by the first.
    MediatedAdNetwork::ResetProcessState();
  }
}

TEST_F(MediatedNetworkTest, PartnersHearTheConsentUntilTheRegionIsKnown) {
  ForgetRegion();
  ads->Helper().Personalised = false;
  // The delay of 11 s holds the first loads back, so the consent lines read next come from the
  // start alone.
  const auto network = MakeStandard(/*loadDelay=*/11);
  // While the region is unknown, the start and each request tell all five partners again.
  const auto consentAtStart = AdsJournal("consent");
  // The age flag, then one line per partner.
  ASSERT_EQ(consentAtStart.size(), 6u);
  EXPECT_EQ(consentAtStart[0]["name"], "Meadow");
  EXPECT_EQ(consentAtStart[0]["params"]["ageRestricted"], "False");
  // Comparing the whole line also pins that the consent is passed as the text False and that this
  // partner gets no other parameter.
  EXPECT_EQ(consentAtStart[1].dump(),
            R"({"service":"ads","call":"consent","name":"Harbor","params":{"gdpr.consent":"False"}})");
  EXPECT_EQ(consentAtStart[3]["params"]["status"], "OptedOut");
  EXPECT_EQ(consentAtStart[3]["params"]["messageVersion"], "1");

  Kelvorin::SDK::KelvorinPrefs::Set(Services::AdManagerLink::AdIsEuKey, 1);
  // Passes the 11 s delay, so the loads go out with the region now stored. Six lines from the
  // start and five more for the partners make 11; the age flag is not sent again.
  Advance(12);
  // The region is known: the partners are told once more, then never again.
  const std::size_t told = AdsJournal("consent").size();
  EXPECT_EQ(told, 11u);
  // Even a changed approval followed by a new load tells the partners nothing more, because they
  // were last told with the region known.
  ads->Helper().Personalised = true;
  network->FinalizeAdAndReload(AdType::Interstitial);
  Frames(2);
  EXPECT_EQ(AdsJournal("consent").size(), told);
}

TEST_F(MediatedNetworkTest, AudienceSetsTheChildTagAndTheContentRating) {
  struct Case {
    bool isMature;
    const char* remoteRating;
    bool childDirected;
    AdSdk::MaxAdContentRating rating;
    bool error;
  };
  using R = AdSdk::MaxAdContentRating;
  // The row without a remote value comes first, since the loop never removes the value once it is
  // set. A minor gets G whatever the remote says, but a bad remote value is still reported for a
  // minor.
  const Case cases[] = {
      {true, nullptr, false, R::G, false}, {true, "MA", false, R::MA, false}, {true, "PG", false, R::PG, false},
      {false, "MA", true, R::G, false},    {true, "X", false, R::G, true},    {false, "X", true, R::G, true},
  };
  for (const Case& test : cases) {
    // Clearing the log keeps an error reported for one row from answering for the next.
    log.clear();
    if (test.remoteRating) ads->Remote("AdsMtrContentRating", test.remoteRating);
    const AdSdk::RequestConfiguration config = MediatedAdNetwork::SetAudienceCoppaCompliance(test.isMature);
    const std::string label =
        std::string(test.isMature ? "mature " : "minor ") + (test.remoteRating ? test.remoteRating : "-");
    EXPECT_EQ(config.TagForChildDirectedTreatment, std::optional<bool>(test.childDirected)) << label;
    EXPECT_EQ(config.MaxRating, test.rating) << label;
    EXPECT_EQ(Logged("Error in remote config for MaxAdContentRating, value should be G/PG/T/MA, is X"), test.error)
        << label;
  }
}

TEST_F(MediatedNetworkTest, RewardedLeftBeforeItsRewardIsSkippedAndWatchedIsFinished) {
  const auto network = MakeStandard();
  UntilLoaded();
  EXPECT_EQ(network->GetSegment(AdType::Rewarded), AdSegment::First);
  struct Case {
    double watched;
    AdResult result;
  };
  // Counts the load made at the start; each round adds one reload, so 2 and then 3 loads are
  // expected.
  int loads = 1;
  // The reward falls between the two times: closing after 2 s gives Skipped, closing after 5.3 s
  // gives Finished. The outcome is settled at the close, not when the reward is earned.
  for (const Case test : {Case{2, AdResult::Skipped}, Case{5.3, AdResult::Finished}}) {
    ASSERT_TRUE(network->IsReady(AdType::Rewarded));
    Outcomes outcomes;
    network->Show(AdType::Rewarded, outcomes.Callback(), {});
    Advance(test.watched);
    EXPECT_TRUE(outcomes.results.empty()) << "nothing before the close";
    Tap(*CloseButtonOf("RewardedAd"));
    Frames(3);
    EXPECT_EQ(outcomes.results, std::vector<AdResult>{test.result}) << test.watched;
    EXPECT_EQ(LoadedUnits("Rewarded").size(), static_cast<std::size_t>(++loads)) << "reloaded after the show";
    Frames(2);
    // Shown within the last two hours: the next one is no longer the first.
    EXPECT_EQ(network->GetSegment(AdType::Rewarded), AdSegment::General);
  }
}

TEST_F(MediatedNetworkTest, FailedLoadTriesAgainAfterTheFailDelay) {
  struct Case {
    bool online;
    const char* remoteKey;
    const char* remoteDelay;
    double seconds;
  };
  // A load can fail for want of an ad or for want of a connection, and each has its own remote
  // delay. The last row expects no retry after 6 s, which tells its 7 s from the 5 s of the row
  // before.
  const Case cases[] = {
      {true, nullptr, nullptr, 60},
      {true, "AdFailDelay", "5", 5},
      {false, "AdFailDelayNoInternet", "7", 7},
  };
  for (const Case& test : cases) {
    Configure({{"online", test.online}, {"ads", {{"fill", test.online ? false : true}}}});
    if (test.remoteKey) ads->Remote(test.remoteKey, test.remoteDelay);
    const std::size_t before = LoadedUnits("Interstitial").size();
    const auto network = MakeStandard();
    UntilLoaded();
    ASSERT_EQ(LoadedUnits("Interstitial").size(), before + 1);
    ASSERT_TRUE(network->FindAdData(AdType::Interstitial));
    EXPECT_EQ(network->FindAdData(AdType::Interstitial)->result, AdResult::Failed);
    EXPECT_FALSE(network->IsReady(AdType::Interstitial));

    Outcomes outcomes;
    // Showing an ad that is not ready answers inside the call, so the outcome is checked without a
    // frame in between.
    network->Show(AdType::Interstitial, outcomes.Callback(), {});
    EXPECT_EQ(outcomes.results, std::vector<AdResult>{AdResult::Failed}) << "at once, when not ready";
    EXPECT_TRUE(Logged("Ad not ready: Interstitial"));

    Advance(test.seconds - 1);
    EXPECT_EQ(LoadedUnits("Interstitial").size(), before + 1) << test.seconds;
    // The cause of the failure is removed just before the retry is due, so the retry itself
    // succeeds. For a delay of 5 s there is no new load after 4 s, and one has gone out after 5.5
    // s.
    Configure({{"online", true}, {"ads", {{"fill", true}}}});
    Advance(1.5);
    EXPECT_EQ(LoadedUnits("Interstitial").size(), before + 2) << test.seconds;
    EXPECT_TRUE(network->IsReady(AdType::Interstitial));
    MediatedAdNetwork::ResetProcessState();
  }
}

TEST_F(MediatedNetworkTest, InterstitialFailingOnScreenEndsFailedAFrameLaterAndReloadsAtOnce) {
  const auto network = MakeStandard();
  UntilLoaded();
  // Set after the load has landed, so the ad is ready and it is the show that fails.
  Configure({{"ads", {{"showFails", true}}}});
  Outcomes outcomes;
  network->Show(AdType::Interstitial, outcomes.Callback(), {});
  EXPECT_TRUE(outcomes.results.empty());
  // The SDK reports the failure on the next frame; the outcome follows one frame after that.
  Frame();
  EXPECT_TRUE(AdsJournal("showFailed").size() == 1 && outcomes.results.empty());
  Frame();
  EXPECT_EQ(outcomes.results, std::vector<AdResult>{AdResult::Failed});
  // The two loads are the first one and the reload; after a failed load the second would have come
  // only after the fail delay.
  EXPECT_EQ(LoadedUnits("Interstitial").size(), 2u) << "no fail delay for a failure on screen";
}

TEST_F(MediatedNetworkTest, LoadsWaitTenSecondsForTheRegion) {
  struct Case {
    float loadDelay;
    double firstLoadAt;
  };
  // Asked at 3 s, the load is put off by 10 s; asked at 11 s it goes ahead with the region still unknown.
  for (const Case test : {Case{3, 13}, Case{11, 11}}) {
    ForgetRegion();
    // Earlier rounds left their loads in the journal, so the first load of this round is the one
    // that raises this count.
    const std::size_t before = LoadedUnits("Rewarded").size();
    const double start = Engine::Time::RealTime();
    const auto network = MakeStandard(test.loadDelay);
    std::optional<double> loadedAt;
    // The limit of 20 s lies beyond the latest load expected, 13 s, and ends the wait when no load
    // comes, so the test fails instead of hanging.
    while (!loadedAt && Engine::Time::RealTime() - start < 20) {
      Frame();
      if (LoadedUnits("Rewarded").size() > before) loadedAt = Engine::Time::RealTime() - start;
    }
    ASSERT_TRUE(loadedAt) << test.loadDelay;
    // The time is read once per frame, so it can lie slightly after the moment the load was due.
    EXPECT_NEAR(*loadedAt, test.firstLoadAt, 0.1) << test.loadDelay;
    EXPECT_EQ(Engine::EnumName(ads->Manager().GetUserEUStatus()), "Waiting");
    MediatedAdNetwork::ResetProcessState();
  }
}

TEST_F(MediatedNetworkTest, UnshownAdsExpireAfterEightMinutes) {
  struct Case {
    double minutes;
    bool reloaded;
  };
  for (const Case test : {Case{7, false}, Case{9, true}}) {
    const auto network = MakeStandard();
    UntilLoaded();
    const std::size_t loads = LoadedUnits("Interstitial").size();
    clock.Advance(test.minutes * 60);
    // Refresh is where the age is looked at. An ad 9 minutes old is dropped and its reload
    // requested within the call, so it is not ready until two frames later; one 7 minutes old
    // stays as it is.
    network->Refresh();
    EXPECT_EQ(LoadedUnits("Interstitial").size(), loads + (test.reloaded ? 1 : 0)) << test.minutes;
    EXPECT_EQ(network->IsReady(AdType::Interstitial), !test.reloaded) << test.minutes;
    Frames(2);
    EXPECT_TRUE(network->IsReady(AdType::Interstitial)) << test.minutes;
  }
}

TEST_F(MediatedNetworkTest, BannerReadinessStartsItsLoad) {
  const auto network = MakeStandard();
  UntilLoaded();
  EXPECT_EQ(network->BannerHeight(), 0);
  // The first question answers no and starts the load as a side effect. Asking again while that
  // load is under way must not start another.
  EXPECT_FALSE(network->IsReady(AdType::Banner));
  EXPECT_EQ(LoadedUnits("Banner").size(), 1u);
  EXPECT_FALSE(network->IsReady(AdType::Banner)) << "loading";
  EXPECT_EQ(LoadedUnits("Banner").size(), 1u) << "one load at a time";
  Frames(2);
  ASSERT_TRUE(network->IsReady(AdType::Banner));
  network->Show(AdType::Banner, {}, {});
  EXPECT_TRUE(network->FindAdData(AdType::Banner)->isVisible);
  // The height is 0 before the show and takes a value once the banner is visible.
  EXPECT_EQ(network->BannerHeight(), 84);
  network->Hide(true);
  EXPECT_FALSE(network->FindAdData(AdType::Banner)->isVisible);
  EXPECT_FALSE(Logged("Missing Banner type in adData"));
}

TEST_F(MediatedNetworkTest, CloseReportedAfterAForcedFinishCompletesNothingTwice) {
  auto sdk = std::make_unique<KeepingAdSdk>();
  // The reference is taken before the SDK is moved into place; from then on the installed SDK is
  // owned elsewhere. It is installed before the network is made so that the network loads its ads
  // from it.
  KeepingAdSdk& keeping = *sdk;
  AdSdk::InstallAdSdk(std::move(sdk));
  const auto network = MakeStandard();
  UntilLoaded();
  for (const AdType type : {AdType::Interstitial, AdType::Rewarded}) {
    const std::string kind = Engine::EnumName(type);
    const auto latestOfKind = [&keeping, type] {
      std::shared_ptr<AdSdk::FullScreenAd> latest;
      // Walks all the ads handed out and keeps the last match, so the result is the newest ad of
      // the wanted kind, or null if there was none.
      for (const auto& ad : keeping.handedOut)
        if ((type == AdType::Rewarded) == (dynamic_cast<AdSdk::RewardedAd*>(ad.get()) != nullptr)) latest = ad;
      return latest;
    };
    // Holding a share in the first ad keeps it and its callbacks alive after the network has let
    // go of it, which is what allows its close to arrive late.
    const std::shared_ptr<AdSdk::FullScreenAd> first = latestOfKind();
    Outcomes forced;
    network->Show(type, forced.Callback(), {});
    Frame();
    // The busy overlay's tap ends the ad whose close never came.
    network->ForceAdFinish(type);
    EXPECT_EQ(forced.results, std::vector<AdResult>{AdResult::Finished}) << kind;
    Frames(2);
    ASSERT_TRUE(network->IsReady(type)) << kind << ": the next ad is loaded";
    ASSERT_NE(latestOfKind(), first);

    // The next ad is on screen when the first one's close arrives at last.
    Outcomes next;
    network->Show(type, next.Callback(), {});
    Frame();
    const std::size_t loads = LoadedUnits(kind).size();
    ASSERT_TRUE(first->Callbacks.Closed);
    // Calls the callback of the finished ad directly. The network has to tell by the ad and not by
    // its type that this close is stale, since an ad of the same type is now showing.
    first->Callbacks.Closed();
    Frames(3);
    EXPECT_EQ(forced.results, std::vector<AdResult>{AdResult::Finished}) << kind;
    EXPECT_TRUE(next.results.empty()) << kind << ": the late close ends nothing";
    EXPECT_EQ(LoadedUnits(kind).size(), loads) << kind << ": nor reloads";
    EXPECT_TRUE(Engine::SceneManager::FindObject(type == AdType::Rewarded ? "RewardedAd" : "InterstitialAd")) << kind;
    Tap(*CloseButtonOf(type == AdType::Rewarded ? "RewardedAd" : "InterstitialAd"));
    Frames(3);
    // Just the number of outcomes is checked: a rewarded ad closed this early ends Skipped, while
    // an interstitial ends Finished.
    EXPECT_EQ(next.results.size(), 1u) << kind;
  }
}

TEST_F(MediatedNetworkTest, CloseAndBusyTapInOneFrameCompleteAndReloadOnce) {
  const auto network = MakeStandard();
  UntilLoaded();
  const std::size_t loads = LoadedUnits("Interstitial").size();
  Outcomes outcomes;
  network->Show(AdType::Interstitial, outcomes.Callback(), {});
  Frame();
  // The close is reported, and before its finalisation runs the player taps the busy overlay.
  Tap(*CloseButtonOf("InterstitialAd"));
  // No frame runs between the tap and this call, so both ways of ending the ad are pending for the
  // same show, and whichever completes it must leave the other with nothing to do.
  network->ForceAdFinish(AdType::Interstitial);
  // Leaves time for the pending finalisation and for the reload, so a second outcome or a second
  // load would show up in the checks.
  Frames(4);
  EXPECT_EQ(outcomes.results, std::vector<AdResult>{AdResult::Finished});
  EXPECT_EQ(LoadedUnits("Interstitial").size(), loads + 1);
  EXPECT_TRUE(network->IsReady(AdType::Interstitial));
}

TEST_F(MediatedNetworkTest, PaidImpressionsReachTheManagerAsRevenue) {
  // The value is in millionths of the currency unit: 25000 / 1000000 = 0.025, which is the value
  // expected in the event.
  Configure({{"ads", {{"valueMicros", 25000}}}});
  const auto network = MakeStandard();
  UntilLoaded();
  // Both callbacks are empty, so the revenue has to reach the manager without help from the caller
  // of the show.
  network->Show(AdType::Interstitial, {}, {});
  Frames(3);
  ASSERT_EQ(ads->Helper().Sent("ad_impression").size(), 1u);
  EXPECT_EQ(ads->Helper().Param("ad_impression", "ad_platform"), "Mediation");
  EXPECT_EQ(ads->Helper().Param("ad_impression", "ad_unit_name"), "unknown");
  EXPECT_EQ(ads->Helper().Param("ad_impression", "ad_format"), "Interstitial");
  EXPECT_EQ(ads->Helper().Param("ad_impression", "currency"), "USD");
  EXPECT_EQ(ads->Helper().Param("ad_impression", "value"), "0.025");
}

}  // namespace
}  // namespace Tessary::Testing
