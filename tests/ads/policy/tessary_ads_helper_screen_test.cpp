// What the policy does around an ad on screen: the banner's margin and the layout, the music, the busy overlay.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/ad_manager.h"
#include "ads/handle_duplicated_event.h"
#include "ads/policy/policy_fixture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/music_manager.h"
#include "services/links/ad_manager_link.h"
#include "support/fake_ad_network.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::Testing {
namespace {

/// The game's policy, but with networks a test steers in place of the mediated ones.
class SteeredPolicy : public Engine::ComponentOf<SteeredPolicy, TessaryAdsHelper> {
 public:
  // These are borrowed pointers: the unique_ptr returned by the getters owns the network, so they
  // are null until the networks are asked for and must not be used once the owner has destroyed
  // them.
  FakeAdNetwork* Standard = nullptr;
  FakeAdNetwork* Secondary = nullptr;

  std::unique_ptr<IAdNetwork> GetStandardAdNetwork(bool) override {
    auto network = std::make_unique<FakeAdNetwork>("Standard");
    Standard = network.get();
    return network;
  }
  std::unique_ptr<IAdNetwork> GetSecondaryAdNetwork(bool) override {
    auto network = std::make_unique<FakeAdNetwork>("Secondary");
    Secondary = network.get();
    return network;
  }
};

/// The steered policy with the ad manager on one object, initialised for a player who painted once long ago.
class PolicyScreenTest : public PolicyTest {
 protected:
  void SetUp() override {
    PolicyTest::SetUp();
    // Storing a region answer spares these tests the state in which the region is still unknown.
    Kelvorin::SDK::KelvorinPrefs::Set(Services::AdManagerLink::AdIsEuKey, 0);
  }
  void TearDown() override {
    // Destroying the object takes the policy along, as both components sit on it. The manager's
    // static state and the list of duplicated events outlive a test, so they are cleared before
    // the base fixture is torn down.
    if (manager) Engine::Object::Destroy(manager->GetObject());
    AdManager::Reset();
    HandleDuplicatedEvent::_duplicatedEvents.clear();
    PolicyTest::TearDown();
  }
  void StartAds() {
    Engine::Object& object = Engine::Object::Create("SteeredAds");
    // The policy is added first so that it is already on the object when the manager is
    // initialised.
    policy = &object.AddComponent<SteeredPolicy>();
    manager = &object.AddComponent<AdManager>();
    AdManagerExtensions::InitializeAsMatureUser(*manager);
    Frame();
  }
  static MusicManager& StartMusic() { return Engine::Object::Create("Music").AddComponent<MusicManager>(); }

  SteeredPolicy* policy = nullptr;
  AdManager* manager = nullptr;
};

TEST_F(PolicyScreenTest, TheBannerMarginIsTwelveCanvasUnitsInScreenPixels) {
  // The result is cut down, not rounded: 12 * 1080 / 750 = 17.28 gives 17, 12 * 100 / 750 = 1.6
  // gives 1 and 12 * 50 / 750 = 0.8 gives 0. A reference width of 0 yields 0 instead of a
  // division.
  const std::tuple<int, float, int> cases[] = {{1080, 750, 17}, {540, 540, 12}, {768, 540, 17},
                                               {100, 750, 1},   {50, 750, 0},   {1080, 0, 0}};
  for (auto [width, reference, margin] : cases)
    EXPECT_EQ(TessaryAdsHelper::BannerHeightMargin(width, reference), margin) << width << "/" << reference;
}

TEST_F(PolicyScreenTest, EveryOutcomeBringsTheMusicBackAlsoWhenNoneWasPlayingAtTheStart) {
  for (AdResult result : {AdResult::Finished, AdResult::Skipped, AdResult::Failed}) {
    // Showing the ad spends the counter, and with the default maximum of 0 the flow would then
    // stay refused, so every round puts back the 1 that allows one ad.
    TessaryAdsHelper::SetCounter(AdFlow::CreateDone, 1);
    StartAds();
    policy->Standard->Ready.insert(AdType::Interstitial);
    EXPECT_EQ(policy->CurrentMusicTrackId(), TessaryAdsHelper::NoMusicTrackId) << "no music manager yet";
    ASSERT_TRUE(manager->ShowIfAvailable(AdFlow::CreateDone)) << Engine::EnumName(result);
    // The music starts while the ad is up, as the menu's track would after a scene change.
    MusicManager& music = StartMusic();
    policy->FadeMusicTrack("");
    EXPECT_EQ(music.VolumeMul, 0) << "silent while the ad plays";
    policy->Standard->Finish(result);
    Frame();
    EXPECT_EQ(music.VolumeMul, 1) << Engine::EnumName(result);
    Engine::Object::Destroy(music.GetObject());
    Engine::Object::Destroy(manager->GetObject());
    // TearDown destroys the object of whatever manager this still points to, so it is cleared once
    // the round's object is gone; the next StartAds fills it again.
    manager = nullptr;
    AdManager::Reset();
    Frame();
  }
}

TEST_F(PolicyScreenTest, AShowThatFailsInsideTheCallLeavesTheMusicOn) {
  MusicManager& music = StartMusic();
  StartAds();
  policy->Standard->Ready.insert(AdType::Interstitial);
  // The fake answers from inside its Show, before ShowIfAvailable has returned. That call still
  // returns true, so the caller learns of the failure through the error callback, exactly once.
  policy->Standard->ShowAnswers = AdResult::Failed;
  int errors = 0;
  EXPECT_TRUE(manager->ShowIfAvailable(AdFlow::CreateDone, {}, [&errors] { ++errors; }));
  Frame();
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(manager->IsPlayingAd());
  EXPECT_EQ(music.VolumeMul, 1);
}

TEST_F(PolicyScreenTest, TheBusyOverlayCarriesOnlyTheLastActionGiven) {
  policy = &Engine::Object::Create("Policy").AddComponent<SteeredPolicy>();
  EXPECT_NO_THROW(policy->SetBusyPanelButtonAction([] {})) << "no overlay: nothing to do";
  Engine::Object& busy = Engine::Object::Create("BusyPanel");
  auto& button = busy.AddComponent<Engine::Button>();
  // The panel pointer is static and does not own the object, so the test sets it back to null at
  // the end; otherwise a later test would find this one's panel.
  PlonketUI::BusyPanel = &busy;
  int first = 0, second = 0;
  policy->SetBusyPanelButtonAction([&first] { ++first; });
  policy->SetBusyPanelButtonAction([&second] { ++second; });
  button.OnClick.Invoke();
  // An empty action removes the current one without putting another in its place, so the second
  // tap leaves the count at 1.
  policy->SetBusyPanelButtonAction({});
  button.OnClick.Invoke();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  PlonketUI::BusyPanel = nullptr;
}

TEST_F(PolicyScreenTest, TheBannerMovesTheSafeAreaPanelsAndShowsItsPlaceWhileItIsAtTheBottom) {
  Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
  Engine::Object& bottomPanel = Node("Palette", canvas);
  // A panel at the bottom edge that moves up as a whole, as the palette does.
  auto& resizer = bottomPanel.AddComponent<ResizeBySafeAreaBottom>();
  // With both edges following the safe area the panel shifts as a whole instead of stretching.
  resizer.resizeBottom = resizer.resizeTop = true;
  Engine::Object& main = Node("MainUI", canvas);
  Engine::Object& place = Node("BannerPlace", main.GetTransform(), false);
  canvas.GetObject().AddComponent<PlonketUI>();
  TessaryUI& ui = main.AddComponent<TessaryUI>();
  ui.BannerPlace = place.GetComponent<Engine::RectTransform>();
  Frame();
  // Measured before the ads start, so the later checks compare a shift and do not depend on where
  // the layout happens to put the panel.
  const float restingBottom = bottomPanel.GetComponent<Engine::RectTransform>()->OffsetMin().y;

  StartAds();
  policy->Standard->Ready.insert(AdType::Banner);
  policy->Standard->Height = 80;
  ASSERT_TRUE(manager->ShowIfAvailable(AdFlow::AppBanner));
  Frame();
  Frame();
  ASSERT_GT(AdManager::BannerHeightBottom(), 80) << "the banner and its margin";
  EXPECT_TRUE(place.ActiveSelf());
  EXPECT_FLOAT_EQ(bottomPanel.GetComponent<Engine::RectTransform>()->OffsetMin().y,
                  restingBottom + static_cast<float>(AdManager::BannerHeightBottom()))
      << "the 540-wide canvas is in screen pixels";

  manager->Hide();
  Frame();
  EXPECT_FALSE(place.ActiveSelf());
  EXPECT_FLOAT_EQ(bottomPanel.GetComponent<Engine::RectTransform>()->OffsetMin().y, restingBottom);
}

}  // namespace
}  // namespace Tessary::Testing
