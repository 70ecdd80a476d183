/*
 * Turns the settings JSON into a ServicesConfig whose fields start at their defaults and are
 * overwritten only by keys that are present. Load reads and parses the file, FromJson walks it
 * section by section, and a Reader checks each value before storing it. The first bad value throws
 * a FormatError out of FromJson; Load catches it, logs it and returns plain defaults, so a
 * half-read configuration never reaches its caller.
 */
#include "services/config/services_config.h"

#include <cerrno>
#include <cmath>
#include <initializer_list>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "platform/log.h"

namespace Services {
namespace {

using Json = nlohmann::json;

/// Reads the members of one object of the file, naming any bad key by its dotted path.
class Reader {
 public:
  Reader(const Json& json, std::string path) : json_(json), path_(std::move(path)) {
    // An empty path means the root, which has no key to name, so the message says "the file"
    // instead.
    if (!json_.is_object()) Fail(path_.empty() ? "the file" : path_, "expected an object");
  }

  void Bool(const char* key, bool& out) const {
    if (const Json* value = Find(key)) {
      if (!value->is_boolean()) Fail(Key(key), "expected true or false");
      out = value->get<bool>();
    }
  }
  void Int(const char* key, int& out) const {
    // Starting from the current value lets an absent key pass the range check and be written back
    // unchanged. A value such as 3000000000 fits 64 bits but is refused here rather than narrowed.
    std::int64_t wide = out;
    Int64(key, wide);
    if (wide < INT32_MIN || wide > INT32_MAX) Fail(Key(key), "out of range");
    out = static_cast<int>(wide);
  }
  void Int64(const char* key, std::int64_t& out) const {
    if (const Json* value = Find(key)) {
      // The test is on the JSON type: 5 passes, while 5.0 is a floating-point number and is
      // refused.
      if (!value->is_number_integer()) Fail(Key(key), "expected a whole number");
      // The parser keeps large positive numbers as unsigned; one above INT64_MAX would turn
      // negative in the signed read below.
      if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        Fail(Key(key), "out of range");
      out = value->get<std::int64_t>();
    }
  }
  void Seconds(const char* key, float& out) const {
    if (const Json* value = Find(key)) {
      if (!value->is_number()) Fail(Key(key), "expected a number of seconds");
      const double seconds = value->get<double>();
      if (!std::isfinite(seconds) || seconds < 0 || seconds > 86400) Fail(Key(key), "expected 0 to 86400 seconds");
      out = static_cast<float>(seconds);
    }
  }
  void String(const char* key, std::string& out) const {
    if (const Json* value = Find(key)) {
      if (!value->is_string()) Fail(Key(key), "expected a text");
      out = value->get<std::string>();
    }
  }
  template <class E>
  void Choice(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> choices) const {
    const Json* value = Find(key);
    if (!value) return;
    if (value->is_string())
      for (const auto& [name, choice] : choices)
        if (value->get<std::string>() == name) {
          out = choice;
          return;
        }
    // Reached both for a text that matches no name and for a value that is not a text. Matching is
    // exact, so "Success" fails with "expected one of success, failure, throttled".
    std::string names;
    for (const auto& [name, choice] : choices) names += (names.empty() ? "" : ", ") + std::string(name);
    Fail(Key(key), "expected one of " + names);
  }
  /// The member object `key`, or nothing when absent.
  std::optional<Reader> Object(const char* key) const {
    if (const Json* value = Find(key)) return Reader(*value, Key(key));
    return std::nullopt;
  }
  // For the reader of "remoteConfig", the key "url" gives "remoteConfig.url"; at the root the key
  // stands alone.
  std::string Key(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
  [[noreturn]] static void Fail(const std::string& key, const std::string& problem) {
    throw Engine::FormatError(fmt::format("{}: {}", key, problem));
  }

 private:
  // Null means the key is absent, and callers then leave their output alone. A key written with
  // the value null is present, so it fails the type check instead of selecting the default.
  const Json* Find(const char* key) const {
    const auto found = json_.find(key);
    return found == json_.end() ? nullptr : &*found;
  }

  // A reference into the caller's document, also for nested readers, so that document must outlive
  // the Reader.
  const Json& json_;
  std::string path_;
};

}  // namespace

bool IsHttpUrl(std::string_view text) {
  for (std::string_view scheme : {"http://", "https://"})
    if (text.size() > scheme.size() && text.substr(0, scheme.size()) == scheme) return true;
  return false;
}

ServicesConfig ServicesConfig::FromJson(const Json& json) {
  ServicesConfig config;
  const Reader root(json, "");
  root.Bool("online", config.Online);
  root.String("region", config.Region);
  // Runs even when the key is absent, so the default region must stay among the accepted values.
  if (config.Region != "other" && config.Region != "eu" && config.Region != "error" && !IsHttpUrl(config.Region))
    Reader::Fail("region", "expected other, eu, error or an http(s) URL");
  if (const auto remote = root.Object("remoteConfig")) {
    remote->Choice("result", config.RemoteConfig.Result,
                   {{"success", FetchResultSetting::Success},
                    {"failure", FetchResultSetting::Failure},
                    {"throttled", FetchResultSetting::Throttled}});
    remote->Seconds("delaySeconds", config.RemoteConfig.DelaySeconds);
    remote->String("url", config.RemoteConfig.Url);
    if (!config.RemoteConfig.Url.empty() && !IsHttpUrl(config.RemoteConfig.Url))
      Reader::Fail("remoteConfig.url", "expected an http(s) URL or nothing");
    remote->Choice("dependencies", config.RemoteConfig.DependenciesAvailable,
                   {{"available", true}, {"missing", false}});
  }
  if (const auto ads = root.Object("ads")) {
    ads->Bool("fill", config.Ads.Fill);
    ads->Bool("showFails", config.Ads.ShowFails);
    ads->Seconds("delaySeconds", config.Ads.DelaySeconds);
    ads->Int64("valueMicros", config.Ads.ValueMicros);
  }
  if (const auto device = root.Object("device")) {
    device->Int("apiLevel", config.Device.ApiLevel);
    device->Int("tier", config.Device.Tier);
    device->Bool("haptics", config.Device.Haptics);
    device->Bool("grantPermissions", config.Device.GrantPermissions);
  }
  if (const auto consent = root.Object("consent")) {
    consent->Bool("updateFails", config.Consent.UpdateFails);
    consent->Bool("formFails", config.Consent.FormFails);
  }
  if (const auto review = root.Object("review")) {
    review->Bool("available", config.Review.Available);
    review->Bool("launchFails", config.Review.LaunchFails);
  }
  config.Raw = json;
  return config;
}

ServicesConfig ServicesConfig::Load(Platform::FileSystem& files, const std::filesystem::path& path) {
  const Platform::IoResult<std::string> read = files.ReadFile(path);
  if (!read) {
    // Any failure other than a missing file is worth a warning, since the file is there but its
    // settings have no effect.
    if (read.Status.Code != ENOENT)
      Platform::Log::Warning(fmt::format("{}: ignored: {}", path.string(), read.Status.Describe()));
    return {};
  }
  // With exceptions turned off, malformed text, including an empty file, gives a discarded value
  // that is tested next.
  const Json json = Json::parse(read.Value, nullptr, false);
  if (json.is_discarded()) {
    Platform::Log::Warning(fmt::format("{}: ignored: not JSON", path.string()));
    return {};
  }
  try {
    return FromJson(json);
  } catch (const Engine::FormatError& error) {
    Platform::Log::Warning(fmt::format("{}: ignored: {}", path.string(), error.what()));
    return {};
  }
}

}  // namespace Services
