#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/rocks/rock_data.h"
#include "data/rocks/themed_background.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"

namespace Tessary {

/// A themed collection of rocks, a data asset: its name, emoji, menu categories, music and background, and its
/// rocks in menu order. One rock, at the same place in every collection, starts locked.
class ThemedRockCollection {
 public:
  static constexpr std::string_view _lockedKeySuffix = "_LockedLocation";

  std::string DisplayName;
  std::string Emoji;
  /// The collection's key in the remote order.
  std::string OrderKey;
  /// Comma-separated menu categories.
  std::string Categories;
  /// Resource path of the collection icon.
  std::string Icon;
  std::shared_ptr<Engine::AudioClip> MusicTrack;
  float MusicVolume = 1;
  std::shared_ptr<ThemedBackground> Background;
  std::vector<std::shared_ptr<RockData>> _rocks;
  bool IsVisibleInMenu = true;

  static void Describe(Engine::RecordFields<ThemedRockCollection>& fields);

  const std::vector<std::shared_ptr<RockData>>& Rocks() const { return _rocks; }
  auto begin() const { return _rocks.begin(); }
  auto end() const { return _rocks.end(); }
  /// None for an index outside the rocks.
  std::shared_ptr<RockData> GetData(int index) const;
  /// "all" matches every collection; otherwise the lower-cased argument (not trimmed) is one of `Categories`,
  /// split at ",", trimmed and lower-cased once.
  bool ContainsCategory(std::string_view category) const;
  /// The trimmed, lower-cased categories, built on the first test.
  const std::set<std::string>& CategoriesSet() const;
  /// The asset's file name without extension, or `OrderKey` for a collection not read from a file.
  std::string AssetName() const;

  /// Rocks whose id has been completed at least once.
  int CountRocksCreated() const;
  /// Created ÷ rocks.
  float GetCompleteProgress() const;
  /// Created ÷ (rocks − 1).
  float GetUnlockingProgress() const;
  /// (Created − 1) ÷ (rocks − 1): the progress before the last completion.
  float GetPrevUnlockingProgress() const;
  /// The rock at the locked place; none when the collection is shorter.
  std::shared_ptr<RockData> GetLockTarget() const;
  bool CheckShouldUnlockLastRock() const;
  std::shared_ptr<RockData> TryUnlockLastLocation();
  /// Unlocks a locked target, stores -1 under the collection's "_LockedLocation" key and returns the rock.
  std::shared_ptr<RockData> UnlockLastLocation();

 private:
  mutable std::optional<std::set<std::string>> categoriesSet_;
};

/// The catalogue of collections, a data asset.
struct GameRockCollections {
  static constexpr std::string_view AssetPath = "data/rock_collections.json";

  std::shared_ptr<Engine::AudioClip> MenuMusicTrack;
  /// Each collection is an asset of its own, named by path.
  std::vector<std::shared_ptr<ThemedRockCollection>> _themedCollections;

  static void Describe(Engine::RecordFields<GameRockCollections>& fields);

  const std::vector<std::shared_ptr<ThemedRockCollection>>& Collections() const { return _themedCollections; }
  auto begin() const { return _themedCollections.begin(); }
  auto end() const { return _themedCollections.end(); }
};

/// Helpers over the collections.
namespace RockCollectionExtensions {
/// Every rock with an id, collection by collection.
std::vector<std::shared_ptr<RockData>> GetAllRocks(const GameRockCollections& collections);
}  // namespace RockCollectionExtensions

}  // namespace Tessary
