/*
 * Plays the push service for one pair of handlers: one for messages, one for the token. The token
 * is handed out once both registration is enabled and a token handler is subscribed, in whichever
 * order that happens. Tokens and messages travel through the hub's answer queue, and each closure
 * looks up the handler when it runs.
 */
#include "services/stand_in/push_stand_in.h"

#include <fmt/core.h>

#include "engine/time/time.h"
#include "services/runtime/service_hub.h"

namespace Services {

void PushStandIn::SetTokenRegistrationOnInitEnabled(bool enabled) {
  registerOnInit_ = enabled;
  hub_.GetJournal().Write({.Service = "push", .Call = "registerOnInit", .Name = enabled ? "on" : "off"});
  HandOutToken();
}

void PushStandIn::Subscribe(PushMessageHandler onMessage, PushTokenHandler onToken) {
  // Only one subscriber exists at a time; a new pair replaces the old one.
  onMessage_ = std::move(onMessage);
  onToken_ = std::move(onToken);
  hub_.GetJournal().Write({.Service = "push", .Call = "subscribe"});
  HandOutToken();
}

void PushStandIn::Unsubscribe() {
  onMessage_ = {};
  onToken_ = {};
  hub_.GetJournal().Write({.Service = "push", .Call = "unsubscribe"});
}

const std::string& PushStandIn::Token() {
  // Made on first use and then kept. It is registered as a secret before it leaves this method, so
  // no later journal line precedes that registration.
  if (token_.empty()) {
    auto& random = Engine::Time::Random();
    token_ = fmt::format("{:016x}{:016x}", random.NextBits(), random.NextBits());
    hub_.GetJournal().AddSecret(token_);
  }
  return token_;
}

void PushStandIn::HandOutToken() {
  // Both callers try, and the one that completes the conditions gets through. tokenSent_ is set at
  // posting, not at delivery, so a second call in between posts nothing.
  if (tokenSent_ || !registerOnInit_ || !onToken_) return;
  tokenSent_ = true;
  hub_.Answers().Post([this, token = Token()] {
    hub_.GetJournal().Write({.Service = "push", .Call = "token"});
    if (onToken_) onToken_(*this, token);
  });
}

void PushStandIn::Deliver(PushMessage message) {
  JournalEntry entry{.Service = "push", .Call = "message", .Name = message.From};
  for (const auto& [key, value] : message.Data) entry.Params[key] = value;
  hub_.GetJournal().Write(entry);
  hub_.Answers().Post([this, message = std::move(message)] {
    // Unsubscribe may have run since the message was posted, so the handler is checked here and
    // not at posting.
    if (onMessage_) onMessage_(*this, message);
  });
}

bool DeliverPushMessage(PushMessage message) {
  auto* standIn = dynamic_cast<PushStandIn*>(&ServiceHub::Current().Push());
  if (!standIn) return false;
  standIn->Deliver(std::move(message));
  return true;
}

}  // namespace Services
