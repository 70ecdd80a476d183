#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/analytics/analytic_event_data.h"

namespace Kelvorin::SDK {

/// The library's analytics front: validates a record, drops repeated ad refusals and publishes the event to its
/// listeners; no listener in the game passes it on. Also the crash-log breadcrumbs.
class KelvorinAnalytics {
 public:
  using Listener = std::function<void(const void* sender, const AnalyticEventArgs& args)>;

  /// Any thread: the listener list is replaced by an atomic compare-and-swap. Answers an id for `Unsubscribe`.
  static int Subscribe(const Listener& listener);
  static void Unsubscribe(int id);

  /// Skipped with InvalidData for a bad record, Skipped with Ok for a duplicate, else Sent with AnalyticsDisabled
  /// after the listeners ran.
  static AnalyticEventResult Send(std::string_view eventName, const Services::AnalyticsData& eventData);
  /// One breadcrumb line for the crash report.
  static void SendCrashLog(std::string_view message);
  /// "[CLT/<source's type>]: " + message.
  static void SendCrashLog(const Engine::Component& source, std::string_view message);
  static void DebugLogEvent(std::string_view /*eventName*/, const Services::AnalyticsData& /*data*/) {}
  static void DebugLogEvent(std::string_view /*eventName*/, const AnalyticEventData& /*data*/) {}

 private:
  struct Entry {
    int Id;
    Listener Call;
  };
  using List = std::vector<Entry>;
  static inline std::atomic<std::shared_ptr<const List>> EventRaised{std::make_shared<const List>()};
  static inline std::atomic<int> nextId_{1};
};

}  // namespace Kelvorin::SDK
