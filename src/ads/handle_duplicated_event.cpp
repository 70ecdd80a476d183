/*
 * Tracks ad refusals by event name and flow value, and tells the caller which repeats to drop;
 * events without a "flow" pass untouched.
 */
#include "ads/handle_duplicated_event.h"

#include "engine/time/time.h"
#include "platform/log.h"

namespace Tessary {

bool HandleDuplicatedEvent::Perform(std::string_view eventName, const Services::AnalyticsData& eventData) {
  const Services::AnalyticsValue* flow = eventData.Find("flow");
  if (!flow) return false;
  const double now = Engine::Time::GameTime();
  for (const char* disallowed : _disallowedDuplicatedEvents) {
    auto key = std::make_pair(std::string(disallowed), flow->Get());
    // The two refusals clear each other's mark too: AdNotReady, AdNotAllowed, AdNotReady for one
    // flow are all sent.
    if (eventName != disallowed) {
      _duplicatedEvents.erase(key);
      continue;
    }
    const auto found = _duplicatedEvents.find(key);
    if (found == _duplicatedEvents.end()) {
      _duplicatedEvents.emplace(std::move(key), now);
      continue;
    }
    // With a mark at 0 s, a repeat at 4 s is dropped silently; one at 11 s is logged and moves the
    // mark to 11.
    if (now - found->second > _allowedSecondsBetweenLogs) {
      Platform::Log::Info("Skipped duplicate Analytics Event: " + std::string(eventName) + " - " +
                          AdHelperExtensions::ToStringLine(&eventData));
      found->second = now;
    }
    return true;
  }
  return false;
}

std::string AdHelperExtensions::ToStringLine(const Services::AnalyticsData* eventData) {
  return eventData ? Services::ToStringLine(*eventData) : std::string();
}

}  // namespace Tessary
