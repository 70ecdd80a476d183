#pragma once

#include <optional>
#include <utility>

#include "engine/scene/enum_names.h"

namespace Tessary::AdSdk {

/// The most mature content an ad may carry, from general audiences up.
enum class MaxAdContentRating { G = 0, PG = 1, T = 2, MA = 3 };

/// What every request of the run carries, set before the SDK starts.
struct RequestConfiguration {
  /// Child-directed treatment: none leaves it unspecified.
  std::optional<bool> TagForChildDirectedTreatment;
  MaxAdContentRating MaxRating = MaxAdContentRating::G;
};

}  // namespace Tessary::AdSdk

template <>
struct Engine::EnumNames<Tessary::AdSdk::MaxAdContentRating> {
  using E = Tessary::AdSdk::MaxAdContentRating;
  static constexpr std::pair<E, const char*> Table[] = {{E::G, "G"}, {E::PG, "PG"}, {E::T, "T"}, {E::MA, "MA"}};
};
