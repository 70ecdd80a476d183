#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Kelvorin::SDK::Tracking {

/// Where native code could report a tracking-authorisation answer, addressed by its object's name.
class TrackingHelper : public Engine::ComponentOf<TrackingHelper> {
 public:
  using Handler = std::function<void(int status)>;

  /// The handlers of the next answer; none are set unless someone asks.
  static inline std::optional<std::vector<Handler>> Handlers = std::vector<Handler>();

  /// Logs the request and answers false; the handler is not kept.
  static bool RequestIDFA(const Handler& handler);
  /// Outside the editor: every handler with `status` parsed as a 16-bit number, then none are left.
  void SetAuthorizationStatus(std::string_view status);

 protected:
  void Awake() override;
};

}  // namespace Kelvorin::SDK::Tracking
