/*
 * Finds out whether the device counts as being in the EEA and hands the result to a callback.
 * `GDPRStatusCheck` starts a routine on the caller, which writes the journal line and then gets a
 * response over HTTP or builds one locally. Both kinds of response go through the same status
 * check and the same parser. The callback gets false on a failure too, so its error text has to be
 * looked at before the flag.
 */
#include "ads/gdpr_validation.h"

#include <cctype>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "platform/log.h"
#include "services/device/device_stand_in.h"
#include "services/runtime/service_hub.h"

namespace Tessary {

namespace {

/// The publisher id as a query value: everything but unreserved characters percent-encoded.
std::string QueryValue(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // Unsigned, because `std::isalnum` is undefined for negative values and the shift must give an
  // index from 0 to 15. A slash, 0x2F, becomes "%2F": the high half is 2, the low half 15.
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 15];
    }
  }
  return encoded;
}

/// What this machine answers for a region that is not a URL, as the endpoint would: a body, or an error text.
Services::HttpResponse StandInAnswer(const std::string& region, bool online) {
  Services::HttpResponse response;
  // Being offline wins over the region, so a URL region also ends here when there is no network.
  if (!online) {
    response.Error = "No internet connection";
  } else if (region == "error") {
    response.Received = true;
    response.Status = 503;
    response.Error = "HTTP/1.1 503 Service Unavailable";
  } else {
    response.Received = true;
    response.Status = 200;
    response.Body = nlohmann::json{{"is_request_in_eea_or_unknown", region == "eu"}}.dump();
  }
  return response;
}

/// Throws on a body that is no answer: no JSON object, or no boolean field. An answer that cannot be read must not
/// count as one from outside the EEA.
GDPRResponse ParseResponse(const std::string& body) {
  const nlohmann::json json = nlohmann::json::parse(body);
  const auto field = json.is_object() ? json.find("is_request_in_eea_or_unknown") : json.end();
  // No conversion is tried: a 1 or the text "true" in the field is refused like a missing one.
  if (!json.is_object() || field == json.end() || !field->is_boolean())
    throw std::runtime_error("GDPR answer without a boolean is_request_in_eea_or_unknown");
  return GDPRResponse{.is_request_in_eea_or_unknown = field->get<bool>()};
}

}  // namespace

std::string GDPRValidation::baseUrl() {
  const std::string& region = Services::ServiceHub::Current().Config().Region;
  return Services::IsHttpUrl(region) ? region : std::string();
}

void GDPRValidation::GDPRStatusCheck(Engine::Component& caller, const std::string& publisherId, Callback callback) {
  caller.StartRoutine(NetworkGDPRRequest(publisherId, std::move(callback)));
}

// Both parameters are taken by value because the coroutine outlives the call that starts it; a
// reference could dangle after the first suspension.
Engine::Routine GDPRValidation::NetworkGDPRRequest(std::string publisherId, Callback callback) {
  Services::ServiceHub& hub = Services::ServiceHub::Current();
  const std::string region = hub.Config().Region;
  const bool online = Services::DeviceStandIn::Instance().NetworkReachability() != "NotReachable";
  const std::string url = baseUrl();
  hub.GetJournal().Write({.Service = "ads",
                          .Call = "region",
                          .Name = url.empty() ? region : "url",
                          .Params = {{"online", online}, {"publisherId", publisherId}}});

  // Shared with the HTTP callback, so that a response arriving after the routine is gone still has
  // somewhere to be written.
  auto answer = std::make_shared<std::optional<Services::HttpResponse>>();
  if (online && !url.empty()) {
    hub.Http().Get(url + "?es=2&plat=" + platform + "&v=1.0.5&pubs=" + QueryValue(publisherId), timeoutSeconds,
                   [answer](Services::HttpResponse response) { *answer = std::move(response); });
    co_await Engine::WaitUntil{[answer] { return answer->has_value(); }};
  } else {
    // Waiting a frame keeps a local answer asynchronous like a network one.
    co_await Engine::WaitForNextFrame{};
    *answer = StandInAnswer(region, online);
  }

  const Services::HttpResponse& response = answer->value();
  if (!response.Ok()) {
    const std::string error = !response.Error.empty() ? response.Error
                              : response.Received     ? "HTTP status " + std::to_string(response.Status)
                                                      : "No answer";
    Platform::Log::Warning("GDPR Error While Sending: " + error);
    callback(false, error);
    co_return;
  }
  std::optional<GDPRResponse> parsed;
  std::string failure;
  try {
    Platform::Log::Info("GDPR Received: " + response.Body);
    parsed = ParseResponse(response.Body);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // Called outside the `try`, so that an exception thrown by the callback is not taken for an
  // unreadable answer and the callback is not run a second time.
  if (parsed)
    callback(parsed->is_request_in_eea_or_unknown, "");
  else
    callback(false, failure);
}

}  // namespace Tessary
