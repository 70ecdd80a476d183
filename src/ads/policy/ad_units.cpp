/*
 * Declares the ad unit record's fields to the engine and reads the shipped record from its asset
 * path.
 */
#include "ads/policy/ad_units.h"

#include "engine/assets/assets.h"

namespace Tessary {

// Each name is text given beside its member pointer, so renaming a member does not rename its
// field.
void AdUnits::Describe(Engine::RecordFields<AdUnits>& fields) {
  fields.Field("PublisherId", &AdUnits::PublisherId)
      .Field("AppId", &AdUnits::AppId)
      .Field("PackageName", &AdUnits::PackageName)
      .Field("Interstitial", &AdUnits::Interstitial)
      .Field("InterstitialExperiment", &AdUnits::InterstitialExperiment)
      .Field("InterstitialSecondary", &AdUnits::InterstitialSecondary)
      .Field("Banner", &AdUnits::Banner)
      .Field("Rewarded", &AdUnits::Rewarded);
}

std::shared_ptr<AdUnits> AdUnits::LoadShipped() {
  return Engine::Assets::ReadRecordFile<AdUnits>(std::string(AssetPath));
}

}  // namespace Tessary
