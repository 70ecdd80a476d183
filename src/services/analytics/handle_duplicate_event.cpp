/*
 * Decides whether an event repeats an ad refusal, in one pass over the disallowed names that
 * clears the marks of the others and sets or tests the event's own.
 */
#include "services/analytics/handle_duplicate_event.h"

#include "engine/time/time.h"
#include "platform/log.h"

namespace Kelvorin::SDK {

bool HandleDuplicateEvent::Perform(std::string_view eventName, const Services::AnalyticsData& eventData) {
  const Services::AnalyticsValue* flow = eventData.Find("flow");
  // Without a flow there is no key, so the event passes and no mark changes.
  if (!flow) return false;
  const double now = Engine::Time::GameTime();
  for (const std::string& disallowed : _disallowedDuplicatedEvents) {
    const auto key = std::make_pair(disallowed, flow->Get());
    if (eventName != disallowed) {
      _duplicatedEvents.erase(key);
      continue;
    }
    const auto found = _duplicatedEvents.find(key);
    if (found == _duplicatedEvents.end()) {
      // The first sighting passes; the loop goes on so that a later name's mark is still cleared.
      _duplicatedEvents[key] = now;
      continue;
    }
    // Time governs the log line alone. With a mark at 100, a repeat at 105 is skipped without this
    // line; one at 111 logs it and moves the mark to 111.
    if (now - found->second > _allowedTimeBetweenEvents) {
      LogSkipped(eventName, eventData);
      found->second = now;
    }
    return true;
  }
  return false;
}

void HandleDuplicateEvent::LogSkipped(std::string_view eventName, const Services::AnalyticsData& eventData) {
  Platform::Log::Info("SkippingDuplicatedAnalyticsEvent: name=" + std::string(eventName) + "\n" +
                      Services::ToStringLine(eventData));
}

}  // namespace Kelvorin::SDK
