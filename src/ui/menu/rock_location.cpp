/*
 * Builds a key for a rock's present place in the catalogue, stores it if none is held yet, and
 * logs a warning when the held one differs.
 */
#include "ui/menu/rock_location.h"

#include <fmt/format.h>

#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"

namespace Tessary {

void SaveRockLocation::Perform(const ThemedRockCollection& collection, const RockData& rock, int index) {
  using Kelvorin::SDK::KelvorinPrefs;
  const std::string location = fmt::format("{}_{}_{}", collection.AssetName(), rock.PrefabId(), index);
  KelvorinPrefs::GetOrCreate<std::string>(rock.PrefabId() + "FirstLocation", location);
  // On the first run the new key comes back and nothing is logged. If "Forest_r1_3" is stored and
  // the rock now sits at index 4, "Forest_r1_4" differs and the warning appears.
  const std::string stored = KelvorinPrefs::GetOrCreate<std::string>(rock.PrefabId() + "Location", location);
  if (stored != location)
    Platform::Log::Warning(fmt::format("ThemedRockCollection: rock location mismatch detected: current={}, previous={}",
                                       location, stored));
}

}  // namespace Tessary
