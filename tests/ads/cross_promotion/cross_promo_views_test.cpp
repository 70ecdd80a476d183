/*
 * Drives the shipped carousel, its video and the banner as a player would, pressing buttons,
 * moving a simulated finger and letting frames pass. The fixture builds the scene for each test;
 * the test then starts the ad services, sets remote values and shows something, either through the
 * ad manager or directly on the carousel, banner or network. Outcomes are read from the visible
 * nodes, the policy's event parameters, stored counters and the attribution journal. Remote values
 * are set ahead of the showing they affect, and animations are given their time through Frame and
 * Play.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ads/cross_promotion/cross_promo_ads.h"
#include "ads/cross_promotion/cross_promo_banner.h"
#include "ads/cross_promotion/cross_promo_carousel.h"
#include "ads/cross_promotion/cross_promo_fixture.h"
#include "ads/cross_promotion/cross_video_controller.h"
#include "ads/cross_promotion/finger_tweener.h"
#include "ads/cross_promotion/scroll_snap.h"
#include "ads/cross_promotion/video_player.h"
#include "engine/app/scene_step.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/shader_library.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_screen.h"
#include "foundation/binding/canvas_utils.h"
#include "foundation/binding/entity_utils.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/image_codec.h"
#include "services/runtime/service_hub.h"
#include "services/tracking/tracking_manager.h"
#include "support/gl_test_context.h"
#include "support/ui_frame.h"
#include "tools/registry/every_component.h"

namespace Tessary::Testing {
namespace {

using C = CrossCampaign;
using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::Utilities::EntityUtils::GetDeepChild;

/// The shipped carousel and banner under the main canvas, with GL for their pictures and the video, and an ad
/// policy that supplies the cross-promotion network: "PlaySlider" is its interstitial flow, and it stands in for a
/// banner that the game's networks do not have.
class CrossPromoViewTest : public CrossPromoTest {
 protected:
  CrossPromoViewTest() {
    // Registered ahead of the ReadTemplate calls below, which have to create the carousel and
    // banner components from their templates.
    RegisterEveryComponent(Engine::TypeRegistry::Instance());
    Engine::Input::Reset();
    Engine::EventSystem::Reset();
    Engine::EventSystem::InstallOverUiTest();
    Engine::LayoutRebuilder::Reset();
    // The base constructor's call for this folder ran before the members here, `assets` among
    // them, were built; this one runs after them.
    Engine::Assets::AddRoot(content.Path());
    Engine::Screen::SetGameSize(540, 960);
    Engine::UiScreen::Set({540, 960}, 1);
    Engine::Object& canvas = Engine::SceneReader::ReadTemplate("templates/ui/canvas");
    carousel = Engine::SceneReader::ReadTemplate("templates/ads/cross_promo_carousel", &canvas.GetTransform())
                   .GetComponent<CrossPromoCarousel>();
    banner = Engine::SceneReader::ReadTemplate("templates/ads/cross_promo_banner", &canvas.GetTransform())
                 .GetComponent<CrossPromoBanner>();
    Kelvorin::SDK::Utilities::CanvasUtils::SetCanvas("Canvas");
    Engine::Object::Create("Tracking").AddComponent<Kelvorin::SDK::Tracking::TrackingManager>();
    // One picture and one banner each, beside the shipped Vandrel, so a showing of all campaigns
    // has three panels. Unlike the base fixture's Creatives, which writes files holding only a
    // line break, these are real PNGs that can be decoded into textures.
    for (const CrossCampaign campaign : {C::Trammit, C::Quabble}) {
      Pictures(campaign, "Images", {"01-first.png"});
      Pictures(campaign, "Banners", {"01-strip.png"});
    }
    // Every random choice takes the bottom of its range, which keeps the order of campaigns and
    // the pictures chosen the same from run to run.
    Draw(0);
  }
  // Runs before the members and the base fixture are torn down, so input, events and pending
  // layouts are dropped while the assets and GL context still exist.
  ~CrossPromoViewTest() override {
    Engine::Input::Reset();
    Engine::EventSystem::Reset();
    Engine::LayoutRebuilder::Reset();
  }

  void Pictures(CrossCampaign campaign, const std::string& kind, std::initializer_list<const char*> names) {
    const auto folder = content.Path() / "CrossPromotion" / Engine::EnumName(campaign) / kind;
    std::filesystem::create_directories(folder);
    // Four by four pixels at four bytes each make the 64 bytes of the buffer.
    Platform::Image picture{.Width = 4, .Height = 4, .Pixels = std::vector<std::uint8_t>(64, 200)};
    for (const char* name : names) std::ofstream(folder / name, std::ios::binary) << Platform::EncodePng(picture);
  }

  /// The manager over the policy that supplies the cross-promotion network.
  void StartAds() {
    Start(false);
    // The policy has its factory and flows before the manager is initialised two lines on, so that
    // the manager finds the cross-promotion network when it starts.
    Policy().MakeCrossNetwork = [] { return std::make_unique<CrossPromoAds>(); };
    Policy().CrossFlows = {AdFlow::PlaySlider};
    Policy().CrossBannerFlow = AdFlow::PlaySlider;
    AdManagerExtensions::InitializeAsMatureUser(Manager());
  }

  static void Frame(double seconds = 1.0 / 60) {
    // The clock and the UI step advance by the same amount, so code that reads the time and code
    // that adds up frame lengths agree.
    clock.Advance(seconds);
    TestSupport::StepUiFrame(seconds);
  }
  static void Play(double seconds) {
    // Rounds up to whole frames: Play(1) is 60 of them. The small tolerance keeps the rounding
    // error of adding 1/60 repeatedly from causing one frame too many.
    for (double passed = 0; passed < seconds - 1e-9; passed += 1.0 / 60) Frame();
  }

  Engine::Button& ButtonOf(const std::string& name) const {
    auto* button = GetDeepChild<Engine::Button>(carousel->GetObject(), name);
    // Throwing names the missing button in the test's failure, where a null reference would just
    // crash.
    if (!button) throw Engine::NullError("the carousel has no button " + name);
    return *button;
  }
  bool Shown(const std::string& name) const {
    Engine::Object* node = GetDeepChild(carousel->GetObject(), name);
    // A name that is not found counts as not shown, and so does a node that is on beneath a parent
    // that is off.
    return node && node->ActiveInHierarchy();
  }
  /// The attribution service's reports of a kind, as "<campaign> <ad> <adset>".
  std::vector<std::string> Reports(const std::string& call) const {
    std::vector<std::string> reports;
    for (const auto& line : Journal("attribution"))
      if (line["call"] == call)
        reports.push_back(line["name"].get<std::string>() + " " + line["params"]["ad"].get<std::string>() + " " +
                          line["params"]["adset"].get<std::string>());
    return reports;
  }

  // The order of these three matters: the shaders and pictures need a live GL context, and
  // `assets` takes `shaders`. Members are destroyed in reverse, so the context goes last.
  TestSupport::GlTestContext gl;
  Engine::ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  TestSupport::TestContent assets{shaders};
  CrossPromoCarousel* carousel = nullptr;
  CrossPromoBanner* banner = nullptr;
};

// Follows one showing from the manager's request to the flow's callback. Paging, clicking and
// closing share that showing, so later checks depend on the earlier steps, such as the two
// impressions that come from one trip right and back.
TEST_F(CrossPromoViewTest, TheCarouselShowsClicksAndClosesThroughTheAdManager) {
  StartAds();
  // This link already has a query, so the click's own parameters must be joined on with "&" rather
  // than a second "?", as the address checked below shows.
  ads->Remote("CrossLinkQuabble", "https://games.test/quabble?src=tsy");
  bool finished = false;
  ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::PlaySlider, [&] { finished = true; }));
  Frame();

  ASSERT_TRUE(carousel->GetObject().ActiveInHierarchy());
  ASSERT_EQ(carousel->Panels().size(), 3U);
  EXPECT_EQ(carousel->Panels()[0].Name, "CrossPromotionCampaignPanel_Vandrel");
  EXPECT_EQ(carousel->Panels()[0].VideoID, "v-01-boat-trip");
  EXPECT_TRUE(Shown("CrossVideo"));
  EXPECT_FALSE(Shown("MoveLeftButton"));
  EXPECT_TRUE(Shown("MoveRightButton"));
  EXPECT_EQ(Policy().Param("CrossAdShowInterstitial", "App"), "Vandrel");
  EXPECT_EQ(Policy().Param("CrossAdShowInterstitial", "AdFormat"), "Video");
  EXPECT_EQ(Policy().Param("CrossAdShowInterstitial", "network"), "Cross promotion");
  EXPECT_EQ(KelvorinPrefs::Get<int>("DInterstitialCrossPromoCounter"), 1);

  // The button's face and words follow the remote colour (2 by default), translated.
  const CampaignPanel& first = carousel->Panels()[0];
  EXPECT_TRUE(GetDeepChild(first.Root->GetObject(), "PurpleBtn")->ActiveSelf());
  EXPECT_FALSE(GetDeepChild(first.Root->GetObject(), "RedBtn")->ActiveSelf());
  EXPECT_EQ(GetDeepChild<Engine::Text>(*GetDeepChild(first.Root->GetObject(), "PurpleBtn"), "Text")->Content(),
            "DOWNLOAD NOW");

  // A second is enough for the turn to finish, so the page and arrows are read at rest. Returning
  // to Vandrel afterwards must not report it again.
  ButtonOf("MoveRightButton").Press();
  Play(1);
  EXPECT_EQ(carousel->Snap()->CurrentScreen(), 1);
  EXPECT_TRUE(Shown("MoveLeftButton"));
  ButtonOf("MoveLeftButton").Press();
  Play(1);
  EXPECT_EQ(carousel->Snap()->CurrentScreen(), 0);
  // One impression a campaign a showing, the video's id with the panel it plays in front of.
  EXPECT_EQ(Reports("crossImpression"), (std::vector<std::string>{"cross-tsy2vdr i-01-sunny-crossing v-01-boat-trip",
                                                                  "cross-tsy2trm i-01-first "}));

  // Quabble's panel is pressed directly while page 0 is in view; Press needs no finger on the
  // button. Its impression was never reported, since its page was never turned to.
  GetDeepChild<Engine::Button>(carousel->Panels()[2].Root->GetObject(), "SelectButton")->Press();
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened[0], "https://games.test/quabble?src=tsy&campaign=&adgroup=0&image=i-01-first");
  EXPECT_EQ(KelvorinPrefs::Get<int>("CrossPromoQuabbleClicked"), 1);
  EXPECT_EQ(Policy().Param("CrossAdClicked", "App"), "Quabble");
  // The click carries the format of the showing, which had the video, although the fixture gives
  // Quabble only pictures.
  EXPECT_EQ(Policy().Param("CrossAdClicked", "AdFormat"), "Video");
  // Opening a game's page leaves the carousel up, and the flow's callback waits for the close.
  EXPECT_TRUE(carousel->GetObject().ActiveInHierarchy());
  EXPECT_FALSE(finished);

  // Closing empties the panels and drops the snap, so the reference `first` taken above must not
  // be used from here on.
  GetDeepChild<Engine::Button>(carousel->Panels()[2].Root->GetObject(), "CloseButton")->Press();
  Frame();
  EXPECT_TRUE(finished);
  EXPECT_EQ(Policy().Param("CrossAdDone", "result"), "Finished");
  EXPECT_FALSE(carousel->GetObject().ActiveInHierarchy());
  EXPECT_TRUE(carousel->Panels().empty());
  EXPECT_EQ(carousel->Snap(), nullptr);
}

// Each showing builds its panels and snap anew while the arrow buttons stay. A listener left on an
// arrow by the first showing would make one tap turn two pages, landing on 2 instead of 1.
TEST_F(CrossPromoViewTest, AShowingAfterACloseTurnsOnePageAnArrowTap) {
  Start();
  std::vector<std::string> seen;
  carousel->OnCampaignPanelShowing.AddListener([&](CampaignPanel panel) { seen.push_back(panel.Name); });
  carousel->Show({C::Vandrel, C::Trammit, C::Quabble});
  Frame();
  carousel->Close();
  Frame();
  carousel->Show({C::Quabble, C::Trammit, C::Vandrel});
  Frame();
  // Forgets the panels announced on opening, which the swipe test below shows to include the first
  // page, so that only the taps are counted.
  seen.clear();
  ButtonOf("MoveRightButton").Press();
  Play(1);
  EXPECT_EQ(carousel->Snap()->CurrentScreen(), 1);
  EXPECT_EQ(seen, std::vector<std::string>{"CrossPromotionCampaignPanel_Trammit"});
  ButtonOf("MoveRightButton").Press();
  Play(1);
  // The last page: no way further right.
  EXPECT_FALSE(Shown("MoveRightButton"));
  EXPECT_TRUE(Shown("MoveLeftButton"));
  EXPECT_EQ(seen.size(), 2U);
}

TEST_F(CrossPromoViewTest, AQuickSwipeTurnsThePage) {
  Start();
  ads->Remote("CrossPromoVideoMode", "0");
  std::vector<std::string> seen;
  carousel->OnCampaignPanelShowing.AddListener([&](CampaignPanel panel) { seen.push_back(panel.Name); });
  carousel->Show({C::Vandrel, C::Trammit, C::Quabble});
  Frame();
  // The finger goes from 420 to 180 in six frames, 240 of the screen's 540 pixels. That is less
  // than half, so the page turns because the swipe is quick and not because it went far enough.
  const int finger = Engine::Input::AddSimulatedFinger({420, 480});
  Frame();
  for (int step = 1; step <= 6; ++step) {
    Engine::Input::MoveSimulatedFinger(finger, {420.0F - 40.0F * static_cast<float>(step), 480});
    Frame();
  }
  Engine::Input::RemoveSimulatedFinger(finger);
  Play(1);
  EXPECT_EQ(carousel->Snap()->CurrentScreen(), 1);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"CrossPromotionCampaignPanel_Vandrel", "CrossPromotionCampaignPanel_Trammit"}));
}

TEST_F(CrossPromoViewTest, OneCampaignShowsNoArrowsAndCannotBeSwiped) {
  Start();
  ads->Remote("CrossPromoVideoMode", "0");
  carousel->Show({C::Vandrel});
  Frame();
  EXPECT_FALSE(Shown("MoveLeftButton"));
  EXPECT_FALSE(Shown("MoveRightButton"));
  EXPECT_FALSE(Shown("CrossVideo"));
  // With the scroll view disabled a drag has nothing to move, so a single page stays in place.
  EXPECT_FALSE(carousel->ScrollView()->Enabled());
}

TEST_F(CrossPromoViewTest, EveryOtherShowingHasTheVideo) {
  Start();
  std::vector<bool> videos;
  for (int showing = 0; showing < 3; ++showing) {
    carousel->Show({C::Vandrel, C::Trammit});
    videos.push_back(CrossPromoCarousel::IsLastVideo());
    // Checked with no frame in between: Show itself must have put the video up or left it out. The
    // test sets no video mode, so it covers the default, in which showings alternate.
    EXPECT_EQ(Shown("CrossVideo"), videos.back());
    carousel->Close();
    Frame();
  }
  EXPECT_EQ(videos, (std::vector<bool>{true, false, true}));
}

TEST_F(CrossPromoViewTest, TheVideoClosesOnlyOnceItsRingIsFull) {
  Start();
  ads->Remote("CrossPromoVideoMode", "2");
  carousel->Show({C::Vandrel});
  CrossVideoController& video = *carousel->Video();
  Frame();
  EXPECT_EQ(video.Player()->Texture()->Width(), video.Player()->Clip()->Width());
  EXPECT_NEAR(video.PlayerRectSize().x, video.PlayerRectSize().y * 0.564F, 0.01F);
  // Two seconds take the clip to its first pause, at frame 18, where the finger hint starts to
  // move.
  Play(2);
  ASSERT_EQ(video.State(), PlayableState::DuringPause);
  EXPECT_EQ(video.Player()->Frame(), 18);
  EXPECT_TRUE(FingerTweener::Instance()->tweening);
  // The ring is still filling, so this close is ignored. After 3.1 more seconds the same call
  // works, and it stops the finger hint as well.
  video.CloseClicked();
  EXPECT_TRUE(Shown("CrossVideo"));
  Play(3.1);
  // Paused all along, the ring filled all the same.
  EXPECT_EQ(video.Player()->Frame(), 18);
  video.CloseClicked();
  EXPECT_FALSE(Shown("CrossVideo"));
  EXPECT_FALSE(FingerTweener::Instance()->tweening);
}

TEST_F(CrossPromoViewTest, APauseScriptContinuesThenOpensTheLink) {
  Start();
  ads->Remote("CrossPromoVideoMode", "2");
  const std::vector<CrossCampaign> order = Model().ChooseMainCampaignAndSort();
  // The video belongs to the first campaign, and the click report checked at the end names
  // Vandrel, so another order would make the rest meaningless.
  ASSERT_EQ(order.front(), C::Vandrel);
  carousel->Show(order);
  CrossVideoController& video = *carousel->Video();
  Play(2);
  ASSERT_EQ(video.State(), PlayableState::DuringPause);
  // A click at a pause resumes the clip towards the next one: index 0 becomes 1, and the clip
  // stops again at frame 36. The click at that last pause closes the video and is reported as a
  // click on the campaign.
  video.VideoClicked();
  EXPECT_EQ(video.State(), PlayableState::BeforePause);
  EXPECT_EQ(video.PauseIndex(), 1);
  Play(2);
  ASSERT_EQ(video.State(), PlayableState::DuringPause);
  EXPECT_EQ(video.Player()->Frame(), 36);
  video.VideoClicked();
  EXPECT_FALSE(Shown("CrossVideo"));
  EXPECT_EQ(Reports("crossClick"), std::vector<std::string>{"cross-tsy2vdr i-01-sunny-crossing v-01-boat-trip"});
  EXPECT_EQ(Policy().Param("CrossAdClicked", "AdFormat"), "Video");
}

TEST_F(CrossPromoViewTest, AVideoWithoutAScriptPlaysToItsEndAndCloses) {
  Start();
  carousel->Show({C::Vandrel});
  CrossVideoController& video = *carousel->Video();
  // Without a pause script a click neither closes the video nor skips ahead; the video leaves by
  // itself once it has played out, with its ring full.
  video.VideoClicked();
  EXPECT_TRUE(Shown("CrossVideo"));
  Play(5);
  EXPECT_FALSE(Shown("CrossVideo"));
  EXPECT_FLOAT_EQ(GetDeepChild<Engine::Image>(carousel->GetObject(), "CircleFilling")->FillAmount(), 1);
}

TEST_F(CrossPromoViewTest, TheBannerStandsInForAMissingBannerAndRotates) {
  // Cleared so that StartAds sets it up afresh; the remote value below already goes through the
  // new one.
  ads = nullptr;
  StartAds();
  ads->Remote("CrossPromoBannerBackupMode", "2");
  ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::AppBanner));
  Frame();
  ASSERT_TRUE(banner->IsActive());
  // Taken after the first frame, when the banner has already moved on once, so this is the
  // campaign now on view and the one that later checks compare with.
  const CrossCampaign first = banner->ShownCampaign();
  EXPECT_EQ(banner->Campaigns().size(), 3U);
  const auto& rect = static_cast<Engine::RectTransform&>(banner->GetTransform());
  EXPECT_EQ(rect.Pivot().y, 0);
  EXPECT_FLOAT_EQ(rect.SizeDelta().y, static_cast<float>(AdManager::GetDefaultBannerHeight()));
  // The first showing moves on at once, the refresh interval counted from long ago: two pictures reported.
  const std::vector<std::string> shown = Reports("crossImpression");
  ASSERT_EQ(shown.size(), 2U);
  // Banner reports add "-banner" to the campaign's name and have no video, hence the space at the
  // end of the expected text.
  EXPECT_TRUE(shown[1].ends_with("-banner " + banner->CurrentCreativeImageId + " ")) << shown[1];

  banner->OnPressBanner();
  const std::vector<std::string> clicks = Reports("crossClick");
  ASSERT_EQ(clicks.size(), 1U);
  EXPECT_TRUE(clicks[0].ends_with("-banner " + banner->CurrentCreativeImageId + " ")) << clicks[0];

  // Asked again for the same campaigns, it stays on the one it shows.
  banner->Show(CrossPromoCampaigns::Instance().GetAvailableCampaigns(true));
  EXPECT_EQ(banner->ShownCampaign(), first);
  EXPECT_EQ(Reports("crossImpression").size(), 2U);
  // One more impression and not two: 61 seconds cover a single refresh, after which another
  // campaign is on view.
  Play(61);
  EXPECT_NE(banner->ShownCampaign(), first);
  EXPECT_EQ(Reports("crossImpression").size(), 3U);
}

TEST_F(CrossPromoViewTest, TheNetworkIsReadyOnlyWithSomethingToShow) {
  Start();
  CrossPromoAds network;
  for (const CrossCampaign campaign : AllCampaigns) ads->Remote("CrossLink" + Engine::EnumName(campaign), "");
  std::vector<AdResult> results;
  network.Show(AdType::Banner, [&](AdResult result) { results.push_back(result); }, {});
  // The failure is delivered through the callback before Show returns, so no frame is needed here.
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
  EXPECT_FALSE(banner->IsActive());
  EXPECT_FALSE(network.IsReady(AdType::Interstitial));
  // Banner readiness does not depend on there being a campaign to show, as interstitial readiness
  // does; a caller learns of an empty banner from the Failed result above.
  EXPECT_TRUE(network.IsReady(AdType::Banner));
  EXPECT_FALSE(network.IsReady(AdType::Rewarded));
}

TEST_F(CrossPromoViewTest, EveryShowingReportsItsImpressionsAfresh) {
  Start();
  CrossPromoAds network;
  for (int showing = 0; showing < 2; ++showing) {
    network.Show(AdType::Interstitial, [](AdResult) {}, {});
    // Closed on its first page, each showing reports one impression. The record that stops repeats
    // within a showing must therefore be cleared between showings, or the total would stay at one.
    network.Carousel()->Close();
    Frame();
  }
  EXPECT_EQ(Reports("crossImpression").size(), 2U);
}

}  // namespace
}  // namespace Tessary::Testing
