#include <gtest/gtest.h>

#include <optional>

#include "ads/sdk/ad_sdk.h"
#include "ads/stand_in/ad_sdk_stand_in.h"
#include "ads/stand_in/ad_showcase.h"
#include "ads/stand_in/ad_stand_in_fixture.h"
#include "ads/stand_in/ad_views.h"
#include "ads/stand_in/stand_in_ads.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_reader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/binding/entity_utils.h"
#include "game/app/app_manager.h"
#include "support/source_tree.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::SDK::Utilities::EntityUtils::GetDeepChild;

/// What one full-screen ad reported, in order.
struct Reports {
  // One list for all callbacks, so a comparison checks the order as well as the set of events.
  std::vector<std::string> calls;
  std::optional<AdSdk::AdValue> paid;

  // The callbacks keep this object's address: it must not be moved or copied from here on, and
  // must outlive whatever the ad may still report.
  void Attach(AdSdk::FullScreenAd& ad) {
    ad.Callbacks.Opened = [this] { calls.push_back("opened"); };
    ad.Callbacks.Impression = [this] { calls.push_back("impression"); };
    ad.Callbacks.Clicked = [this] { calls.push_back("clicked"); };
    ad.Callbacks.Closed = [this] { calls.push_back("closed"); };
    ad.Callbacks.ShowFailed = [this](const AdSdk::AdError& error) { calls.push_back("failed: " + error.Message); };
    ad.Callbacks.Paid = [this](const AdSdk::AdValue& value) {
      calls.push_back("paid");
      paid = value;
    };
  }
};

class AdStandInViews : public AdStandInTest {
 protected:
  // Takes the SDK method as a member pointer, so one body serves each kind of full-screen ad.
  // Returns null when the load failed or was not answered in time.
  template <class Ad>
  std::shared_ptr<Ad> Load(void (AdSdk::AdSdkClient::*load)(const std::string&, const AdSdk::AdRequest&,
                                                            AdSdk::LoadDone<Ad>)) {
    std::shared_ptr<Ad> loaded;
    (AdSdk::CurrentAdSdk().*load)("unit/" + std::string(typeid(Ad).name()),
                                  AdSdk::AdRequestBuilder().AddExtra("npa", "1").Build(),
                                  [&loaded](std::shared_ptr<Ad> ad, std::optional<AdSdk::AdError>) { loaded = ad; });
    // The answer writes to a local by reference, so it has to come within these two frames. A load
    // with delaySeconds set does not fit this helper.
    Frames(2);
    return loaded;
  }
  std::shared_ptr<AdSdk::InterstitialAd> LoadInterstitial() { return Load(&AdSdk::AdSdkClient::LoadInterstitial); }
  std::shared_ptr<AdSdk::RewardedAd> LoadRewarded() { return Load(&AdSdk::AdSdkClient::LoadRewarded); }

  // Passes a missing view or a missing button on as null, so that the caller can assert on one
  // result.
  static Engine::Object* CloseButtonOf(Engine::Object* view) {
    Engine::Transform* button = view ? GetDeepChild(view->GetTransform(), "AdCloseButton") : nullptr;
    return button ? &button->GetObject() : nullptr;
  }
};

// Covers fill, no fill, a delayed fill and no network, and checks that an answer is never given
// inside the load call itself.
TEST_F(AdStandInViews, LoadsAnswerOnALaterFrameAsTheSettingsSay) {
  struct Case {
    nlohmann::json services;
    // The earliest time, in seconds, at which the answer may come; the test looks a tenth of a
    // second to either side of it.
    double answeredAfter;
    const char* error;
  };
  const Case cases[] = {
      {{{"ads", {{"fill", true}}}}, 0, nullptr},
      {{{"ads", {{"fill", false}}}}, 0, "No fill."},
      {{{"ads", {{"fill", true}, {"delaySeconds", 2}}}}, 2, nullptr},
      {{{"online", false}, {"ads", {{"fill", true}}}}, 0, "Network error."},
  };
  for (const Case& test : cases) {
    Configure(test.services);
    bool answered = false;
    std::shared_ptr<AdSdk::InterstitialAd> ad;
    std::optional<AdSdk::AdError> error;
    AdSdk::CurrentAdSdk().LoadInterstitial(
        "unit/a", AdSdk::AdRequestBuilder().AddExtra("npa", "1").Build(),
        [&](std::shared_ptr<AdSdk::InterstitialAd> made, std::optional<AdSdk::AdError> failure) {
          answered = true;
          ad = made;
          error = failure;
        });
    EXPECT_FALSE(answered) << test.services;
    // With a delay of 2 this runs 1.9 seconds, and the next step ends at 2.1. With a delay of 0
    // the time is negative and no frame runs, so the check below still sees the moment right after
    // the call.
    Advance(test.answeredAfter - 0.1);
    EXPECT_EQ(answered, false) << test.services;
    Advance(0.2);
    ASSERT_TRUE(answered) << test.services;
    // Exactly one of ad and error must be given: an ad goes with no expected error, and the other
    // way round.
    EXPECT_EQ(ad == nullptr, test.error != nullptr) << test.services;
    EXPECT_EQ(error ? error->Message : "", test.error ? test.error : "") << test.services;
    if (ad) EXPECT_TRUE(ad->CanShowAd());
  }
  const auto loads = AdsJournal("load");
  // Refused and offline loads are journaled too, hence four lines for four cases.
  ASSERT_EQ(loads.size(), 4u);
  EXPECT_EQ(loads[0].dump(),
            R"({"service":"ads","call":"load","name":"Interstitial","params":{"unit":"unit/a","npa":"1"}})");
}

TEST_F(AdStandInViews, InterstitialCardSwallowsTouchesAndClosesAtOnce) {
  Engine::Object& gameButton = MakeGameButton();
  const auto ad = LoadInterstitial();
  ASSERT_TRUE(ad);
  Reports reports;
  reports.Attach(*ad);
  // The view is not looked for until a frame has passed, since showing takes effect on the next
  // one.
  ad->Show();
  Frame();
  auto* ads = static_cast<AdStandIn::StandInInterstitial*>(ad.get());
  Engine::Object* view = ads->State().Current()->View();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetComponent<Engine::Canvas>()->SortingOrder(), AdStandIn::FullScreenSortingOrder);
  // No "paid" is expected here, as no value has been configured.
  EXPECT_EQ(reports.calls, (std::vector<std::string>{"opened", "impression"}));
  EXPECT_EQ(PauseListener::heard, std::vector<std::string>{"pause"});
  // An ad is good for one showing, and that is already used up while it is still on screen.
  EXPECT_FALSE(ad->CanShowAd());

  // A tap where the game's button lies reaches the card, not the game.
  Engine::Object* under = ObjectUnderCentreOf(gameButton);
  ASSERT_TRUE(under);
  EXPECT_TRUE(under->GetTransform().IsChildOf(view->GetTransform()));
  Tap(gameButton);
  EXPECT_EQ(gameClicks, 0);

  Engine::Object* close = CloseButtonOf(view);
  ASSERT_TRUE(close);
  Tap(*close);
  EXPECT_EQ(reports.calls.back(), "closed");
  EXPECT_EQ(PauseListener::heard, (std::vector<std::string>{"pause", "resume"}));
  EXPECT_FALSE(ads->State().Current()->View());
  // The same tap that was swallowed above now counts, which shows that the card was what blocked
  // it and not a misplaced button.
  Tap(gameButton);
  EXPECT_EQ(gameClicks, 1);
  EXPECT_EQ(AdsJournal("show").size(), 1u);
  EXPECT_EQ(AdsJournal("close").size(), 1u);
}

TEST_F(AdStandInViews, TheShowcaseSpeaksThePlayersLanguageNamesAndAll) {
  Engine::Localization& texts = AppManager::Localization();
  texts.SetLanguage("fr");
  Engine::Text::SetLocalization(&texts);
  const auto collection = AdStandIn::AdShowcase::Next();
  ASSERT_TRUE(collection);
  const std::string name = texts.Get(collection->DisplayName);
  // If the name came back as its own key, the comparisons below would pass without proving any
  // translation.
  ASSERT_NE(name, collection->DisplayName);
  struct Case {
    const char* layout;
    const char* part;
    std::string shown;
  };
  for (const Case& test :
       {Case{"templates/ads/interstitial_card", "Title", name},
        Case{"templates/ads/interstitial_card", "Tagline", "6 galets dessinés à la main à peindre, numéro par numéro"},
        Case{"templates/ads/banner", "BannerTitle", "Peins les galets : " + name},
        Case{"templates/ads/banner", "BannerTagline", "6 galets t'attendent dans Tessary"}}) {
    // The templates are filled directly, without loading an ad, so the texts are tested apart from
    // the showing.
    Engine::Object& view = Engine::SceneReader::ReadTemplate(test.layout);
    AdStandIn::AdShowcase::Fill(view, collection.get());
    const auto* label = GetDeepChild<Engine::Text>(view, test.part);
    ASSERT_TRUE(label) << test.part;
    EXPECT_EQ(label->Shown(), test.shown) << test.part;
  }
  // Language and localization are shared with the tests that follow, so both are put back.
  texts.SetLanguage("English");
  Engine::Text::SetLocalization(nullptr);
}

TEST_F(AdStandInViews, RewardedCardRewardsAfterFiveSecondsAndCanBeLeftBefore) {
  struct Case {
    double watched;
    bool rewarded;
  };
  // After 2.5 seconds 2.5 of the 5 remain, which the label rounds up to 3. After 5.2 seconds the
  // reward has been given, and leaving adds nothing but the close.
  for (const Case test : {Case{2.5, false}, Case{5.2, true}}) {
    const auto ad = LoadRewarded();
    ASSERT_TRUE(ad);
    Reports reports;
    reports.Attach(*ad);
    // The reward comes through Show's own callback; writing it to the same list lets the test
    // check that it falls between impression and close.
    ad->Show([&reports](const AdSdk::Reward&) { reports.calls.push_back("reward"); });
    Advance(test.watched);
    auto* view = Engine::SceneManager::FindObject("RewardedAd");
    ASSERT_TRUE(view) << test.watched;
    auto* label = GetDeepChild<Engine::Text>(*view, "CountdownLabel");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Shown(), test.rewarded ? "Reward earned" : "Reward in 3") << test.watched;
    Tap(*CloseButtonOf(view));
    std::vector<std::string> expected = {"opened", "impression"};
    if (test.rewarded) expected.push_back("reward");
    expected.push_back("closed");
    EXPECT_EQ(reports.calls, expected) << test.watched;
    EXPECT_EQ(AdsJournal("close").back()["params"]["rewarded"], test.rewarded ? "True" : "False");
    // Lets the closed view go, since the next round looks its own view up by the same name.
    Frames(2);
  }
}

// A failure is reported a frame after Show, in place of "opened", and leaves neither a view nor a
// pause behind.
TEST_F(AdStandInViews, ShowFailsOnScreenWhenAskedToOrWhenTheCardCannotBeDrawn) {
  struct Case {
    bool showFails;
    bool content;
    const char* failure;
  };
  const Case cases[] = {{true, true, "failed: The ad failed to show."},
                        {false, false, "failed: The ad could not be drawn."}};
  for (const Case& test : cases) {
    Configure({{"ads", {{"showFails", test.showFails}}}});
    const auto ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    // The content root moves to the scratch folder after the load has succeeded, so the card's
    // template is what goes missing and the failure belongs to the showing.
    if (!test.content) Engine::Assets::SetRoot(folder.Path());
    Reports reports;
    reports.Attach(*ad);
    ad->Show();
    EXPECT_TRUE(reports.calls.empty());
    Frame();
    EXPECT_EQ(reports.calls, std::vector<std::string>{test.failure});
    EXPECT_FALSE(Engine::SceneManager::FindObject("InterstitialAd"));
    EXPECT_TRUE(PauseListener::heard.empty());
    // The next case and the load in it need the shipped content again.
    Engine::Assets::SetRoot(SourceTree() / "content");
  }
}

TEST_F(AdStandInViews, ImpressionsArePaidOnlyWithAValue) {
  // Zero stands for an impression without revenue and must give no "paid" report at all; 12500
  // micros are 0.0125 dollars.
  for (const std::int64_t micros : {std::int64_t{0}, std::int64_t{12500}}) {
    Configure({{"ads", {{"valueMicros", micros}}}});
    const auto ad = LoadInterstitial();
    Reports reports;
    reports.Attach(*ad);
    ad->Show();
    Frame();
    EXPECT_EQ(reports.paid.has_value(), micros > 0);
    if (reports.paid) {
      EXPECT_EQ(reports.paid->ValueMicros, micros);
      EXPECT_EQ(reports.paid->CurrencyCode, "USD");
      EXPECT_EQ(AdsJournal("paid").back()["params"]["valueMicros"], micros);
    }
    // Takes the ad off the screen without a tap on its close button. The resumes expected at the
    // end show that this way out wakes the game too.
    ad->Destroy();
    Frame();
    EXPECT_FALSE(Engine::SceneManager::FindObject("InterstitialAd"));
  }
  EXPECT_EQ(PauseListener::heard, (std::vector<std::string>{"pause", "resume", "pause", "resume"}));
}

TEST_F(AdStandInViews, BannerSitsAtItsEdgeOverTheGameOnlyWhileShown) {
  AdSdk::AdSdkClient& sdk = AdSdk::CurrentAdSdk();
  for (const AdSdk::AdPosition position : {AdSdk::AdPosition::Top, AdSdk::AdPosition::Bottom}) {
    const auto banner =
        sdk.CreateBannerView("unit/banner", sdk.PortraitAnchoredAdaptiveBannerSize(sdk.FullWidthDp()), position);
    bool loaded = false;
    banner->Callbacks.Loaded = [&loaded] { loaded = true; };
    banner->LoadAd(AdSdk::AdRequest());
    Frame();
    ASSERT_TRUE(loaded);
    // A borrowed pointer: it stays valid in this round because the banner itself is held until the
    // round ends, even after Destroy.
    auto* stand = static_cast<AdStandIn::StandInBannerView*>(banner.get());
    Engine::Object* view = stand->View();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->ActiveInHierarchy()) << "a loaded banner waits for its show";
    banner->Show();
    Frame();
    EXPECT_TRUE(view->ActiveInHierarchy());
    EXPECT_EQ(view->GetComponent<Engine::Canvas>()->SortingOrder(), AdStandIn::BannerSortingOrder);
    // A phone's adaptive banner at 360 points wide: 56 points, 84 pixels on this screen.
    EXPECT_EQ(banner->GetHeightInPixels(), 84);
    const auto& strip =
        static_cast<Engine::RectTransform&>(GetDeepChild(view->GetTransform(), "Banner")->GetObject().GetTransform());
    // Corner 0 is the lower left and corner 2 the upper right, with y growing upwards, so a top
    // banner ends at 960 and a bottom one starts at 0.
    const auto corners = strip.WorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 0.5);
    EXPECT_NEAR(corners[2].x, 540, 0.5);
    // The screen is 540 pixels for 360 points, a scale of 1.5, and 56 points times 1.5 are 84.
    EXPECT_NEAR(corners[2].y - corners[0].y, 84, 0.5);
    if (position == AdSdk::AdPosition::Top) {
      EXPECT_NEAR(corners[2].y, 960, 0.5);
    } else {
      EXPECT_NEAR(corners[0].y, 0, 0.5);
    }
    banner->Hide();
    // Hiding is checked with no frame in between, so it has to work at once.
    EXPECT_FALSE(view->ActiveInHierarchy());
    banner->Destroy();
    Frame();
    EXPECT_FALSE(stand->View());
  }
  std::vector<std::string> calls;
  // The journal runs on through both rounds, so the four calls appear twice, and a repeated or
  // extra call would show up here.
  for (const auto& line : AdsJournal()) calls.push_back(line["call"]);
  EXPECT_EQ(calls, (std::vector<std::string>{"load", "show", "hide", "destroy", "load", "show", "hide", "destroy"}));
}

}  // namespace
}  // namespace Tessary::Testing
