/*
 * Checks events, hands them to listeners and writes crash-log breadcrumbs. Send validates before
 * it looks for duplicates, because that check leaves marks which an invalid event should not set.
 * The listener list is not changed in place: Subscribe and Unsubscribe copy it, alter the copy and
 * swap it in, while Send works on the list it loaded.
 */
#include "services/analytics/kelvorin_analytics.h"

#include <fmt/core.h>

#include "engine/core/type_name.h"
#include "platform/log.h"
#include "services/analytics/handle_duplicate_event.h"
#include "services/clients/crash_log_client.h"
#include "services/runtime/service_hub.h"

namespace Kelvorin::SDK {

int KelvorinAnalytics::Subscribe(const Listener& listener) {
  // Drawn once outside the loop, so a retry keeps the same id.
  const int id = nextId_++;
  auto current = EventRaised.load();
  while (true) {
    auto next = std::make_shared<List>(*current);
    next->push_back({id, listener});
    // On failure `current` receives the newer list and the loop copies that one, so a change made
    // by another thread is not lost.
    if (EventRaised.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return id;
  }
}

// An id that is not in the list removes nothing.
void KelvorinAnalytics::Unsubscribe(int id) {
  auto current = EventRaised.load();
  while (true) {
    auto next = std::make_shared<List>(*current);
    std::erase_if(*next, [id](const Entry& entry) { return entry.Id == id; });
    if (EventRaised.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
  }
}

AnalyticEventResult KelvorinAnalytics::Send(std::string_view eventName, const Services::AnalyticsData& eventData) {
  if (!AnalyticEventData(eventData).Validate()) return AnalyticEventResult::Skipped(AnalyticsResult::InvalidData);
  if (HandleDuplicateEvent::Perform(eventName, eventData)) {
    Platform::Log::Info("SkippingDuplicatedAnalyticsEvent: name=" + std::string(eventName) + "\n" +
                        Services::ToStringLine(eventData));
    return AnalyticEventResult::Skipped(AnalyticsResult::Ok);
  }
  // Holds the list alive during the loop. A listener may subscribe or unsubscribe while it runs;
  // that shows from the next load on, so one just removed can still be called here.
  const auto listeners = EventRaised.load();
  if (!listeners->empty()) {
    const AnalyticEventArgs args{std::string(eventName), eventData};
    for (const Entry& entry : *listeners) entry.Call(nullptr, args);
  }
  return AnalyticEventResult::Sent(AnalyticsResult::AnalyticsDisabled);
}

void KelvorinAnalytics::SendCrashLog(std::string_view message) {
  try {
    Services::ServiceHub::Current().CrashLog().Log(message);
  } catch (const std::exception& error) {
    // Logged and not passed on, so that a failed breadcrumb does not stop the caller.
    Platform::Log::Error(fmt::format("failed to send crash log message\n{}", error.what()));
  }
}

void KelvorinAnalytics::SendCrashLog(const Engine::Component& source, std::string_view message) {
  SendCrashLog("[CLT/" + source.Type().Name + "]: " + std::string(message));
}

}  // namespace Kelvorin::SDK
