/*
 * Keeps one stored version per rock and compares it with the running application's; reading and
 * writing build their key in the same helper, so both reach the same entry.
 */
#include "painting/painter/rock_indexed_color_version.h"

#include "foundation/app/app_version.h"
#include "foundation/prefs/kelvorin_prefs.h"

namespace Tessary {

using Kelvorin::SDK::AppVersion;
using Kelvorin::SDK::KelvorinPrefs;

std::string RockIndexedColorVersion::GetKey(std::string_view rockId) {
  return std::string(rockId) + "_IndexedColorVersion";
}

Kelvorin::Version RockIndexedColorVersion::GetVersion(std::string_view rockId) {
  return KelvorinPrefs::GetOrCreate<Kelvorin::Version>(GetKey(rockId), Kelvorin::Version(0, 0, 0));
}

bool RockIndexedColorVersion::CheckUpdateRequired(std::string_view rockId) {
  // Any difference counts, not just a newer application, and a rock without a stored version is
  // compared as 0.0.0.
  return AppVersion::Current() != GetVersion(rockId);
}

void RockIndexedColorVersion::SaveVersionUpdate(std::string_view rockId) {
  KelvorinPrefs::Set<Kelvorin::Version>(GetKey(rockId), AppVersion::Current());
}

}  // namespace Tessary
