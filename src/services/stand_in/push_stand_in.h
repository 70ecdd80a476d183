#pragma once

#include <string>

#include "services/clients/push_client.h"

namespace Services {

class ServiceHub;

/// Push messaging on this machine. The token is made once per run from the game's random source and is known to the
/// journal as a secret. Messages come from `Deliver` (the driver's "push" command) and reach the handler on a later
/// frame.
class PushStandIn final : public PushClient {
 public:
  explicit PushStandIn(ServiceHub& hub) : hub_(hub) {}

  void SetTokenRegistrationOnInitEnabled(bool enabled) override;
  void Subscribe(PushMessageHandler onMessage, PushTokenHandler onToken) override;
  void Unsubscribe() override;

  /// As if the service had sent `message` to this installation.
  void Deliver(PushMessage message);

 private:
  void HandOutToken();
  const std::string& Token();

  ServiceHub& hub_;
  PushMessageHandler onMessage_;
  PushTokenHandler onToken_;
  std::string token_;
  bool registerOnInit_ = false;
  bool tokenSent_ = false;
};

/// Hands `message` to the run's push stand-in, as the driver's "push" command does. False when a real client is
/// installed instead.
bool DeliverPushMessage(PushMessage message);

}  // namespace Services
