/*
 * Makes short links and passes received links to listeners, with no server behind either. A
 * request returns its task at once, and a posted answer fills that task in later. A received link
 * is expanded if short, then goes straight to the listeners, or into waiting_ when nobody listens
 * yet. The first listener added after that posts one delivery, which empties the queue in order of
 * arrival.
 */
#include "services/stand_in/dynamic_links_stand_in.h"

#include "engine/core/failure.h"
#include "foundation/legacy/game_utils_query.h"
#include "platform/log.h"
#include "services/runtime/service_hub.h"
#include "services/stand_in/short_link.h"

namespace Services {
namespace {

/// The "t" of a link's query, for the journal; empty when it has none or cannot be read.
std::string KindOf(const std::string& link) {
  try {
    const auto query = GameUtils::GetUriQueryParams(link);
    if (const auto t = query.find("t"); t != query.end()) return t->second;
  } catch (const Engine::FormatError&) {  // NOLINT(bugprone-empty-catch)
    // An unreadable query has no kind.
  }
  return {};
}

/// "success", "failure" or "cancelled" from services.json's "links.result"; anything else reads as success.
ShortLinkTask::State ConfiguredResult(const ServicesConfig& config) {
  // The value call returns a copy by value, which this reference keeps alive to the end of the
  // function.
  const auto& links = config.Raw.value("links", nlohmann::json::object());
  const std::string result = links.is_object() ? links.value("result", "success") : "success";
  if (result == "failure") return ShortLinkTask::State::Failed;
  if (result == "cancelled") return ShortLinkTask::State::Cancelled;
  return ShortLinkTask::State::Succeeded;
}

double ConfiguredDelay(const ServicesConfig& config) {
  const auto& links = config.Raw.value("links", nlohmann::json::object());
  if (!links.is_object()) return 0;
  const auto delay = links.find("delaySeconds");
  // A missing, non-numeric, zero or negative delay counts as 0, so the answer queue never gets a
  // negative wait from here.
  return delay != links.end() && delay->is_number() && delay->get<double>() > 0 ? delay->get<double>() : 0;
}

}  // namespace

std::shared_ptr<const ShortLinkTask> DynamicLinksStandIn::CreateShortLink(const ShortLinkRequest& request) {
  auto task = std::make_shared<ShortLinkTask>();
  // Being offline overrides the configured result: even "success" then ends as Failed.
  const ShortLinkTask::State result =
      hub_.Config().Online ? ConfiguredResult(hub_.Config()) : ShortLinkTask::State::Failed;
  hub_.GetJournal().Write({.Service = "links",
                           .Call = "shorten",
                           .Name = KindOf(request.LongLink),
                           .Params = {{"length", request.LongLink.size()}, {"title", request.PreviewTitle}}});
  // The closure and the caller share one task, so the caller sees the change without a callback.
  // Result and online state are captured now, so a later change of configuration cannot make the
  // status and its error text disagree.
  hub_.Answers().Post(
      [task, result, longLink = request.LongLink, online = hub_.Config().Online] {
        task->Status = result;
        if (result == ShortLinkTask::State::Succeeded) task->ShortLink = ShortLink::Make(longLink);
        if (result == ShortLinkTask::State::Failed)
          task->Errors = {online ? "The link service refused the request" : "No connection to the link service"};
      },
      ConfiguredDelay(hub_.Config()));
  return task;
}

void DynamicLinksStandIn::AddReceivedListener(ReceivedLinkHandler handler) {
  if (!handler) return;
  listeners_.push_back(std::move(handler));
  // The flag keeps several listeners added in a row from posting several deliveries. As the
  // delivery is posted, listeners added before it runs hear the waiting links too.
  if (!waiting_.empty() && !deliveryPosted_) {
    deliveryPosted_ = true;
    hub_.Answers().Post([this] { DeliverWaiting(); });
  }
}

void DynamicLinksStandIn::ClearReceivedListeners() { listeners_.clear(); }

void DynamicLinksStandIn::Receive(const std::string& link) {
  std::string longLink = link;
  if (ShortLink::IsShort(link)) {
    if (auto expanded = ShortLink::Expand(link))
      longLink = std::move(*expanded);
    else
      Platform::Log::Warning("a short link that cannot be resolved goes on as it came");
  }
  hub_.GetJournal().Write(
      {.Service = "links",
       .Call = "receive",
       .Name = KindOf(longLink),
       .Params = {{"length", link.size()}, {"short", ShortLink::IsShort(link)}, {"resolved", longLink != link}}});
  // A link also queues when listeners exist but older ones still wait, or it would overtake them.
  // With A waiting and its delivery posted, B arriving now is heard after A.
  if (listeners_.empty() || !waiting_.empty()) {
    waiting_.push_back(std::move(longLink));
    return;
  }
  Deliver(longLink);
}

void DynamicLinksStandIn::Deliver(const std::string& link) {
  // A listener may add or clear listeners while it hears the link.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener(*this, link);
}

void DynamicLinksStandIn::DeliverWaiting() {
  // Cleared first, so that a listener added during the loop can post a new delivery for links that
  // are still waiting.
  deliveryPosted_ = false;
  // Both conditions are checked anew for each link, because a listener may clear the listeners;
  // the remaining links then stay queued for the next one.
  while (!waiting_.empty() && !listeners_.empty()) {
    const std::string link = std::move(waiting_.front());
    // The link leaves the queue before it is delivered, so a listener that calls back into this
    // object cannot meet it there again.
    waiting_.pop_front();
    Deliver(link);
  }
}

}  // namespace Services
