#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/type_info.h"

namespace Tessary {

/// The ad network's identities of this game: its app and publisher, the store package and one unit per kind of
/// ad. A shipped data asset, so that a new unit needs no new build of the code.
struct AdUnits {
  /// The shipped asset.
  static constexpr std::string_view AssetPath = "data/ad_units.json";

  std::string PublisherId;
  std::string AppId;
  std::string PackageName;
  std::string Interstitial;
  /// The unit of the interstitial experiment; in this build the standard one.
  std::string InterstitialExperiment;
  /// The one unit of the secondary network, which serves interstitials only.
  std::string InterstitialSecondary;
  std::string Banner;
  std::string Rewarded;

  static void Describe(Engine::RecordFields<AdUnits>& fields);
  /// The shipped asset, read through the content folder; throws as reading any data asset does.
  static std::shared_ptr<AdUnits> LoadShipped();
};

}  // namespace Tessary
