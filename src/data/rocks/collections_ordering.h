#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/rocks/themed_rock_collection.h"

namespace Tessary {

/// The order in which the menu shows the collections, changeable remotely without a release.
struct CollectionsOrdering {
  enum class OrderingType { Local = 0, FromRemote = 1, Random = 2 };
  /// What happens to a collection that the remote order does not name.
  enum class NotInRemoteHandling { Append = 0, Ignore = 1 };

  static constexpr std::string_view RemoteOrderingNewKey = "RockCollectionNewOrder";
  static constexpr std::string_view RemoteOrderingKey = "RockCollectionOrder";
  static constexpr std::string_view DefaultRemoteOrder = "Forest,Fantasy,Savannah,Ocean,Countryside,Lake,Mountains";

  /// Treated as FromRemote outside the content tool.
  OrderingType Ordering = OrderingType::FromRemote;
  NotInRemoteHandling HandleNotInRemote = NotInRemoteHandling::Append;

  static void Describe(Engine::RecordFields<CollectionsOrdering>& fields);

  /// The ordered collections. Throws ArgumentError "unknown ordering requested" for another ordering.
  std::vector<std::shared_ptr<ThemedRockCollection>> Initialize(const GameRockCollections& collections);

  /// The remote keys in order, each once; a key repeated later is ignored, and one that no collection has is
  /// dropped with a warning. In Ignore mode `working` loses the collections not named; in Append mode their keys
  /// follow, in asset order.
  /// The remote keys in order without the ones that no collection has (each dropped with a warning) and without
  /// repeats of an earlier key.
  static std::vector<std::string> PruneRemoteNames(std::string_view remote,
                                                   const std::vector<std::shared_ptr<ThemedRockCollection>>& working);
  std::vector<std::string> GenerateCollectionOrder(std::string_view remote,
                                                   std::vector<std::shared_ptr<ThemedRockCollection>>& working) const;
  std::vector<std::shared_ptr<ThemedRockCollection>> GenerateFromRemote(
      std::vector<std::shared_ptr<ThemedRockCollection>> working) const;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::CollectionsOrdering::OrderingType> {
  using E = Tessary::CollectionsOrdering::OrderingType;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::Local, "Local"}, {E::FromRemote, "FromRemote"}, {E::Random, "Random"}};
};

template <>
struct Engine::EnumNames<Tessary::CollectionsOrdering::NotInRemoteHandling> {
  using E = Tessary::CollectionsOrdering::NotInRemoteHandling;
  static constexpr std::pair<E, const char*> Table[] = {{E::Append, "Append"}, {E::Ignore, "Ignore"}};
};
