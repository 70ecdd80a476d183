/*
 * Puts the collections in asset order, in random order, or in the order of a comma-separated list
 * of keys obtained through DataHooks. For the list, PruneRemoteNames keeps the known keys,
 * GenerateCollectionOrder settles what happens to collections it leaves out, and
 * GenerateFromRemote looks up each remaining name. All of this works on a copy, so the list inside
 * GameRockCollections is not reordered.
 */
#include "data/rocks/collections_ordering.h"

#include <algorithm>
#include <set>

#include "data/data_hooks.h"
#include "engine/time/time.h"
#include "foundation/hooks/device_services.h"
#include "platform/log.h"
#include "platform/random.h"

namespace Tessary {
namespace {

using Collections = std::vector<std::shared_ptr<ThemedRockCollection>>;

bool AnyHasKey(const Collections& collections, std::string_view key) {
  return std::ranges::any_of(collections,
                             [&](const auto& collection) { return collection && collection->OrderKey == key; });
}

}  // namespace

void CollectionsOrdering::Describe(Engine::RecordFields<CollectionsOrdering>& fields) {
  fields.Field("Ordering", &CollectionsOrdering::Ordering)
      .Field("HandleNotInRemote", &CollectionsOrdering::HandleNotInRemote);
}

Collections CollectionsOrdering::Initialize(const GameRockCollections& collections) {
  // Overwrites the member itself, so a configured Local or Random order has an effect only inside
  // the editor.
  if (!Kelvorin::EditorMode::IsInsideEditor()) Ordering = OrderingType::FromRemote;
  Collections working = collections.Collections();
  switch (Ordering) {
    case OrderingType::Local: return working;
    case OrderingType::Random: {
      Collections result;
      while (!working.empty()) {
        // Draws without replacement: each pick moves to the result and leaves the working list, so
        // every collection appears once.
        const int pick = Engine::Time::Random().Range(0, static_cast<int>(working.size()));
        result.push_back(working[static_cast<std::size_t>(pick)]);
        working.erase(working.begin() + pick);
      }
      return result;
    }
    case OrderingType::FromRemote: return GenerateFromRemote(std::move(working));
  }
  throw Engine::ArgumentError("unknown ordering requested");
}

std::vector<std::string> CollectionsOrdering::PruneRemoteNames(std::string_view remote, const Collections& working) {
  std::vector<std::string> names;
  for (std::size_t start = 0;;) {
    const std::size_t comma = remote.find(',', start);
    // Names are not trimmed: "Forest, Lake" yields " Lake", which does not match the key "Lake".
    names.emplace_back(remote.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Going backwards keeps the indexes still to be visited valid after an erase.
  for (std::size_t i = names.size(); i-- > 0;) {
    if (AnyHasKey(working, names[i])) continue;
    Platform::Log::Warning("collection from remote is missing in game: name=" + names[i]);
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::set<std::string> seen;
  std::erase_if(names, [&](const std::string& name) { return !seen.insert(name).second; });
  return names;
}

std::vector<std::string> CollectionsOrdering::GenerateCollectionOrder(std::string_view remote,
                                                                      Collections& working) const {
  std::vector<std::string> names = PruneRemoteNames(remote, working);
  const std::set<std::string> seen(names.begin(), names.end());
  const std::size_t insertionPoint = names.size();
  // Walking backwards while inserting at one fixed position preserves asset order. With names B,A
  // and collections A,B,C,D, first D and then C goes in at position 2, giving B,A,C,D. Going
  // backwards also makes the erase in the other branch harmless to the loop.
  for (std::size_t i = working.size(); i-- > 0;) {
    const std::string key = working[i] ? working[i]->OrderKey : std::string();
    if (seen.contains(key)) continue;
    if (HandleNotInRemote == NotInRemoteHandling::Append) {
      names.insert(names.begin() + static_cast<std::ptrdiff_t>(insertionPoint), key);
    } else {
      working.erase(working.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return names;
}

Collections CollectionsOrdering::GenerateFromRemote(Collections working) const {
  const std::string remote = DataHooks::RemoteStringOr(RemoteOrderingNewKey, DefaultRemoteOrder);
  // An empty remote value means no preference, so asset order stands.
  if (remote.empty()) return working;
  const std::vector<std::string> names = GenerateCollectionOrder(remote, working);
  Collections result;
  result.reserve(working.size());
  for (const std::string& name : names) {
    const auto found = std::ranges::find_if(
        working, [&](const auto& collection) { return collection && collection->OrderKey == name; });
    // A null collection contributes an empty name in Append mode, and the lookup passes over null
    // entries, so such a name may find nothing.
    if (found == working.end()) continue;
    result.push_back(*found);
    // Removing the match lets a second unlisted collection with the same key be found by its own
    // entry in `names`.
    working.erase(found);
  }
  return result;
}

}  // namespace Tessary
