#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Services {

struct PushNotification {
  std::string Title;
  std::string Body;
};

struct PushMessage {
  std::string From;
  std::optional<PushNotification> Notification;
  std::string Link;
  /// In the order the message carries them.
  std::vector<std::pair<std::string, std::string>> Data;
};

class PushClient;

using PushMessageHandler = std::function<void(PushClient& sender, const PushMessage& message)>;
using PushTokenHandler = std::function<void(PushClient& sender, const std::string& token)>;

/// The push-messaging service. The token identifies this installation to the service: it is never logged.
class PushClient {
 public:
  virtual ~PushClient() = default;
  /// With true, the service hands out the token once handlers are set, on a later frame.
  virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
  /// Replaces both subscriptions; an empty handler subscribes nothing.
  virtual void Subscribe(PushMessageHandler onMessage, PushTokenHandler onToken) = 0;
  virtual void Unsubscribe() = 0;
};

}  // namespace Services
