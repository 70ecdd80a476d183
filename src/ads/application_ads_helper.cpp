/*
 * Holds the common part of the game's ad policy: the flow table and the way out for tracking and
 * analytics events. `Initialize` must run before the first `GetAdType`, since the table is empty
 * until then and each flow would log an error and count as an interstitial. Analytics events go
 * through the duplicate filter and then to the game's `OnAnalyticsEvent`.
 */
#include "ads/application_ads_helper.h"

#include "ads/handle_duplicated_event.h"
#include "engine/scene/enum_names.h"
#include "platform/log.h"
#include "services/tracking/tracking_manager.h"

namespace Tessary {

void ApplicationAdsHelper::Describe(Engine::Fields<ApplicationAdsHelper>&) {}

void ApplicationAdsHelper::Initialize() { _flowToAdMapping = GenerateFlowToAdMapping(); }

AdType ApplicationAdsHelper::GetAdType(AdFlow flow) const {
  if (const auto found = _flowToAdMapping.find(flow); found != _flowToAdMapping.end()) return found->second;
  Platform::Log::Error(std::string("given flow element is not mapped to any ad type: flow=") + Engine::EnumName(flow));
  return AdType::Interstitial;
}

void ApplicationAdsHelper::SendTrackingEvent(std::string_view eventName, double price, std::string_view currency,
                                             const std::map<std::string, std::string>& extra) {
  const Kelvorin::SDK::Tracking::TrackingManager::ExtraData data(extra.begin(), extra.end());
  // The copy lives to the end of this call; with no extras a null pointer is passed instead of an
  // empty list.
  Kelvorin::SDK::Tracking::TrackingManager::TrackEvent(eventName, "", price, currency, extra.empty() ? nullptr : &data);
}

bool ApplicationAdsHelper::SendAnalyticsEvent(std::string_view eventName, Services::AnalyticsData* data,
                                              bool sendCountEvent, std::optional<float> valueToSum) {
  // Stands in for a null `data`, so the filter and `OnAnalyticsEvent` both get a real object.
  Services::AnalyticsData empty;
  Services::AnalyticsData& eventData = data ? *data : empty;
  if (HandleDuplicatedEvent::Perform(eventName, eventData)) return false;
  return OnAnalyticsEvent(eventName, &eventData, sendCountEvent, valueToSum);
}

void ApplicationAdsHelper::Cancel(AdFlow flow) {
  Platform::Log::Info(Name() + ":Cancelling: flow=" + Engine::EnumName(flow) + " [" + Type().Name + "]");
}

}  // namespace Tessary
