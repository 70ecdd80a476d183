#pragma once

#include <string>
#include <string_view>

#include "services/analytics/analytics_result.h"
#include "services/clients/analytics_value.h"

namespace Kelvorin::SDK {

/// An event record: a parameter dictionary with a name. The value rules are the entry point's: int, float, bool,
/// string, double.
class AnalyticEventData : public Services::AnalyticsData {
 public:
  AnalyticEventData() = default;
  explicit AnalyticEventData(const Services::AnalyticsData& data) : Services::AnalyticsData(data) {}

  /// An empty record named `name`.
  static AnalyticEventData New(std::string name);

  /// False, with a warning, for a null value or one of another type.
  bool Validate() const;
  static bool IsSupportedType(const Services::AnalyticsValue& value) { return value.IsSupported(); }

  std::string EventName;
};

/// What listeners of `KelvorinAnalytics::EventRaised` receive.
struct AnalyticEventArgs {
  std::string Name;
  const Services::AnalyticsData& Data;
};

enum class ResultSendType { Sent = 0, Skipped = 1 };

struct AnalyticEventResult {
  ResultSendType SendType = ResultSendType::Sent;
  AnalyticsResult Result = AnalyticsResult::Ok;

  static AnalyticEventResult Sent(AnalyticsResult result) { return {ResultSendType::Sent, result}; }
  static AnalyticEventResult Skipped(AnalyticsResult result) { return {ResultSendType::Skipped, result}; }
};

/// Chaining helpers for records; each answers the record.
namespace AnalyticEventDataExtensions {
/// Adds a text; a key already present fails with `Engine::ArgumentError`.
AnalyticEventData& AddValue(AnalyticEventData& data, std::string key, std::string value);
inline AnalyticEventData& AddType(AnalyticEventData& data, std::string value) {
  return AddValue(data, "type", std::move(value));
}
inline AnalyticEventData& AddMessage(AnalyticEventData& data, std::string value) {
  return AddValue(data, "message", std::move(value));
}
/// Through the app's analytics entry point, without milestone copies.
void Send(AnalyticEventData& data);
/// A nameless record copied from `dictionary`.
AnalyticEventData ToAnalyticData(const Services::AnalyticsData& dictionary);
/// "key: value, ..."; null values written "null".
std::string ToStringLine(const Services::AnalyticsData* data);
}  // namespace AnalyticEventDataExtensions

namespace AnalyticEventExtensions {
inline bool WasSkipped(const AnalyticEventResult& result) { return result.SendType == ResultSendType::Skipped; }
inline bool WasSent(const AnalyticEventResult& result) { return result.SendType == ResultSendType::Sent; }
inline bool CompletedSuccessfully(const AnalyticEventResult& result) { return WasSent(result); }
}  // namespace AnalyticEventExtensions

}  // namespace Kelvorin::SDK
