/*
 * Brings stored settings from an earlier app version up to date, one step per version threshold.
 * Each step asks for itself whether the previous version lies below its threshold, so an update
 * that jumps several versions runs several steps, lowest threshold first. The steps hand nothing
 * to each other; their results lie in the stored settings.
 */
#include "data/migrations/version_migrations.h"

#include <algorithm>

#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/paintings/plonket_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/assets/assets.h"
#include "foundation/app/app_version.h"
#include "foundation/core/text.h"
#include "foundation/core/version.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"

namespace Tessary {

using Kelvorin::SDK::AppVersion;
using Kelvorin::SDK::KelvorinPrefs;

bool CheckVersionUpdateRequired::Perform(std::string_view version) {
  const auto& previous = AppVersion::Previous();
  // An unknown previous version must be ruled out before the comparison reads it. The threshold
  // itself is excluded: for "1.30" a previous 1.20 answers true, a previous 1.30 false.
  if (!previous || *previous >= Kelvorin::Version::Parse(version)) return false;
  Platform::Log::Info("Updating version below " + std::string(version));
  return true;
}

void UpdateVersionBelow110::Perform() {
  if (!CheckVersionUpdateRequired::Perform("1.10")) return;
  KelvorinPrefs::Set<int>("GameMode", 0);
}

void UpdateVersionBelow120::Perform() {
  if (!CheckVersionUpdateRequired::Perform("1.20")) return;
  const auto collections = Engine::Assets::Load<GameRockCollections>(std::string(GameRockCollections::AssetPath));
  const PlonketLibrary* library = PlonketLibrary::Instance();
  // Without the catalogue or the library no rock is marked.
  if (!collections || !library) return;
  Perform(*collections, *library);
}

void UpdateVersionBelow120::Perform(const GameRockCollections& collections, const PlonketLibrary& library) {
  const auto& list = collections.Collections();
  // The first four collections, as the players of that time had them.
  const std::size_t count = std::min<std::size_t>(4, list.size());
  for (std::size_t i = 0; i < count; ++i) {
    // An empty slot still uses up one of the first four positions: with the second one null, three
    // collections are visited and the fifth is not taken in its place.
    if (!list[i]) continue;
    for (const auto& rock : *list[i]) {
      if (!rock) continue;
      if (library.GetPBNDataByName(rock->PrefabId()) && !RockCreateState::CheckCreateDoneAtLeastOnce(rock->PrefabId()))
        RockCreateState::SetCreatedOnce(rock->PrefabId());
    }
  }
}

void UpdateVersionBelow130::Perform() {
  if (!CheckVersionUpdateRequired::Perform("1.30")) return;
  // Without a stored approval there is nothing to move, and none is made up.
  if (KelvorinPrefs::Contains("GateApproved")) UpdateAppGatePrefs();
}

void UpdateVersionBelow130::UpdateAppGatePrefs() {
  Platform::Log::Info("Updating application gate player preferences");
  // The name "GateApproved" is used again with another type, so the date has to be read first,
  // then the key deleted, and only then the bool written. The key must still hold the date on
  // entry; after this method it holds a bool.
  const Kelvorin::DateTime approved = KelvorinPrefs::Get<Kelvorin::DateTime>("GateApproved");
  KelvorinPrefs::DeleteValue("GateApproved");
  KelvorinPrefs::Set<Kelvorin::DateTime>("GateApprovedDate", approved);
  KelvorinPrefs::Set<bool>("GateApproved", true);
}

// The answer is dropped, so the log line is the one effect.
void UpdateVersionBelow140::Perform() { CheckVersionUpdateRequired::Perform("1.40"); }

void UpdateVersionBelow150::Perform() {
  if (!CheckVersionUpdateRequired::Perform("1.50")) return;
  TryUpdateLastHintTime();
}

void UpdateVersionBelow150::TryUpdateLastHintTime() {
  // A player who has no hint time stored keeps none.
  if (!KelvorinPrefs::Contains("LastHintReceived")) return;
  Platform::Log::Info("Updating last hint time to local");
  const Kelvorin::DateTime last = KelvorinPrefs::Get<Kelvorin::DateTime>("LastHintReceived");
  KelvorinPrefs::Set<Kelvorin::DateTime>("LastHintReceived", last.ToLocalTime());
}

void ApplyVersionMigrations::Perform() {
  if (!AppVersion::IsVersionChanged()) return;
  const auto& previous = AppVersion::Previous();
  // An unknown previous version is logged as empty text, and each step below then declines.
  Platform::Log::Info(Kelvorin::Format("HandlingVersionChange: previous={0}, current={1}",
                                       previous ? previous->ToString() : std::string(), AppVersion::Current()));
  UpdateVersionBelow110::Perform();
  UpdateVersionBelow120::Perform();
  UpdateVersionBelow130::Perform();
  UpdateVersionBelow140::Perform();
  UpdateVersionBelow150::Perform();
}

}  // namespace Tessary
