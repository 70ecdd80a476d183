#pragma once

#include <algorithm>
#include <cmath>

#include "foundation/core/date_time.h"

namespace Tessary::AdTime {

/// `date` moved by `minutes`. The minutes come from remote numbers, which can be anything: a value that is no
/// number moves nothing, and the move stays within two centuries either way, so the date never leaves the calendar.
inline Kelvorin::DateTime AddMinutes(const Kelvorin::DateTime& date, double minutes) {
  constexpr double kLimit = 200.0 * 365 * 24 * 60;
  if (!std::isfinite(minutes)) minutes = 0;
  minutes = std::min(std::max(minutes, -kLimit), kLimit);
  return date + Kelvorin::TimeSpan::FromSeconds(minutes * 60);
}

/// Minutes from `from` to `to`; negative when `from` is later. In float, as the gaps it is held against are: a
/// date moved by a gap and measured back gives the gap again.
inline float MinutesBetween(const Kelvorin::DateTime& from, const Kelvorin::DateTime& to) {
  return static_cast<float>((to - from).TotalMinutes());
}

}  // namespace Tessary::AdTime
