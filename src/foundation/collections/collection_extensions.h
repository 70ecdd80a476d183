#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/failure.h"
#include "engine/time/time.h"

namespace Kelvorin::Detail {

/// The list helpers do not test for emptiness; a bad index fails as the list's out-of-range failure.
[[noreturn]] void ThrowIndex(long long index, size_t count);
inline void CheckIndex(long long index, size_t count) {
  if (index < 0 || static_cast<size_t>(index) >= count) ThrowIndex(index, count);
}

}  // namespace Kelvorin::Detail

namespace Kelvorin::Extended::Common::Extensions {

inline namespace CollectionActionExtensions {

/// Runs `action` on each item in order and returns the collection; an empty action runs nothing.
template <class Collection, class Action>
Collection& ForEach(Collection& collection, const Action& action) {
  if constexpr (requires { static_cast<bool>(action); }) {
    if (!action) return collection;
  }
  for (auto& item : collection) action(item);
  return collection;
}

}  // namespace CollectionActionExtensions

inline namespace CollectionItemExtensions {

template <class T>
T& GetFirst(std::vector<T>& list) {
  Detail::CheckIndex(0, list.size());
  return list.front();
}
template <class T>
T& GetLast(std::vector<T>& list) {
  Detail::CheckIndex(static_cast<long long>(list.size()) - 1, list.size());
  return list.back();
}
/// Removes and returns the item at `index`.
template <class T>
T Pop(std::vector<T>& list, int index) {
  Detail::CheckIndex(index, list.size());
  T item = std::move(list[index]);
  list.erase(list.begin() + index);
  return item;
}
template <class T>
T PopFirst(std::vector<T>& list) {
  return Pop(list, 0);
}
template <class T>
T PopLast(std::vector<T>& list) {
  return Pop(list, static_cast<int>(list.size()) - 1);
}
/// At an index drawn uniformly from [0, count) by the game's random source.
template <class T>
T PopRandom(std::vector<T>& list) {
  return Pop(list, Engine::Time::Random().Range(0, static_cast<int>(list.size())));
}

}  // namespace CollectionItemExtensions

}  // namespace Kelvorin::Extended::Common::Extensions

namespace Kelvorin::SDK::Extensions {

inline namespace ArrayActionExtensions {

/// Runs `action` on each item in order; an empty action throws NullError at the first item.
template <class Collection, class Action>
void ForEach(const Collection& entry, const Action& action) {
  for (const auto& item : entry) {
    if constexpr (requires { static_cast<bool>(action); }) {
      if (!action) throw Engine::NullError("expected an action for ForEach");
    }
    action(item);
  }
}

}  // namespace ArrayActionExtensions

inline namespace ListExtensions {

/// Appends `entry` unless an equal item is there already.
template <class T>
std::vector<T>& AddIfMissing(std::vector<T>& list, const T& entry) {
  if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
  return list;
}

}  // namespace ListExtensions

}  // namespace Kelvorin::SDK::Extensions

namespace Kelvorin::SDK::Common::Extensions {

inline namespace CollectionItemExtensions {

/// The item at an index drawn uniformly from [0, count), left in place.
template <class T>
T& GetRandom(std::vector<T>& list) {
  const int index = Engine::Time::Random().Range(0, static_cast<int>(list.size()));
  Detail::CheckIndex(list.empty() ? 0 : index, list.size());
  return list[index];
}
template <class T>
const T& GetRandom(const std::vector<T>& list) {
  return GetRandom(const_cast<std::vector<T>&>(list));
}

}  // namespace CollectionItemExtensions

inline namespace StringCollectionExtensions {

/// The index of the first element equal to `item`; -1 when none.
int FindIndexOf(const std::vector<std::string>& collection, std::string_view item);

}  // namespace StringCollectionExtensions

}  // namespace Kelvorin::SDK::Common::Extensions

namespace Kelvorin::SDK::Utilities::CollectionUtils {

/// As `ArrayActionExtensions::ForEach`.
template <class Collection, class Action>
void ForEach(const Collection& entry, const Action& action) {
  Extensions::ForEach(entry, action);
}

}  // namespace Kelvorin::SDK::Utilities::CollectionUtils
