// The game's own refusals, its secondary and backup flows, and the banner network it picks.
#include <gtest/gtest.h>

#include <string>

#include "ads/cross_promotion/cross_promo_campaigns.h"
#include "ads/policy/policy_fixture.h"
#include "foundation/app/app_id.h"
#include "support/fake_ad_network.h"

namespace Tessary::Testing {
namespace {

using PolicyFlowsTest = PolicyTest;

TEST_F(PolicyFlowsTest, BeforeTheFirstPaintingEveryFlowIsRefusedAndTheRetiredOneAlways) {
  Kelvorin::SDK::KelvorinPrefs::Set<int>("TotalRocksCreated", 0);
  // Walking the name table covers the flows the enum names without listing them here. OldQuabble
  // keeps its own reason because that check wins over the onboarding one.
  for (const auto& [flow, name] : Engine::EnumNames<AdFlow>::Table)
    EXPECT_EQ(helper->GetAdNotAllowedReason(flow, true), flow == AdFlow::OldQuabble ? "old_code" : "onboaring_not_done")
        << name;

  // The created count is still 0, so the cancel count alone opens the gate. Hint has no counter,
  // so no counter refusal can get in the way of the empty reason expected next.
  Kelvorin::SDK::KelvorinPrefs::Set<int>("TotalRocksCreateCancels", 1);
  EXPECT_EQ(helper->GetAdNotAllowedReason(AdFlow::Hint, true), "") << "a cancelled painting ends onboarding too";
  EXPECT_EQ(helper->GetAdNotAllowedReason(AdFlow::OldQuabble, true), "old_code");
  EXPECT_TRUE(Logged("You're using AdFlow.OldQuabble"));
}

TEST_F(PolicyFlowsTest, TheBannerIsRefusedWhileSwitchedOffRemotely) {
  helper->InitializeAds(true);
  EXPECT_EQ(helper->GetAdNotAllowedReason(AdFlow::AppBanner, false), "");
  Remote("AdBannerShowPlay", "false");
  helper->InitializeAds(false);
  EXPECT_EQ(helper->GetAdNotAllowedReason(AdFlow::AppBanner, false), "banner_config");
  // The looks in this test pass false and spend nothing, so CreateDone still has the chance it was
  // armed with and an empty reason is expected.
  EXPECT_EQ(helper->GetAdNotAllowedReason(AdFlow::CreateDone, false), "") << "only the banner";
}

TEST_F(PolicyFlowsTest, SecondaryFlowsAreListedNamesTrimmedAndCompared) {
  struct Case {
    const char* remote;  // null: the key is absent
    bool createMid, shareDone, createDone;
  };
  // The row with the absent key has to come first, because the loop sets the key but never removes
  // it. An absent key falls back to CreateMid, whereas a present but empty one lists nothing, and
  // names must match in their exact case.
  const Case cases[] = {
      {nullptr, true, false, false},
      {" CreateMid ,\tShareDone ", true, true, false},
      {"createmid,sharedone", false, false, false},
      {"", false, false, false},
      {",,CreateDone,", false, false, true},
  };
  for (const Case& c : cases) {
    if (c.remote) Remote("InterstitialSecondaryFlows", c.remote);
    const std::string label = c.remote ? c.remote : "(absent)";
    EXPECT_EQ(helper->IsFlowSecondary(AdFlow::CreateMid), c.createMid) << label;
    EXPECT_EQ(helper->IsFlowSecondary(AdFlow::ShareDone), c.shareDone) << label;
    EXPECT_EQ(helper->IsFlowSecondary(AdFlow::CreateDone), c.createDone) << label;
    // The backup flows count as secondary whatever the list says, even when it is empty.
    EXPECT_TRUE(helper->IsFlowSecondary(AdFlow::CreateDoneBackup)) << label;
    EXPECT_TRUE(helper->IsFlowSecondary(AdFlow::QuestBackup)) << label;
  }
}

TEST_F(PolicyFlowsTest, OnlyASpentCounterFallsBackToTheBackupFlow) {
  // A backup is taken when the reason is "counter_" followed by the flow's own name and the flow
  // has a backup: CreateDone with counter_Quest stays CreateDone, and EditDone has nothing to fall
  // back to.
  const std::tuple<AdFlow, const char*, AdFlow> cases[] = {
      {AdFlow::CreateDone, "counter_CreateDone", AdFlow::CreateDoneBackup},
      {AdFlow::Quest, "counter_Quest", AdFlow::QuestBackup},
      {AdFlow::CreateDone, "limit_interstitial", AdFlow::CreateDone},
      {AdFlow::CreateDone, "counter_Quest", AdFlow::CreateDone},
      {AdFlow::EditDone, "counter_EditDone", AdFlow::EditDone},
      {AdFlow::CreateDoneBackup, "counter_CreateDoneBackup", AdFlow::CreateDoneBackup},
  };
  for (auto [flow, reason, backup] : cases) EXPECT_EQ(helper->GetBackupFlow(flow, reason), backup) << reason;
}

TEST_F(PolicyFlowsTest, OnlyTheStandardNetworkServesBannersAndOnlyWhenReadyIfAsked) {
  FakeAdNetwork main, secondary;
  secondary.Ready.insert(AdType::Banner);
  // Although the secondary is ready for a banner, the answer is null and not the secondary.
  // Without the readiness condition the main network is picked even while it has no banner.
  EXPECT_EQ(helper->SelectBannerNetwork(&main, &secondary, true), nullptr);
  EXPECT_EQ(helper->SelectBannerNetwork(&main, &secondary, false), &main);
  main.Ready.insert(AdType::Banner);
  EXPECT_EQ(helper->SelectBannerNetwork(&main, &secondary, true), &main);
  EXPECT_EQ(helper->SelectBannerNetwork(nullptr, &secondary, false), nullptr);
}

TEST_F(PolicyFlowsTest, TheNetworksCarryTheShippedUnitsAndTheSecondaryServesInterstitialsOnly) {
  UseShippedContent();
  EXPECT_EQ(helper->GDPRPublisherId(), helper->NETWORK_PUBLISHER_ID);
  // The equality above would also hold if both ids were empty, hence this separate check.
  EXPECT_FALSE(helper->NETWORK_PUBLISHER_ID.empty());
  // One package name for the whole game: its store page, its ad policy and its own cross-promotion row, which
  // must be left without creatives.
  const auto ids = Kelvorin::SDK::GameApp::Data::AppId::Instance();
  ASSERT_TRUE(ids);
  EXPECT_EQ(helper->PackageName(), ids->Android);
  // The at call throws when the table has no row for the game, so a missing row fails the test as
  // well.
  EXPECT_EQ(CrossPromoCampaigns::CrossCampaignInfo.at(CrossCampaign::Tessary).Package, ids->Android);
  for (const std::string* unit :
       {&helper->NETWORK_APP_ID, &helper->NETWORK_INTERSTITIAL_ID, &helper->NETWORK_INTERSTITIAL_SECONDARY_ID,
        &helper->NETWORK_BANNER_ID, &helper->NETWORK_REWARDED_ID})
    EXPECT_FALSE(unit->empty());
  EXPECT_EQ(helper->NETWORK_INTERSTITIAL_ID_EXPERIMENT, helper->NETWORK_INTERSTITIAL_ID);
  EXPECT_NE(helper->NETWORK_INTERSTITIAL_SECONDARY_ID, helper->NETWORK_INTERSTITIAL_ID);
}

}  // namespace
}  // namespace Tessary::Testing
