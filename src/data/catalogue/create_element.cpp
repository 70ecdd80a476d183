/*
 * Works out an element's weight and keeps its used and new states in the preferences. The keys are
 * built from kind and name, so renaming either one loses the stored state. The first-visible time
 * lives only in the element.
 */
#include "data/catalogue/create_element.h"

#include <cmath>

#include "engine/time/time.h"
#include "foundation/prefs/kelvorin_prefs.h"

namespace Tessary {

using Kelvorin::SDK::KelvorinPrefs;

std::string ElemTypeName(CreateElement::ElemType type) { return Engine::EnumName(type); }

int CreateElement::Weight() const {
  // Avoids a division by zero; cost 0 weighs as much as cost 1.
  if (cost == 0) return MaxCost;
  // With `MaxCost` 10, cost 4 gives 2.5 and so 3; integer division would drop the fraction.
  return static_cast<int>(std::ceil(static_cast<float>(MaxCost) / static_cast<float>(cost)));
}

std::string CreateElement::GetUsedKey() const { return ElemTypeName(type) + ".Used."; }

const std::string& CreateElement::Name() const {
  static const std::string none;
  return name ? *name : none;
}

bool CreateElement::Used() const { return KelvorinPrefs::Get<int>(GetUsedKey() + Name(), 0) > 0; }

void CreateElement::SetUsed(bool used) { KelvorinPrefs::Set<int>(GetUsedKey() + Name(), used ? 1 : 0); }

std::string CreateElement::AlbumUnlockKey() const {
  return std::string(ALBUM_UNLOCK_KEY) + "." + ElemTypeName(type) + "." + Name();
}

bool CreateElement::IsNew() const { return KelvorinPrefs::Get<int>(AlbumUnlockKey(), 0) == CardUnusedValue; }

void CreateElement::SetFirstTimeVisible() {
  if (IsNew()) _firstVisibleTime = static_cast<float>(Engine::Time::GameTime());
}

bool CreateElement::IsFirstTimeVisible() {
  if (!IsNew() || static_cast<float>(Engine::Time::GameTime()) - _firstVisibleTime >= 1.5F) return false;
  // Moves the time far back, so the next call fails the 1.5 second test.
  _firstVisibleTime = -5000;
  return true;
}

}  // namespace Tessary
