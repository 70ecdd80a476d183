#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "foundation/dispatch/main_thread_dispatcher.h"
#include "services/service_test.h"
#include "support/fake_ad_network.h"

namespace Tessary::Testing {

/// The ad manager over a fake policy and fake networks, in a fresh scene and service hub, with the wall clock,
/// real time and game time in the test's hands. The manager is made by `Start`, so that a test can set the first
/// run, the region and remote values first.
class AdsTest : public Services::Testing::ServiceTest {
 protected:
  AdsTest() { Kelvorin::SDK::MainThreadDispatcher::Load(); }
  ~AdsTest() override {
    ads.reset();
    Kelvorin::SDK::MainThreadDispatcher::Reset();
  }

  /// Makes the manager, in place of the one before; `Init` runs unless `init` is false. With `askRegion` the
  /// region lookup runs as on a first start.
  AdManager& Start(bool init = true, bool askRegion = false) {
    ads.reset();
    ads = std::make_unique<FakeAds>(init, askRegion);
    return ads->Manager();
  }
  AdManager& Manager() const { return ads->Manager(); }
  FakeAdsHelper& Policy() const { return ads->Helper(); }
  FakeAdNetwork& Standard() const { return ads->Standard(); }
  FakeAdNetwork& Secondary() const { return ads->Secondary(); }

  /// Wall time moves on without a frame, as while the player looks at a screen that asks nothing.
  static void Wait(double seconds) { clock.Advance(seconds); }
  /// Frames of a tenth of a second, the longest step game time takes, until `seconds` have passed.
  static void Play(double seconds) {
    for (double passed = 0; passed < seconds - 1e-9; passed += 0.1) Frame(0.1);
  }

  std::vector<std::string> Events() const { return Policy().EventNames(); }
  int CountOf(const std::string& name) const { return static_cast<int>(Policy().Sent(name).size()); }

  std::unique_ptr<FakeAds> ads;
};

}  // namespace Tessary::Testing
