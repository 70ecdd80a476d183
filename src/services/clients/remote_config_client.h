#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace Services {

/// A value of the active configuration, kept as the service sends it: text. The conversions throw
/// `Engine::FormatError` when the text is not of that type; callers fall back to their default.
class ConfigValue {
 public:
  enum class Source { Static, Default, Remote };

  ConfigValue() = default;
  ConfigValue(std::string text, Source source) : text_(std::move(text)), source_(source) {}

  /// Whole text, no blanks, no locale: "42", "-7".
  std::int64_t LongValue() const;
  /// Whole text, no locale: "2.5", "1e3", "-0".
  double DoubleValue() const;
  /// "true"/"false" in any case, "1"/"0".
  bool BooleanValue() const;
  const std::string& StringValue() const { return text_; }
  Source GetSource() const { return source_; }

 private:
  std::string text_;
  Source source_ = Source::Static;
};

/// How a fetch task ended.
enum class FetchTaskEnd { Completed, Faulted, Cancelled };

struct FetchTaskResult {
  FetchTaskEnd End = FetchTaskEnd::Completed;
  /// The fault's message; empty when there is none.
  std::string Message;
};

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };

struct FetchInfo {
  LastFetchStatus Status = LastFetchStatus::NoFetchYet;
  FetchFailureReason Reason = FetchFailureReason::None;
  /// UTC end of the throttle; meaningful only with `Throttled`.
  Platform::WallTime ThrottledEndTime;
  /// UTC time of the last successful fetch.
  Platform::WallTime FetchTime;
};

/// The remote-configuration service: fetch into a pending set, activate it, read the active set.
/// Activated values persist between runs. Answers come once, on the main thread.
class RemoteConfigClient {
 public:
  virtual ~RemoteConfigClient() = default;
  virtual void FetchAsync(std::chrono::seconds cacheExpiry, std::function<void(FetchTaskResult)> done) = 0;
  /// Answers true when fetched values replaced the active ones.
  virtual void ActivateAsync(std::function<void(bool)> done) = 0;
  /// Keys of the active configuration, sorted.
  virtual std::vector<std::string> Keys() const = 0;
  /// The active value of `key`; an empty static value when there is none.
  virtual ConfigValue GetValue(std::string_view key) const = 0;
  virtual FetchInfo Info() const = 0;
};

}  // namespace Services
