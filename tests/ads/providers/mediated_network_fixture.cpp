#include "ads/providers/mediated_network_fixture.h"

#include "ads/stand_in/ad_sdk_stand_in.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/links/ad_manager_link.h"

namespace Tessary::Testing {

KeepingAdSdk::KeepingAdSdk() : inner_(std::make_unique<AdStandIn::AdSdkStandIn>()) {}

void MediatedNetworkTest::SetUp() {
  AdStandInTest::SetUp();
  MediatedAdNetwork::ResetProcessState();
  ads = std::make_unique<FakeAds>(/*init=*/false);
}

void MediatedNetworkTest::TearDown() {
  ads.reset();
  MediatedAdNetwork::ResetProcessState();
  AdStandInTest::TearDown();
}

std::unique_ptr<MediatedAdNetwork> MediatedNetworkTest::MakeStandard(float loadDelay, bool isMature) {
  return std::make_unique<MediatedAdNetwork>(isMature, loadDelay, "app", "unit/interstitial", "", "unit/rewarded",
                                             "unit/banner", "");
}

void MediatedNetworkTest::ForgetRegion() {
  Kelvorin::SDK::KelvorinPrefs::DeleteValue(Services::AdManagerLink::AdIsEuKey);
}

std::vector<std::string> MediatedNetworkTest::LoadedUnits(const std::string& kind) const {
  std::vector<std::string> units;
  // The journal also holds failed loads, so a unit listed here was asked for, not necessarily
  // filled.
  for (const auto& line : AdsJournal("load"))
    if (line["name"] == kind) units.push_back(line["params"]["unit"]);
  return units;
}

}  // namespace Tessary::Testing
