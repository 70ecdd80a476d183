#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/random.h"

/// An item that is drawn with a probability proportional to its weight.
class IWeighted {
 public:
  virtual std::int32_t Weight() const = 0;

 protected:
  ~IWeighted() = default;
};

/// Draws one item of a list with probability proportional to its weight, from a generator of its own that is
/// seeded from the clock on first use.
struct WeightedRandomization {
  /// None for an empty list. Items of weight 0 are never drawn, except that the first item is the answer when all
  /// weights are 0.
  template <class T>
    requires std::is_base_of_v<IWeighted, T>
  static T* Choose(const std::vector<T*>& list) {
    return Choose(list, Random());
  }
  template <class T>
    requires std::is_base_of_v<IWeighted, T>
  static T* Choose(const std::vector<T*>& list, Platform::RandomSource& random);

  template <class T>
    requires std::is_base_of_v<IWeighted, T>
  static std::shared_ptr<T> Choose(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<T*> items;
    items.reserve(list.size());
    for (const auto& item : list) items.push_back(item.get());
    T* chosen = Choose(items);
    for (const auto& item : list)
      if (item.get() == chosen) return item;
    return nullptr;
  }

 private:
  static Platform::RandomSource& Random();
};

template <class T>
  requires std::is_base_of_v<IWeighted, T>
T* WeightedRandomization::Choose(const std::vector<T*>& list, Platform::RandomSource& random) {
  if (list.empty()) return nullptr;
  // Summed in 64 bits, so that large weights cannot overflow into a negative total.
  std::int64_t total = 0;
  for (const T* item : list) total += item ? item->Weight() : 0;
  const std::int64_t draw = total > 0 ? random.Range(0, static_cast<int>(std::min<std::int64_t>(total, INT32_MAX))) : 0;
  std::int64_t start = 0;
  for (T* item : list) {
    const std::int64_t weight = item ? item->Weight() : 0;
    if (weight > 0 && draw < start + weight) return item;
    start += weight;
  }
  return list.front();
}
