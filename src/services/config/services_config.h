#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/file_system.h"

namespace Services {

/// What a remote-configuration fetch of the stand-in answers.
enum class FetchResultSetting { Success, Failure, Throttled };

struct RemoteConfigSettings {
  FetchResultSetting Result = FetchResultSetting::Success;
  /// Real seconds before the fetch answers (never before the next frame).
  float DelaySeconds = 0;
  /// Fetched over HTTP when not empty; otherwise the configuration files are read.
  std::string Url;
  /// The service runtime's dependency check passes.
  bool DependenciesAvailable = true;
};

struct AdSettings {
  bool Fill = true;
  bool ShowFails = false;
  float DelaySeconds = 0;
  std::int64_t ValueMicros = 0;
};

struct DeviceSettings {
  int ApiLevel = 33;
  int Tier = 2;
  bool Haptics = false;
  bool GrantPermissions = true;
};

/// The stand-in consent client's failures, for tests of the error roads.
struct ConsentSettings {
  /// The consent information update answers an error.
  bool UpdateFails = false;
  /// Loading or showing a form answers an error; nothing is shown.
  bool FormFails = false;
};

/// How the store's in-app review answers. This machine has none unless told otherwise.
struct ReviewSettings {
  /// The store offers a review flow; otherwise the request for review information answers an error.
  bool Available = false;
  /// The review flow ends with an error.
  bool LaunchFails = false;
};

/// `services.json`: how the stand-ins answer. Every key is optional; a missing one keeps its default.
///
///   {"online": true, "region": "other",
///    "remoteConfig": {"result": "success", "delaySeconds": 0, "url": "", "dependencies": "available"},
///    "ads": {"fill": true, "showFails": false, "delaySeconds": 0, "valueMicros": 0},
///    "device": {"apiLevel": 33, "tier": 2, "haptics": false, "grantPermissions": true},
///    "consent": {"updateFails": false, "formFails": false},
///    "review": {"available": false, "launchFails": false}}
///
/// `region` is "other", "eu", "error" or an http(s) URL to ask. Keys this reader does not know stay in `Raw` for the
/// folders that add them.
struct ServicesConfig {
  bool Online = true;
  std::string Region = "other";
  RemoteConfigSettings RemoteConfig;
  AdSettings Ads;
  DeviceSettings Device;
  ConsentSettings Consent;
  ReviewSettings Review;
  nlohmann::json Raw = nlohmann::json::object();

  /// The settings of a parsed file. Throws `Engine::FormatError` naming the first key of the wrong type or value,
  /// e.g. "remoteConfig.result: expected one of success, failure, throttled".
  static ServicesConfig FromJson(const nlohmann::json& json);
  /// Reads `path`. A missing file gives the defaults quietly; a bad one is reported by its path and ignored.
  static ServicesConfig Load(Platform::FileSystem& files, const std::filesystem::path& path);
};

/// True for "http://..." or "https://..." with something after the scheme.
bool IsHttpUrl(std::string_view text);

}  // namespace Services
