#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/time/time.h"

// Random picks from the game's one random source; a range draw gives a value in [min, max).
namespace GameUtils {

/// The default value of `T` for an empty list (none, or transparent black for colours), else a uniform pick.
template <class T>
T RandomItem(const std::vector<T>& list) {
  if (list.empty()) {
    if constexpr (std::is_same_v<T, Engine::Color>) return Engine::Color::Clear();
    return T{};
  }
  return list[Engine::Time::Random().Range(0, static_cast<int>(list.size()))];
}

/// In place: for i from 0 to n - 2, swaps item i with one drawn from [i, n).
template <class T>
void Shuffle(std::span<T> items) {
  const int count = static_cast<int>(items.size());
  for (int i = 0; i + 1 < count; ++i) std::swap(items[i], items[Engine::Time::Random().Range(i, count)]);
}
template <class T>
void Shuffle(std::vector<T>& items) {
  Shuffle(std::span<T>(items));
}

/// One of the comma-separated decimal integers, drawn uniformly. Throws FormatError when a part is no integer
/// (spaces around a part are allowed), RangeError when one exceeds 32 bits.
int GetRandomIntFromCSV(std::string_view text);

}  // namespace GameUtils
