#pragma once

#include "services/clients/push_client.h"

namespace Kelvorin::SDK {

/// Registers for the push token and incoming messages, logs what arrives (never the token) and hands each on to one
/// handler.
struct PushMessagingHelper {
  static void OnMessage(Services::PushMessageHandler handler) { _onMessage = std::move(handler); }
  static void OnToken(Services::PushTokenHandler handler) { _onToken = std::move(handler); }

  /// Registration of the token at initialisation, and both subscriptions.
  static void InitializeMessaging();
  static void InitializeMessaging(Services::PushMessageHandler onMessage, Services::PushTokenHandler onToken);
  static void DisposeMessaging();

  /// The client's callbacks. The handler always runs, also when logging a malformed message fails; that failure
  /// is raised again after it.
  static void OnMessageReceived(Services::PushClient& sender, const Services::PushMessage& message);
  static void OnTokenReceived(Services::PushClient& sender, const std::string& token);

  static inline Services::PushMessageHandler _onMessage;
  static inline Services::PushTokenHandler _onToken;
};

}  // namespace Kelvorin::SDK
