/*
 * Checks the cross promotion model from its content folder to the opened link. Model() loads and
 * validates the creatives on use, and the choice of a leading campaign then weighs remote ratios,
 * installed games and a random draw that the tests fix with Draw. Links take one of two routes:
 * attribution links are registered as clicks with the attribution service, while plain addresses
 * get a query added and go to the opener, whose calls are collected in opened. Remote values are
 * set before the call that should see them.
 */
#include <gtest/gtest.h>

#include "ads/cross_promotion/cross_promo_campaigns.h"
#include "ads/cross_promotion/cross_promo_fixture.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/tracking/tracking_manager.h"

namespace Tessary::Testing {
namespace {

using C = CrossCampaign;
using List = std::vector<CrossCampaign>;

TEST(CreativeIdTest, TheFirstDigitsAPieceOffersAreTheId) {
  // The digits need not start a piece or fill it: "sunny-07b" gives 7, and leading zeros drop out.
  // 99999999999 is above 2147483647, the largest 32-bit int, so the search moves on to the next
  // piece and finds 5.
  const struct {
    const char* name;
    std::optional<int> id;
  } cases[] = {
      {"04-create-desc", 4},       {"banner_12", 12},  {"sunny-07b", 7}, {"__3--x", 3},
      {"x99999999999-5", 5},  // digits that do not fit an int offer nothing
      {"cover-art", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [name, id] : cases) EXPECT_EQ(CrossPromoCampaigns::CreativeIdOf(name), id) << name;
}

TEST_F(CrossPromoTest, LoadsTheShippedCampaignSortedAndLeavesTheOwnGameOut) {
  Start();
  // Makes the running game Tessary itself, before the first Model() call loads the campaigns.
  Policy().Package = CrossPromoCampaigns::CrossCampaignInfo.at(C::Tessary).Package;
  // The own game has valid images on disk, so its absence below is due to the exclusion and not to
  // missing content.
  Creatives(C::Tessary, "Images", {"01-own.png"});

  const CampaignCreatives& vandrel = Model().CrossCampaignsCreatives.at(C::Vandrel);
  ASSERT_EQ(vandrel.Images.size(), 2U);
  EXPECT_EQ(vandrel.Images[0].Name, "01-sunny-crossing");
  EXPECT_EQ(vandrel.Images[1].Id, 2);
  ASSERT_EQ(vandrel.Videos.size(), 1U);
  EXPECT_GT(vandrel.Videos[0].Content->FrameCount(), 1);
  // Returns null for an unknown name, so the pointer is checked before it is read.
  const PlayableData* script = CrossPromoCampaigns::TryGetPlayableData("01-boat-trip");
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->pauseData.size(), 2U);
  EXPECT_EQ(script->pauseData[1].action, PlayableAction::OpenLink);
  EXPECT_FALSE(Model().CrossCampaignsCreatives.contains(C::Tessary));
  EXPECT_EQ(Model().GetAvailableCampaigns(false), List{C::Vandrel});
}

TEST_F(CrossPromoTest, BadContentFailsEveryUseUntilMended) {
  Start();
  // Prefixes are compared as numbers, so "01-a" and "1-b" clash on 1. Icons alone are an error
  // because a campaign needs Images.
  const struct {
    const char* kind;
    std::initializer_list<const char*> names;
    const char* message;
  } cases[] = {
      {"Images",
       {"cover.png"},
       "Invalid creative file name: CrossPromotion\\Trammit\\Images\\cover. Expecting unique numeric prefix, e.g. "
       "'04-create-desc'"},
      {"Images", {"01-a.png", "1-b.png"}, "Duplicate prefix value found (1) for creative: 1-b"},
      {"Icons", {"01-icon.png"}, "Must put Images for Trammit campaign"},
  };
  for (const auto& [kind, names, message] : cases) {
    // Clears the previous case's files, which would otherwise fail the load with their own
    // message.
    std::filesystem::remove_all(content.Path() / "CrossPromotion");
    Creatives(C::Trammit, kind, names);
    // The second attempt must throw the same message: a failed load may not leave a half-filled
    // model that later calls take for a loaded one.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        Model();
        // Reached only if the load did not throw.
        ADD_FAILURE() << "loaded " << message;
      } catch (const Engine::Failure& error) {
        EXPECT_EQ(std::string(error.what()), message);
      }
    }
  }
  // With the bad files gone the next use loads again without a new Start, and only the shipped
  // campaign is left.
  std::filesystem::remove_all(content.Path() / "CrossPromotion");
  EXPECT_EQ(Model().GetAvailableCampaigns(false), List{C::Vandrel});
}

TEST_F(CrossPromoTest, ACampaignOfNoWeightNeverLeadsEvenOnADrawOfZero) {
  Start();
  ThreeCampaigns();
  // An installed game gets a weight of 0.
  Installed({C::Vandrel});
  // Zero is the edge case: a test of "draw <= running total" would accept Vandrel at 0 <= 0, so a
  // campaign without weight has to be passed over.
  Draw(0);
  EXPECT_EQ(Model().ChooseCampaign(false), C::Trammit);
  // Installed, it still shows, after the leader.
  EXPECT_EQ(Model().ChooseMainCampaignAndSort(), (List{C::Trammit, C::Vandrel, C::Quabble}));
  EXPECT_EQ(Model().CurrentCampaign, C::Trammit);
}

TEST_F(CrossPromoTest, TheDrawFallsOnTheRunningTotalOfTheRatios) {
  Start();
  ThreeCampaigns();
  ads->Remote("CrossPromoTrammitRatio", "2");
  ads->Remote("CrossPromoQuabbleRatio", "-3");  // counts as 0
  const struct {
    double draw;
    CrossCampaign lead;
  } cases[] = {{0.0, C::Vandrel}, {0.3, C::Vandrel}, {0.34, C::Trammit}, {1.0, C::Trammit}};
  // The weights are Vandrel 1, Trammit 2 and Quabble 0, 3 in total. A draw of 0.3 lands at 0.9,
  // inside Vandrel's first unit, and 0.34 lands at 1.02, in Trammit's share. A full 1.0 lands on 3
  // and must stay with Trammit, not slip through to Quabble.
  for (const auto& [fraction, lead] : cases) {
    Draw(fraction);
    EXPECT_EQ(Model().ChooseCampaign(false), lead) << fraction;
  }
}

TEST_F(CrossPromoTest, WithEveryGameInstalledNoneLeadsAndTheCarouselIsEmpty) {
  Start();
  ThreeCampaigns();
  Installed({C::Vandrel, C::Trammit, C::Quabble});
  EXPECT_EQ(Model().ChooseCampaign(false), C::None);
  // Without a leader there is no carousel at all, although an installed game does appear behind a
  // leader.
  EXPECT_TRUE(Model().ChooseMainCampaignAndSort().empty());
  // Mode 0 stops installed games from losing their weight, so a leader is found and all three
  // show.
  ads->Remote("CrossPromoBlockInstalledMode", "0");
  EXPECT_EQ(Model().ChooseMainCampaignAndSort().size(), 3U);
}

TEST_F(CrossPromoTest, AForcedCampaignLeadsOneCarousel) {
  Start();
  ThreeCampaigns();
  // A draw of 0 would give the lead to Vandrel, so Quabble in front can only come from the
  // forcing.
  Draw(0);
  Model().ForceInterstitialCampaign(C::Quabble, "spring");
  EXPECT_EQ(Model().ChooseMainCampaignAndSort(), (List{C::Quabble, C::Vandrel, C::Trammit}));
  EXPECT_EQ(Model().InterstitialCampaignSuffix(), "spring");
  // The forced choice was used up by the call before, and its suffix goes with it. The suffix
  // therefore has to be read before the next carousel is built.
  EXPECT_EQ(Model().ChooseMainCampaignAndSort().front(), C::Vandrel);
  EXPECT_EQ(Model().InterstitialCampaignSuffix(), "");
}

TEST_F(CrossPromoTest, ClickedCampaignsLeaveOnlyWhenTheRemoteSaysSo) {
  Start();
  ThreeCampaigns();
  // Marks Trammit as clicked; by default that alone does not remove it from the list.
  Kelvorin::SDK::KelvorinPrefs::Set("CrossPromoTrammitClicked", 1);
  EXPECT_EQ(Model().GetAvailableCampaigns(true), (List{C::Vandrel, C::Trammit, C::Quabble}));
  ads->Remote("CrossPromoShowAfterClick", "false");
  EXPECT_EQ(Model().GetAvailableCampaigns(true), (List{C::Vandrel, C::Quabble}));
  EXPECT_EQ(Model().GetAvailableCampaigns(false), (List{C::Vandrel, C::Quabble}));
  // An empty link switches a campaign off too.
  ads->Remote("CrossLinkQuabble", "   ");
  EXPECT_EQ(Model().GetAvailableCampaigns(false), List{C::Vandrel});
}

TEST_F(CrossPromoTest, TheMatureOnlyListReadsNamesInAnyCase) {
  Start();
  // Entries are trimmed and matched in any case, a blank one is skipped, and an unknown name is
  // logged without spoiling the rest.
  ads->Remote("CrossPromoMtrOnlyCampaigns", " trammit, ,Quabble,Nope ");
  // Called for its side effect of reading the list again; the chosen campaign does not matter
  // here.
  Model().ChooseCampaign(false);
  EXPECT_EQ(Model().MtrOnlyCampaigns, (std::set<CrossCampaign>{C::Trammit, C::Quabble}));
  EXPECT_TRUE(Logged("Error parsing CrossPromoMtrOnlyCampaign: 'Nope'"));
}

TEST_F(CrossPromoTest, ThePoolOfIdsPicksACreativeOrFallsBackToTheFirst) {
  Start();
  ThreeCampaigns();
  // Trammit has two images. "2" picks by id, "3" matches none and falls back to the first, and
  // "two" is not a number, which also falls back but is logged.
  const struct {
    const char* pool;
    const char* picked;
  } cases[] = {{"2", "02-second"}, {"3", "01-first"}, {"0,1", "01-first"}, {"two", "01-first"}};
  for (const auto& [pool, picked] : cases) {
    ads->Remote("CrossPromoTrammitCreatives", pool);
    EXPECT_EQ(Model().GetInterstitialCreative(C::Trammit)->Name, picked) << pool;
  }
  EXPECT_TRUE(Logged("Error in CrossPromoIAds.LoadSprite: suffix: Creatives, index: 0, conf: 'two', textures: 2"));
  // One exception over four cases: an id that matches nothing falls back quietly, and only the
  // unreadable pool is reported.
  ASSERT_EQ(Policy().Exceptions.size(), 1U);
  EXPECT_TRUE(Policy().Exceptions[0].starts_with("Unable to load Cross Promo image ("));
  EXPECT_EQ(Model().GetBannerCreative(C::Vandrel)->Name, "01-banner-calm-seas");
  // A campaign without icons gives no value; there is no fallback to its images.
  EXPECT_FALSE(Model().GetIconCreative(C::Trammit).has_value());
}

TEST_F(CrossPromoTest, DefaultLinksGoThroughTheAttributionService) {
  Start();
  const std::string link = Model().GetLink(C::Trammit);
  const CrossCampaignRow& row = CrossPromoCampaigns::CrossCampaignInfo.at(C::Trammit);
  EXPECT_EQ(link, "attribution:" + row.StoreId + ":" + row.Package + ":cross-tsy2trm");

  // The click is registered through this component, so it has to exist before the link is opened.
  Engine::Object::Create("Tracking").AddComponent<Kelvorin::SDK::Tracking::TrackingManager>();
  ASSERT_TRUE(Model().OpenCrossLink(C::Trammit, "spring", "0", "i-01-first", "v-01-clip"));
  const auto clicks = Journal("attribution");
  ASSERT_FALSE(clicks.empty());
  const auto& click = clicks.back();
  EXPECT_EQ(click["call"], "crossClick");
  // The suffix is joined to the link's campaign name with a dash: "cross-tsy2trm" and "spring".
  EXPECT_EQ(click["name"], "cross-tsy2trm-spring");
  EXPECT_EQ(click["params"]["app"], row.Package);
  EXPECT_EQ(click["params"]["ad"], "i-01-first");
  EXPECT_EQ(click["params"]["adset"], "v-01-clip");
  // The attribution route replaces the opener, so no address may be opened as well.
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(CountOf("OpenTrammitLink"), 1);
}

TEST_F(CrossPromoTest, AClickWithoutTheTrackingManagerIsLoggedNotThrown) {
  Start();
  // True means that the link belongs to the attribution service, not that the click got through.
  // The failure shows up only in the policy's exceptions.
  EXPECT_TRUE(Model().RegisterCrossAdAttributionAction(Model().GetLink(C::Quabble), CrossAdAction::Click, "i", "", ""));
  ASSERT_EQ(Policy().Exceptions.size(), 1U);
  EXPECT_TRUE(Policy().Exceptions[0].starts_with("Cross promotion attribution failed: action=Click"));
  // A plain address is not an attribution link, so the call returns false.
  EXPECT_FALSE(Model().RegisterCrossAdAttributionAction("https://x.test/", CrossAdAction::Impression, "", "", ""));
}

TEST_F(CrossPromoTest, PlainLinksOpenAsOneAddressWithTheirQuery) {
  Start();
  ThreeCampaigns();
  // The spaces around the link are trimmed. It already has a query, so the new parameters follow
  // with & and not with a second question mark.
  ads->Remote("CrossLinkTrammit", " https://games.test/trammit?src=tsy ");
  Model().OpenLink(C::Trammit, "i-01-first", "");
  ASSERT_EQ(opened.size(), 1U);
  // The campaign is always there, empty or not; empty ids are left out.
  EXPECT_EQ(opened[0], "https://games.test/trammit?src=tsy&campaign=&adgroup=0&image=i-01-first");
  EXPECT_EQ(CountOf("OpenTrammitLink"), 1);
  EXPECT_EQ(Policy().Param("CrossAdClicked", "App"), "Trammit");
  EXPECT_EQ(Policy().Param("CrossAdClicked", "ImageId"), "i-01-first");
  EXPECT_EQ(Policy().Param("CrossAdClicked", "AdFormat"), "Image");

  // Remote text that would mean something to a shell reaches the opener as it stands, or not at all.
  ads->Remote("CrossLinkTrammit", "https://games.test/t?q=$(id)`x`;y");
  Model().OpenCrossLink(C::Trammit, "banner", "", "", "");
  ASSERT_EQ(opened.size(), 2U);
  // The remote text is passed on unescaped, and of the four arguments only the campaign has a
  // value to add.
  EXPECT_EQ(opened[1], "https://games.test/t?q=$(id)`x`;y&campaign=banner");
  // Refused without an exception: text that starts like an option, an address with a space inside
  // and one without a scheme.
  for (const char* refused : {"--help https://games.test", "https://games.test/a b", "no-scheme"}) {
    ads->Remote("CrossLinkTrammit", refused);
    Model().OpenCrossLink(C::Trammit, "", "", "", "");
  }
  EXPECT_EQ(opened.size(), 2U);

  ads->Remote("CrossLinkTrammit", "tracker:trm");
  // Unlike the refused links above, this one throws.
  EXPECT_THROW(Model().OpenCrossLink(C::Trammit, "", "", "", ""), Engine::InvalidOperationError);
}

TEST_F(CrossPromoTest, WithoutAConnectionTheNoticeShowsAndNothingIsSent) {
  Start();
  ThreeCampaigns();
  ads->Remote("CrossLinkTrammit", "https://games.test/trammit");
  // The link itself is valid, so only the missing connection can hold it back.
  AdManager::DEBUG_ADS_NO_INTERNET = true;
  Model().OpenLink(C::Trammit, "i-01-first", "");
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Policy().NoInternetNotices, 1);
  EXPECT_EQ(CountOf("OpenTrammitLink"), 0);
  EXPECT_EQ(CountOf("CrossAdClicked"), 0);
}

TEST_F(CrossPromoTest, ButtonLooksComeFromTheRemote) {
  Start();
  EXPECT_EQ(Model().GetCampaignButtonText(C::Vandrel), "DOWNLOAD NOW");
  EXPECT_EQ(Model().GetButtonBackgroundIndex(C::Vandrel, 3), 2);
  // The default index 2 does not exist among two backgrounds, so the result is 0.
  EXPECT_EQ(Model().GetButtonBackgroundIndex(C::Vandrel, 2), 0);
  ads->Remote("CrossPromoVandrelButtonColor", "1");
  ads->Remote("CrossPromoVandrelButtonText", "SAIL NOW");
  EXPECT_EQ(Model().GetButtonBackgroundIndex(C::Vandrel, 3), 1);
  EXPECT_EQ(Model().GetCampaignButtonText(C::Vandrel), "SAIL NOW");
  // Spaces turn into dashes, and the prefix is joined on with one more.
  EXPECT_EQ(CrossPromoCampaigns::CreateCreativeIdString("i", "calm sea 01"), "i-calm-sea-01");
}

}  // namespace
}  // namespace Tessary::Testing
