#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Tessary::Components::Managers {

/// A derived event: sent as `eventName` when `_srcEvent` reaches its `_eventCount`-th send (-1: any send) within
/// `_maxAgeDays` whole days of the first run.
struct SpecialEventData {
  std::string _srcEvent;
  int _eventCount = 0;
  int _maxAgeDays = 0;
  std::string eventName;

  std::pair<std::string, int> GetKey() const { return {_srcEvent, _eventCount}; }
  /// `maxAgeDays` is the caller's age in days; negative before the app manager is ready.
  bool IsValid(std::string_view name, int eventCount, int maxAgeDays) const {
    return maxAgeDays >= 0 && name == _srcEvent && eventCount == _eventCount && _maxAgeDays >= maxAgeDays;
  }
};

}  // namespace Tessary::Components::Managers
