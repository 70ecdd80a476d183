/*
 * Fetches a flat configuration, holds it aside and makes it active on request. A fetch picks its
 * outcome from the settings, a file or a URL, and each path ends in Finish through the answer
 * queue. Finish stores good values in fetched_ and updates info_; ActivateAsync later moves them
 * to active_ and saves them. Keys and GetValue read only active_, so a fetch alone changes nothing
 * they return. The constructor restores the values saved by an earlier run.
 */
#include "services/stand_in/remote_config_stand_in.h"

#include <algorithm>
#include <cerrno>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "engine/time/time.h"
#include "platform/log.h"
#include "services/runtime/service_hub.h"

namespace Services {
namespace {

// One hour in clock ticks, the time a throttled fetch reports until its end.
constexpr std::int64_t ThrottleTicks = 3600 * Platform::TicksPerSecond;

}  // namespace

RemoteConfigStandIn::RemoteConfigStandIn(ServiceHub& hub) : hub_(hub) { LoadActive(); }

void RemoteConfigStandIn::LoadActive() {
  const auto path = hub_.Folders().Data / ActiveFileName;
  const Platform::IoResult<std::string> read = hub_.Files().ReadFile(path);
  if (!read) {
    // A missing file is normal before the first activation, so only other read errors are logged.
    if (read.Status.Code != ENOENT)
      Platform::Log::Warning(fmt::format("{}: not read: {}", path.string(), read.Status.Describe()));
    return;
  }
  try {
    // The assignment happens only after the whole text has parsed, so a bad file leaves active_ as
    // it was and never half filled.
    active_ = ParseFlatConfig(read.Value);
  } catch (const Engine::FormatError& error) {
    Platform::Log::Warning(fmt::format("{}: ignored: {}", path.string(), error.what()));
  }
}

void RemoteConfigStandIn::SaveActive() {
  const auto& folder = hub_.Folders().Data;
  Platform::IoStatus status = hub_.Files().CreateFolders(folder);
  // Writing is tried only if the folder exists or could be made; status then holds the first
  // failure. A failed save costs a warning, while the new values stay active in memory.
  if (status) status = hub_.Files().WriteFileDurably(folder / ActiveFileName, WriteFlatConfig(active_));
  if (!status) Platform::Log::Warning(fmt::format("active remote configuration not saved: {}", status.Describe()));
}

RemoteConfigStandIn::Outcome RemoteConfigStandIn::ReadFiles(std::string& source) const {
  std::filesystem::path path = hub_.Folders().Config / SourceFileName;
  source = "config";
  // The choice rests on existence alone: an override that is present but unreadable or malformed
  // fails the fetch and does not fall back to the shipped file.
  if (!hub_.Files().Exists(path)) {
    path = hub_.Folders().Content / SourceFileName;
    source = "content";
  }
  const Platform::IoResult<std::string> read = hub_.Files().ReadFile(path);
  if (!read) return {.Failure = FetchFailureReason::Error, .Message = read.Status.Describe()};
  try {
    return {.Values = ParseFlatConfig(read.Value)};
  } catch (const Engine::FormatError& error) {
    return {.Failure = FetchFailureReason::Error, .Message = fmt::format("{}: {}", path.string(), error.what())};
  }
}

void RemoteConfigStandIn::FetchAsync(std::chrono::seconds cacheExpiry, std::function<void(FetchTaskResult)> done) {
  const ServicesConfig& config = hub_.Config();
  const double delay = config.RemoteConfig.DelaySeconds;
  const std::string& url = config.RemoteConfig.Url;
  // Shared ending of all paths. The time already spent waiting counts towards the configured
  // delay: with a delay of 2 seconds, a reply after 0.5 waits 1.5 more, and one after 3 waits 0.
  // Even then the result goes through the queue, so done is not called from inside FetchAsync.
  const auto answer = [this, cacheExpiry, done = std::move(done), delay](Outcome outcome, std::string source,
                                                                         double waited) {
    hub_.Answers().Post([this, cacheExpiry, done, outcome = std::move(outcome),
                         source = std::move(source)] { Finish(outcome, source, cacheExpiry, done); },
                        std::max(0.0, delay - waited));
  };
  // Order matters: offline wins over a configured failure or throttling, and these win over any
  // source, so no file or URL is touched in those cases.
  if (!config.Online) return answer({.Failure = FetchFailureReason::Error, .Message = "offline"}, "offline", 0);
  if (config.RemoteConfig.Result == FetchResultSetting::Failure)
    return answer({.Failure = FetchFailureReason::Error, .Message = "the service refused the fetch"}, "service", 0);
  if (config.RemoteConfig.Result == FetchResultSetting::Throttled)
    return answer({.Failure = FetchFailureReason::Throttled, .Message = "fetch throttled"}, "service", 0);
  if (url.empty()) {
    std::string source;
    // The file is read now, though the result is delivered after the delay; an edit made in
    // between shows up in the next fetch only.
    Outcome outcome = ReadFiles(source);
    return answer(std::move(outcome), std::move(source), 0);
  }
  const double started = Engine::Time::RealTime();
  // The closure copies url, since it outlives this call and names the address in its error
  // messages.
  hub_.Http().Get(url, TimeoutSeconds, [answer, url, started](HttpResponse response) {
    Outcome outcome;
    if (!response.Received) {
      // No response at all, an HTTP error status and an unparsable body are told apart in the
      // message, but all end as the same failure reason.
      outcome = {.Failure = FetchFailureReason::Error, .Message = fmt::format("{}: {}", url, response.Error)};
    } else if (!response.Ok()) {
      outcome = {.Failure = FetchFailureReason::Error, .Message = fmt::format("{}: HTTP {}", url, response.Status)};
    } else {
      try {
        outcome = {.Values = ParseFlatConfig(response.Body)};
      } catch (const Engine::FormatError& error) {
        outcome = {.Failure = FetchFailureReason::Error, .Message = fmt::format("{}: {}", url, error.what())};
      }
    }
    answer(std::move(outcome), "url", Engine::Time::RealTime() - started);
  });
}

void RemoteConfigStandIn::Finish(const Outcome& outcome, const std::string& source, std::chrono::seconds cacheExpiry,
                                 const std::function<void(FetchTaskResult)>& done) {
  const char* result = "success";
  if (outcome.Values) {
    // Replaces values fetched earlier but not activated; only the latest successful fetch can be
    // activated.
    fetched_ = outcome.Values;
    // Assigning the whole struct also resets the failure reason and throttle end left by earlier
    // fetches.
    info_ = {.Status = LastFetchStatus::Success, .FetchTime = Engine::Time::UtcNow()};
  } else {
    result = outcome.Failure == FetchFailureReason::Throttled ? "throttled" : "failure";
    // Only single fields change here, so FetchTime still tells of the last success. fetched_ is
    // left alone too: values from an earlier good fetch can still be activated after a failed one.
    info_.Status = LastFetchStatus::Failure;
    info_.Reason = outcome.Failure;
    if (outcome.Failure == FetchFailureReason::Throttled)
      info_.ThrottledEndTime = {Engine::Time::UtcNow().Ticks + ThrottleTicks};
  }
  JournalEntry entry{.Service = "remoteConfig", .Call = "fetch", .Name = source};
  entry.Params["cacheExpirySeconds"] = cacheExpiry.count();
  entry.Params["result"] = result;
  hub_.GetJournal().Write(entry);
  // The callback comes last, so one that calls Info or ActivateAsync already meets the updated
  // state.
  if (outcome.Values)
    done({.End = FetchTaskEnd::Completed});
  else
    done({.End = FetchTaskEnd::Faulted, .Message = outcome.Message});
}

void RemoteConfigStandIn::ActivateAsync(std::function<void(bool)> done) {
  hub_.Answers().Post([this, done = std::move(done)] {
    // Checked when the answer runs, not when activation was asked for, so a fetch finishing in
    // between is included.
    const bool activated = fetched_.has_value();
    if (activated) {
      active_ = std::move(*fetched_);
      // A moved-from optional still counts as holding a value; without the reset, the next
      // activation would report success and install the emptied map.
      fetched_.reset();
      SaveActive();
    }
    hub_.GetJournal().Write(
        {.Service = "remoteConfig", .Call = "activate", .Name = activated ? "activated" : "unchanged"});
    done(activated);
  });
}

std::vector<std::string> RemoteConfigStandIn::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(active_.size());
  for (const auto& [key, value] : active_) keys.push_back(key);
  return keys;
}

ConfigValue RemoteConfigStandIn::GetValue(std::string_view key) const {
  const auto found = active_.find(key);
  // An unknown key gives a default ConfigValue, while a found one is marked Remote, even when its
  // text is empty.
  if (found == active_.end()) return {};
  return {found->second, ConfigValue::Source::Remote};
}

}  // namespace Services
