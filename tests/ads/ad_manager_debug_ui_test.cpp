/*
 * Checks which debug interface the ad manager ends up with: a do-nothing one it adds itself, or
 * the one already on its object. It also checks that an interface is set up once and keeps its
 * first helper.
 */
#include "ads/debug/ad_manager_debug_ui.h"

#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "engine/scene/object.h"

namespace Tessary::Testing {
namespace {

/// A simulator of the scene's own, counting its set-ups.
class CountingDebugUI : public Engine::ComponentOf<CountingDebugUI, AdManagerDebugUI> {
 public:
  void SetDummyBannerVisibility(bool, float) override {}
  void ShowDummyAd(const std::string&, Action, Action, Action) override {}
  void HideAdBackupClosePanel() override {}
  void Initialize() override { ++initialized; }
  int initialized = 0;
};

TEST_F(AdsTest, TheManagerInstallsTheScenesAdDebugInterfaceOrADoNothingOne) {
  Start(false);
  ASSERT_NE(Manager().DebugUI(), nullptr);
  EXPECT_NE(dynamic_cast<FakeAdManagerDebugUI*>(Manager().DebugUI()), nullptr);
  EXPECT_EQ(Manager().DebugUI()->_helper(), &Policy());
  EXPECT_TRUE(Logged("InitializingAdManagerDebugUI: type="));
  // The fixture's manager is released before another is built by hand below.
  ads.reset();

  Engine::Object& object = Engine::Object::Create("Ads");
  // The interface and the helper go on before the manager, which has already chosen its interface
  // when AddComponent returns.
  auto& own = object.AddComponent<CountingDebugUI>();
  object.AddComponent<FakeAdsHelper>();
  auto& manager = object.AddComponent<AdManager>();
  EXPECT_EQ(manager.DebugUI(), &own);
  EXPECT_EQ(object.GetComponents<AdManagerDebugUI>().size(), 1u) << "no do-nothing one beside it";
  EXPECT_EQ(own.initialized, 1);

  log.clear();
  FakeAdsHelper& other = Engine::Object::Create("Other").AddComponent<FakeAdsHelper>();
  // The cast is needed because the derived class's Initialize() hides the base overload that takes
  // a helper.
  static_cast<AdManagerDebugUI&>(own).Initialize(other);
  EXPECT_EQ(own._helper(), manager.GetObject().GetComponent<FakeAdsHelper>()) << "the first helper stays";
  EXPECT_EQ(own.initialized, 1);
  // The log was cleared just before, so this shows that the repeated set-up is silent too.
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Tessary::Testing
