/*
 * Answers questions about one collection: its categories, how many of its rocks have been created,
 * and whether its locked rock may be opened. The progress figures and the unlock test share
 * CountRocksCreated, which reads RockCreateState afresh on each call. TryUnlockLastLocation checks
 * the condition and then lets UnlockLastLocation change the rock and store the result in the
 * preferences.
 */
#include "data/rocks/themed_rock_collection.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/settings/game_settings.h"
#include "foundation/core/text.h"
#include "foundation/prefs/kelvorin_prefs.h"

namespace Tessary {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // plain char can hold for non-ASCII bytes.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

void ThemedRockCollection::Describe(Engine::RecordFields<ThemedRockCollection>& fields) {
  fields.Field("DisplayName", &ThemedRockCollection::DisplayName)
      .Field("Emoji", &ThemedRockCollection::Emoji)
      .Field("OrderKey", &ThemedRockCollection::OrderKey)
      .Field("Categories", &ThemedRockCollection::Categories)
      .Field("Icon", &ThemedRockCollection::Icon)
      .Field("MusicTrack", &ThemedRockCollection::MusicTrack)
      .Field("MusicVolume", &ThemedRockCollection::MusicVolume)
      .Field("Background", &ThemedRockCollection::Background)
      .Field("_rocks", &ThemedRockCollection::_rocks)
      .Field("IsVisibleInMenu", &ThemedRockCollection::IsVisibleInMenu);
}

std::shared_ptr<RockData> ThemedRockCollection::GetData(int index) const {
  // Null for an index out of range, which lets GetLockTarget pass on a configured position that a
  // short collection does not have.
  if (index < 0 || index >= static_cast<int>(_rocks.size())) return nullptr;
  return _rocks[static_cast<std::size_t>(index)];
}

const std::set<std::string>& ThemedRockCollection::CategoriesSet() const {
  // Built on first use and then kept, so later edits to Categories are not seen. "Forest, Ocean"
  // becomes forest and ocean; an empty text gives a set holding one empty string.
  if (!categoriesSet_) {
    categoriesSet_.emplace();
    std::string_view rest = Categories;
    for (;;) {
      const std::size_t comma = rest.find(',');
      categoriesSet_->insert(Lower(Kelvorin::TrimWhitespace(rest.substr(0, comma))));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  return *categoriesSet_;
}

bool ThemedRockCollection::ContainsCategory(std::string_view category) const {
  const std::string lower = Lower(category);
  // "all" matches every collection, whatever its own list says.
  if (lower == "all") return true;
  return CategoriesSet().contains(lower);
}

std::string ThemedRockCollection::AssetName() const {
  const std::string path = Engine::Assets::PathOf(this);
  // The name is part of the preference key written on unlocking, so renaming the asset changes
  // that key.
  return path.empty() ? OrderKey : std::filesystem::path(path).stem().string();
}

int ThemedRockCollection::CountRocksCreated() const {
  return static_cast<int>(std::ranges::count_if(
      _rocks, [](const auto& rock) { return rock && RockCreateState::CheckCreateDoneAtLeastOnce(rock->PrefabId()); }));
}

float ThemedRockCollection::GetCompleteProgress() const {
  return static_cast<float>(CountRocksCreated()) / static_cast<float>(_rocks.size());
}

float ThemedRockCollection::GetUnlockingProgress() const {
  // The divisor leaves out one rock, the locked one. With 8 rocks, 7 created gives 7/7 = 1, and
  // creating the eighth as well gives 8/7, so the value can exceed 1.
  return static_cast<float>(CountRocksCreated()) / (static_cast<float>(_rocks.size()) - 1.0F);
}

float ThemedRockCollection::GetPrevUnlockingProgress() const {
  // The same scale, one creation earlier: 3 created out of 8 gives 2/7, and none created gives
  // -1/7.
  return (static_cast<float>(CountRocksCreated()) - 1.0F) / (static_cast<float>(_rocks.size()) - 1.0F);
}

std::shared_ptr<RockData> ThemedRockCollection::GetLockTarget() const {
  return GetData(GameSettings::GetLockedRockLocation());
}

bool ThemedRockCollection::CheckShouldUnlockLastRock() const {
  const auto target = GetLockTarget();
  // With nothing left to unlock the answer is true, but UnlockLastLocation repeats this test and
  // returns null, so TryUnlockLastLocation yields a rock only when it was really opened.
  if (!target || !target->IsLocked()) return true;
  const PlonketLibrary* library = PlonketLibrary::Instance();
  if (library && library->GetDataByName(target->PrefabId())) return true;
  if (RockCreateState::CheckCreateDoneAtLeastOnce(target->PrefabId())) return true;
  // Enough once all but one are created: 7 of 8.
  return CountRocksCreated() >= static_cast<int>(_rocks.size()) - 1;
}

std::shared_ptr<RockData> ThemedRockCollection::TryUnlockLastLocation() {
  return CheckShouldUnlockLastRock() ? UnlockLastLocation() : nullptr;
}

std::shared_ptr<RockData> ThemedRockCollection::UnlockLastLocation() {
  auto target = GetLockTarget();
  if (!target || !target->IsLocked()) return nullptr;
  // Listeners of LockStateChanged run inside this call, before the preference below is written.
  target->SetLock(RockLockState::Unlocked);
  Kelvorin::SDK::KelvorinPrefs::Set<int>(AssetName() + std::string(_lockedKeySuffix), -1);
  return target;
}

void GameRockCollections::Describe(Engine::RecordFields<GameRockCollections>& fields) {
  fields.Field("MenuMusicTrack", &GameRockCollections::MenuMusicTrack)
      .Field("_themedCollections", &GameRockCollections::_themedCollections);
}

// Flattens the collections in their stored order, skipping null entries and rocks without an id.
// The result shares the rock objects, so a change made through it shows in the collections too.
std::vector<std::shared_ptr<RockData>> RockCollectionExtensions::GetAllRocks(const GameRockCollections& collections) {
  std::vector<std::shared_ptr<RockData>> rocks;
  for (const auto& collection : collections)
    if (collection)
      for (const auto& rock : *collection)
        if (rock && !rock->PrefabId().empty()) rocks.push_back(rock);
  return rocks;
}

}  // namespace Tessary
