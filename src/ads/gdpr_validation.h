#pragma once

#include <functional>
#include <string>

#include "engine/routines/routine.h"

namespace Engine {
class Component;
}

namespace Tessary {

/// The answer of the ad network's region endpoint.
struct GDPRResponse {
  bool is_request_in_eea_or_unknown = false;
};

/// Asks the ad network's region endpoint whether the device is in the European Economic Area.
///
/// services.json "region" decides who answers: a URL is asked over HTTP (it is the endpoint, `baseUrl`); "other",
/// "eu" and "error", and any region while offline, are answered by this machine on a later frame without the
/// network. Each lookup writes one journal line (service "ads", call "region").
struct GDPRValidation {
  using Callback = std::function<void(bool isEU, std::string error)>;

  static constexpr const char* platform = "android";
  /// Seconds a request may take.
  static inline double timeoutSeconds = 30;

  /// The endpoint asked when services.json gives a URL region; empty otherwise.
  static std::string baseUrl();

  /// `caller` runs the lookup; `callback` gets the answer on the main thread, an empty `error` on success.
  static void GDPRStatusCheck(Engine::Component& caller, const std::string& publisherId, Callback callback);
  static Engine::Routine NetworkGDPRRequest(std::string publisherId, Callback callback);
};

}  // namespace Tessary
