/*
 * Builds named analytics records, checks their values and passes them to the app's entry point.
 * Validate throws at the first bad value and catches the error itself to log it, so a record with
 * several bad values gives one warning. Send does not call Validate.
 */
#include "services/analytics/analytic_event_data.h"

#include "engine/core/failure.h"
#include "platform/log.h"
#include "services/app/app_manager_analytics.h"

namespace Kelvorin::SDK {

AnalyticEventData AnalyticEventData::New(std::string name) {
  AnalyticEventData data;
  data.EventName = std::move(name);
  return data;
}

bool AnalyticEventData::Validate() const {
  try {
    for (const auto& [key, value] : *this) {
      // Tested before the type, so that a null gets a message of its own.
      if (value.IsNull()) throw Engine::FormatError("null analytics value detected: key=" + key);
      if (!IsSupportedType(value))
        throw Engine::NotSupportedError("unsupported analytics data type detected: key=" + key +
                                        ", type=" + std::string(value.TypeName()));
    }
    return true;
  } catch (const Engine::Failure& error) {
    Platform::Log::Warning(error.what());
    return false;
  }
}

namespace AnalyticEventDataExtensions {

AnalyticEventData& AddValue(AnalyticEventData& data, std::string key, std::string value) {
  data.Add(std::move(key), std::move(value));
  return data;
}

void Send(AnalyticEventData& data) {
  Tessary::Components::Managers::AppManagerAnalytics::AnalyticsEvent(data.EventName, &data, false, std::nullopt);
}

AnalyticEventData ToAnalyticData(const Services::AnalyticsData& dictionary) { return AnalyticEventData(dictionary); }

// A null pointer gives an empty text, as does the choice made here before anything is
// dereferenced.
std::string ToStringLine(const Services::AnalyticsData* data) { return data ? Services::ToStringLine(*data) : ""; }

}  // namespace AnalyticEventDataExtensions
}  // namespace Kelvorin::SDK
