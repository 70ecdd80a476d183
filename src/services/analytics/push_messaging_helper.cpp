/*
 * Subscribes to the push client and passes its messages and tokens on to the app's handlers. The
 * client is given this class's own two functions, which log first and then look up the handler at
 * the time of the call.
 */
#include "services/analytics/push_messaging_helper.h"

#include <exception>

#include <fmt/format.h>

#include "platform/log.h"
#include "services/runtime/service_hub.h"

namespace Kelvorin::SDK {

void PushMessagingHelper::InitializeMessaging() {
  Services::PushClient& push = Services::ServiceHub::Current().Push();
  push.SetTokenRegistrationOnInitEnabled(true);
  push.Subscribe(&PushMessagingHelper::OnMessageReceived, &PushMessagingHelper::OnTokenReceived);
  Platform::Log::Info("Cloud Messaging Initialized");
}

void PushMessagingHelper::InitializeMessaging(Services::PushMessageHandler onMessage,
                                              Services::PushTokenHandler onToken) {
  // Both handlers are handed over before subscribing, so that a token or message that comes at
  // once finds them.
  OnMessage(std::move(onMessage));
  OnToken(std::move(onToken));
  InitializeMessaging();
}

// Ends the subscription and does not touch the handlers.
void PushMessagingHelper::DisposeMessaging() { Services::ServiceHub::Current().Push().Unsubscribe(); }

void PushMessagingHelper::OnTokenReceived(Services::PushClient& sender, const std::string& token) {
  // Notes that a token came without writing the token itself.
  Platform::Log::Info("Received Registration Token");
  if (_onToken) _onToken(sender, token);
}

void PushMessagingHelper::OnMessageReceived(Services::PushClient& sender, const Services::PushMessage& message) {
  // Keeps an exception from the logging below until the handler has had the message, then throws
  // it on. If the handler throws too, its exception leaves instead and this one is dropped.
  std::exception_ptr failure;
  try {
    Platform::Log::Info("Received a new message");
    // A message may come without a notification part, so this is tested before its title and body
    // are read.
    if (message.Notification) {
      Platform::Log::Info("title: " + message.Notification->Title);
      Platform::Log::Info("body: " + message.Notification->Body);
    }
    if (!message.From.empty()) Platform::Log::Info("from: " + message.From);
    if (!message.Link.empty()) Platform::Log::Info("link: " + message.Link);
    if (!message.Data.empty()) {
      Platform::Log::Info("data:");
      for (const auto& [key, value] : message.Data) Platform::Log::Info(fmt::format("  {}: {}", key, value));
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (_onMessage) _onMessage(sender, message);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Kelvorin::SDK
