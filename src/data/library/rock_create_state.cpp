/*
 * Keeps painting progress in the stored settings under two kinds of key: a painting's uuid leads
 * to an int status, a rock's prefab id to a bool. Finishing a painting writes both, while a reset
 * writes the painting's status alone, so the rock's flag survives it. The checks on a rock's
 * current painting go through the library to find which painting is meant, then read that
 * painting's status.
 */
#include "data/library/rock_create_state.h"

#include "data/data_hooks.h"
#include "data/library/plonket_library.h"
#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"

namespace Tessary {

using Kelvorin::SDK::KelvorinPrefs;

std::string RockCreateState::GetCurrentStateKey(std::string_view id) { return std::string(id) + "_CreateStatus"; }

std::string RockCreateState::GetCompletedOnceAtLeastKey(std::string_view id) {
  return std::string(id) + "_CompletedOnceAtLeast";
}

int RockCreateState::Status(const PlonketData& painting) {
  return KelvorinPrefs::GetOrCreate<int>(GetCurrentStateKey(painting.uuid), _notPainted);
}

void RockCreateState::SetCreateDone(const RockData& rock, const PlonketData& painting) {
  Platform::Log::Info("SettingCreateDone: " + painting.uuid);
  SetCreatedOnce(rock.PrefabId());
  const auto& fullyPainted = DataHooks::Installed().IsCurrentRockFullyPainted;
  // The hook may be unset; the painting then counts as not fully painted.
  if (fullyPainted && fullyPainted()) {
    KelvorinPrefs::Set<int>(GetCurrentStateKey(painting.uuid), _fullyPainted);
  } else if (Status(painting) != _fullyPainted) {
    // Without the hook's yes, status 0 or 2 becomes 2 and status 1 stays 1, so finishing again
    // after a small change doesn't lower it.
    KelvorinPrefs::Set<int>(GetCurrentStateKey(painting.uuid), _partiallyPainted);
  }
}

void RockCreateState::SetCreatedOnce(std::string_view rockId) {
  KelvorinPrefs::Set<bool>(GetCompletedOnceAtLeastKey(rockId), true);
}

void RockCreateState::ResetCreateDone(const PlonketData& painting) {
  Platform::Log::Info("ResettingCreateDone: " + painting.uuid);
  KelvorinPrefs::Set<int>(GetCurrentStateKey(painting.uuid), _notPainted);
}

// Both 1 and 2 count as done.
bool RockCreateState::CheckCreateDone(const PlonketData& painting) { return Status(painting) != _notPainted; }

bool RockCreateState::CheckCreateDoneFullyPainted(const PlonketData& painting) {
  return Status(painting) == _fullyPainted;
}

bool RockCreateState::CheckCreateDoneFullyPainted(const RockData& rock) {
  const PlonketLibrary* library = PlonketLibrary::Instance();
  // A scene without a library and a rock without a painting both end as null here, which the next
  // line turns into false.
  const auto painting = library ? library->GetLastDataByName(rock.PrefabId()) : nullptr;
  return painting && CheckCreateDoneFullyPainted(*painting);
}

bool RockCreateState::CheckCreateDoneAtLeastOnce(std::string_view rockId) {
  return KelvorinPrefs::GetOrCreate<bool>(GetCompletedOnceAtLeastKey(rockId), false);
}

}  // namespace Tessary
